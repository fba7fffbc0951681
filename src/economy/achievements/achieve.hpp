#pragma once

#include <string>
#include <vector>

#include "economy/achievements/type_achive.hpp"
#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

enum class TypeRewardAchieve { Money, Cristal };

// One row of the achievements window, and the progress that it shows.
class Achieve : public Component {
 public:
  bool isDailyAchievement = false;
  TypeAchive type = TypeAchive::None;
  TypeRewardAchieve typeReward = TypeRewardAchieve::Money;
  std::string achieveName;
  std::vector<float> levels;  // thresholds, ascending
  std::vector<int> rewards;   // one for each
  Handle<Node> btnGet;
  Handle<Node> btnGetParent;
  bool isCanGet = false;
  float level = 0;    // the progress
  int rewardNum = 0;  // thresholds claimed
  Handle<UISprite> icon;
  Handle<Label> label;
  Handle<Label> rewardAmount;
  Handle<Label> dailyTaskTitle;
  Handle<UISprite> statusFill;
  std::vector<Handle<Node>> dots;
  Handle<UISprite> currencyIcon;
  Handle<Node> completeObject;

  // Pays the next threshold, if it is reached.
  void GetReward();
  // Stores and draws.
  void SetProgress(float progress);
  void Load();
  void Draw();

  // Forgets a kind's progress and claims.
  static void ResetStored(TypeAchive kind);

  void OnEnable() override { Draw(); }

 private:
  void Save() const;
  std::string AmountText(float amount) const;
};

}  // namespace economy
