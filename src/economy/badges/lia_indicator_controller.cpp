/*
 * Keeps the stored counts of new items and tells the badges when they change. A win sets the
 * item's own key and raises a count; the first use deletes the key and lowers that count. Either
 * way the listed tab and entry badges are refreshed first, and then an event with the lock's index
 * goes out to the badges that listen for themselves.
 */
#include "economy/badges/lia_indicator_controller.hpp"

#include <algorithm>

#include "economy/badges/badge_keys.hpp"
#include "economy/locked_items/locked_items_assistant.hpp"
#include "engine/store/store.hpp"

namespace economy {

namespace {

using Category = OptimItemInfo_Category;

bool IsCountedByCategory(LIA_ItemType kind, Category category) {
  return HasCategories(kind) && category != Category::None;
}

// By the stored counts rather than by the tabs' badges, which exist only while their game is loaded.
bool AnyCategoryHasNewItems(LIA_ItemType kind) {
  // Relies on None standing right after the last real category in the enum.
  for (int i = 0; i < static_cast<int>(Category::None); ++i) {
    if (Store::GetInt(CategoryBadgeKey(kind, static_cast<Category>(i))) > 0) return true;
  }
  return false;
}

// The count stops at 0.
void CountNewItems(LIA_ItemType kind, Category category, int change) {
  const bool isByCategory = IsCountedByCategory(kind, category);
  const std::string key = isByCategory ? CategoryBadgeKey(kind, category) : KindBadgeKey(kind);
  // The clamp comes before the change, so a stored -5 counts as 0 and a win makes it 1, and a huge
  // value cannot overflow.
  Store::SetInt(key, std::max(0, std::clamp(Store::GetInt(key), 0, 1'000'000) + change));
  // Must follow the write above, as it reads the tabs' counts back. With two new items in one tab,
  // using one leaves the kind at 1, and using the other makes it 0.
  if (isByCategory) Store::SetInt(KindBadgeKey(kind), AnyCategoryHasNewItems(kind));
}

template <class View>
void Refresh(const std::vector<Handle<View>>& views) {
  for (const auto& view : views) {
    // Nothing takes a badge off its list when it is destroyed, so a handle may be empty here.
    if (view) view->UpdateIndicator();
  }
}

}  // namespace

bool LIA_MinigameSettings::IsActive() const { return AnyCategoryHasNewItems(gameType); }

void LIA_MinigameSettings::UpdateCategories() const { Refresh(categoryIndicators); }

void LIA_MinigameSettings::UpdateIndicators() const {
  // Only for kinds with categories. For the others this key holds the real count, which a 0 or 1
  // would overwrite.
  if (HasCategories(gameType) && !selectIndicators.empty()) Store::SetInt(KindBadgeKey(gameType), IsActive());
  Refresh(selectIndicators);
  if (gameType != LIA_ItemType::MiniGamesItem) UpdateCategories();
}

void LIA_IndicatorController::OnEnable() {
  LockedItemsAssistant::OnUpdateIndicators.Add(this, &LIA_IndicatorController::OnLockItemUnlock);
}

void LIA_IndicatorController::OnDisable() { LockedItemsAssistant::OnUpdateIndicators.RemoveAll(this); }

// Adds an empty entry for a kind not met before. That can move the whole vector, so use the
// reference at once and don't hold it across another call.
LIA_MinigameSettings& LIA_IndicatorController::SettingsOf(LIA_ItemType gameType) {
  const auto found = std::ranges::find(indicatorsSettings, gameType, &LIA_MinigameSettings::gameType);
  return found != indicatorsSettings.end() ? *found
                                           : indicatorsSettings.emplace_back(LIA_MinigameSettings{gameType, {}, {}});
}

void LIA_IndicatorController::OnLockItemUnlock(const LIA_ItemData& unlockedItem) {
  Store::SetInt(ItemBadgeKey(unlockedItem.liIndex), 1);
  CountNewItems(unlockedItem.gameItemType, unlockedItem.category, 1);
  UpdateIndicators();
  OnItemUnlock(unlockedItem.liIndex);
}

void LIA_IndicatorController::DeactivateItemIndicator(Handle<LIA_IndicatorItem> itemIndicator) {
  const std::string key = ItemBadgeKey(itemIndicator->index);
  // The key also guards the count: using an item again finds no key and lowers nothing.
  if (!Store::Has(key)) return Log::Info("DeactivateItemIndicator! Enty not found!");
  Log::Info("{}", key);
  Store::Delete(key);
  UpdateCategoryIndicator(itemIndicator);
  UpdateIndicators();
  // Last, so that a badge that sums several lists reads the new counts.
  OnItemDeactivateIndicator(itemIndicator->index);
}

void LIA_IndicatorController::UpdateCategoryIndicator(Handle<LIA_IndicatorItem> itemIndicator) {
  CountNewItems(itemIndicator->gameType, itemIndicator->category, -1);
}

void LIA_IndicatorController::UpdateIndicators() {
  for (const LIA_MinigameSettings& settings : indicatorsSettings) settings.UpdateIndicators();
}

}  // namespace economy
