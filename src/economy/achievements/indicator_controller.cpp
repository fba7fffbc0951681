/*
 * Gathers the row redraws of a frame into one badge update. UpdateIndicators(false) just raises a
 * flag; LateUpdate clears it, asks the manager once and sends the answer to the subscribed badges.
 */
#include "economy/achievements/indicator_controller.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "economy/optional_parts.hpp"

namespace economy {

void IndicatorController::UpdateIndicators(bool isRightNow) {
  if (!isRightNow) {
    isNeedUpdateIndicators = true;
    return;
  }
  const auto manager = AchieveManager::Instance;
  isHaveAchieve = manager && manager->IsHaveAchieveCanTake();
  OnUpdateIndicator(isHaveAchieve);
}

void IndicatorController::LateUpdate() {
  if (std::exchange(isNeedUpdateIndicators, false)) UpdateIndicators(true);
}

void AB_Indicator::Start() {
  const auto controller = IndicatorController::Instance;
  if (!controller) return;
  if (debug) Log::Info("Start Update {}", controller->node->name);
  controller->OnUpdateIndicator.Add(this, &AB_Indicator::UpdateIndicator);
  // Asked for after subscribing, so that this badge gets the present state even if no row changes.
  controller->UpdateIndicators(false);
}

void AB_Indicator::Refresh() const {
  if (debug) Log::Info("Update {}", node->name);
  if (const auto controller = IndicatorController::Instance) controller->UpdateIndicators(true);
}

void AB_Indicator::UpdateIndicator(bool isActive) { Show(indicatorIcon, isActive); }

}  // namespace economy
