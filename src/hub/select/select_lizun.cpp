/*
 * Handles a tap on a slime cell: reports the first play of a VIP slime, loads the slime, clears
 * the cell's badge and marks the slime as played.
 */
#include "hub/select/select_lizun.hpp"

#include "economy/badges/lia_indicators.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "engine/store/store.hpp"
#include "hub/select/yox_select.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace hub {

// The marks are stored under this text, so another order or format would lose those already saved.
// Mode 1, NUM 203, settings 0 and items -1 give "SceneObject_12030-1".
std::string SelectLizun::SeenKey(int mode, int NUM, int settingsNum, int itemsNum) {
  return fmt::format("SceneObject_{}{}{}{}", mode, NUM, settingsNum, itemsNum);
}

// The search includes inactive children, so a hidden badge or lock is found too.
void SelectLizun::Start() {
  indicator = node->GetInChildren<economy::LIA_IndicatorItem>(Inactive::Include);
  lockItem = node->GetInChildren<economy::CustomCurrencyLI>(Inactive::Include);
}

void SelectLizun::OnClick() {
  AddAnalytics();
  YoxSelect::Instance->LoadGame(mode, NUM, settingsNum, useEmission, itemsNum);
  if (indicator) indicator->Clear();
  if (const std::string key = SeenKey(mode, NUM, settingsNum, itemsNum); !Store::Has(key)) Store::SetInt(key, 1);
}

void SelectLizun::AddAnalytics() const {
  if (!lockItem || lockItem->typeLock != economy::TypeOfLock::VIP) return;
  // Only the last two digits of the index count: 205 gives the ending 5. The stored mark keeps
  // each event to one report.
  const std::string event = itemAnalyticsPrefKey + std::to_string(lockItem->itemIndex % 100);
  if (Store::Has(event)) return;
  shell::AnalyticsEventer::AddLog(event);
  Store::SetInt(event, 1);
}

}  // namespace hub
