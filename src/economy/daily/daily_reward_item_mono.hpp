/*
 * Declares a cell that shows one day's reward and remembers the day's number, so that its label
 * can be rewritten later without the reward's data.
 */
#pragma once

#include "economy/daily/daily_reward_item.hpp"
#include "engine/scene/component.hpp"

namespace Zib {

// One cell of the calendar.
class DailyRewardItemMono : public Component {
 public:
  Handle<UISprite> rewardIcon;
  Handle<Label> rewardValueLabel;
  Handle<Label> dayLabel;
  Handle<Node> claimedBg;
  Handle<Node> activeBg;
  int dayIndex = -1;  // from 1

  void InitItem(int day, const DailyRewardItem& rewardItem);
  void UpdateLabel();
  void ClaimItem(bool value);
  void ActiveItem(bool value);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zib
