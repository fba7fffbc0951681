#pragma once

#include <string>

#include "economy/fwd.hpp"
#include "economy/offers/type_of_reward.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "shell/date_time.hpp"

namespace economy {

class RewardedVideoController;

// Gives something for a rewarded video, or for nothing, and then rests. By itself it gives coins or a bonus;
// a game's offer derives from ActionOffer. It reads its cool-down when it starts, so its node must be active.
class TimeBasedItem : public Component {
 public:
  bool isInInappShop = false;  // it sits in the "+" window
  int itemIndex = 0;           // from offer_indices.hpp
  float timeBetweenOperations = 3600;
  bool available = true;
  TypeOfReward rewardType = TypeOfReward::Video;
  Handle<UISprite> timeIndicator;  // filled as the cool-down passes
  Handle<Node> availableEffect;
  Handle<Label> timerLabel;
  std::string availableVideoText = "GET MONEY!";  // a phrase key
  shell::DateTime currentDate;
  shell::DateTime oldDate;  // the last use
  shell::TimeSpan difference;
  Handle<RewardedVideoController> vc;
  float videoShown_lastTime = 0;
  int customReward = 0;  // 0 is the wallet's own amount
  bool isShowWindowDialog = true;
  Event<> onUsed;  // the cool-down has begun

  virtual void ShowUserDialog();
  // The reward hook.
  virtual void OnVideoShown();
  virtual void OnItemStartAvailable() {}
  virtual void UpdateEffect();
  virtual void UpdateLabel();

  // Asks for the reward with no dialog: a video, or for a free offer the hook at once. It does not test `available`.
  void RequestReward();
  // "timebaseditem_" + index.
  std::string Key() const;
  // Stores now as the last use.
  void UpdateLastTime();
  // Not available, from now.
  void StartCoolDown();
  void CheckLastTimeOnStart(bool isUpdateEffect);
  void UpdateIndicator();
  void UpdateTimer();

  void OnCreate() override { UpdateEffect(); }
  void OnEnable() override;
  void Start() override;
  void Update() override { UpdateIndicator(); }
  void OnDisable() override;

 protected:
  // The first line of every reward hook: true once a frame, since one video may reach a hook twice.
  bool TakeRewardTurn();
};

}  // namespace economy
