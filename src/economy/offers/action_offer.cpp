/*
 * Runs an offer whose reward is a callback: once TakeRewardTurn agrees, OnVideoShown pays it,
 * starts the cool-down and logs the event if it has a name.
 */
#include "economy/offers/action_offer.hpp"

#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

void ActionOffer::Setup(offers::Index index, float coolDownSeconds, Callback<> reward, std::string event) {
  itemIndex = index;
  timeBetweenOperations = coolDownSeconds;
  action = std::move(reward);
  eventName = std::move(event);
}

void ActionOffer::OnVideoShown() {
  if (!TakeRewardTurn()) return;
  Reward();
  StartCoolDown();
  if (const std::string event = EventName(); !event.empty()) AnalyticsEventer::AddLog(event);
}

}  // namespace economy
