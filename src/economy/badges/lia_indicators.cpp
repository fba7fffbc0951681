/*
 * Each badge shows or hides its mark by what the store says. Item badges and the mini-games badge
 * listen to the controller's events while they are enabled; tab and entry badges put themselves on
 * its lists at their start and are refreshed from there.
 */
#include "economy/badges/lia_indicators.hpp"

#include <algorithm>

#include "economy/badges/badge_keys.hpp"
#include "economy/badges/lia_indicator_controller.hpp"
#include "economy/optional_parts.hpp"
#include "engine/store/store.hpp"

namespace economy {

namespace {

using Controller = LIA_IndicatorController;

// Runs at each enabling, so each disabling has to undo it, or a listener would be added twice.
void ListenToItems(const Callback<int>& listener) {
  Controller::OnItemUnlock.Add(listener);
  Controller::OnItemDeactivateIndicator.Add(listener);
}

void StopListeningToItems(Handle<Object> listener) {
  Controller::OnItemUnlock.RemoveAll(listener);
  Controller::OnItemDeactivateIndicator.RemoveAll(listener);
}

bool HasNewItems(LIA_ItemType kind) { return Store::GetInt(KindBadgeKey(kind)) > 0; }

}  // namespace

bool LIA_Indicator::IsActive() const { return HasNewItems(gameType); }

void LIA_Indicator::UpdateIndicator(bool value) { economy::Show(indicatorIcon, value); }

// Kind and tab matter beyond the display: Clear lowers the count they name, so they must be the
// ones the win was counted under.
void LIA_IndicatorItem::Show(int lockIndex, LIA_ItemType kind, OptimItemInfo_Category tab) {
  index = lockIndex;
  gameType = kind;
  category = tab;
  UpdateIndicator();
}

// The mark is not hidden here. The controller deletes the key and sends the index back, and
// OnItemEvent then refreshes the badge.
void LIA_IndicatorItem::Clear() {
  if (const auto controller = Controller::Instance) controller->DeactivateItemIndicator(this);
}

bool LIA_IndicatorItem::IsActive() const { return Store::Has(ItemBadgeKey(index)); }

void LIA_IndicatorItem::OnEnable() {
  ListenToItems({this, &LIA_IndicatorItem::OnItemEvent});
  // The item may have been won while its list was hidden.
  UpdateIndicator();
}

void LIA_IndicatorItem::OnDisable() { StopListeningToItems(this); }

void LIA_IndicatorItem::OnItemEvent(int changedIndex) {
  if (changedIndex == index) UpdateIndicator();
}

bool LIA_IndicatorCategory::IsActive() const { return Store::GetInt(CategoryBadgeKey(gameType, category)) > 0; }

// The kind must be set by now, since it picks the list to join.
void LIA_IndicatorCategory::Start() {
  if (const auto controller = Controller::Instance) controller->SettingsOf(gameType).categoryIndicators.push_back(this);
  UpdateIndicator();
}

void LIA_IndicatorSelect::Start() {
  if (const auto controller = Controller::Instance) controller->SettingsOf(gameType).selectIndicators.push_back(this);
  UpdateIndicator();
}

void LIA_IndicatorMinigames::OnEnable() {
  ListenToItems({this, &LIA_IndicatorMinigames::CheckAvailable});
  CheckAvailable();
}

void LIA_IndicatorMinigames::OnDisable() { StopListeningToItems(this); }

// Stores the sum first, because IsActive reads it back from the same key. Counts of 2 for Maze and
// 0 for the rest store 1.
void LIA_IndicatorMinigames::CheckAvailable() {
  Store::SetInt(KindBadgeKey(gameType), std::ranges::any_of(minigamesScreenTypes, HasNewItems));
  UpdateIndicator();
}

}  // namespace economy
