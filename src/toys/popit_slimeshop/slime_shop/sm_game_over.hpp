#pragma once

#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Label;
class Tween;
}  // namespace engine

namespace SlimeMaker_Zr {

using namespace engine;

class SM_MainController;

class SM_OrderChecker : public Component {
 public:
  Handle<SM_MainController> mc;
  float orderQuality = 0;

  float CheckStage_Painting() const;
  float CheckStage_AddItems() const;
  float CheckOrder();
};

// The window that judges a slime, and the reward that it owes until the player takes it.
class SM_GameOver : public Component {
 public:
  static constexpr const char* kCountKey = "SM_GameOver_countMadeSlimes";
  // A reward counted but not yet paid: it is paid at the hand-over, on leaving, or at the next start.
  static constexpr const char* kOwedCoinsKey = "SM_GameOver_owedCoins";
  static constexpr const char* kOwedCrystalsKey = "SM_GameOver_owedCrystals";
  // An order takes four times as long as a level of the other games, which pay 2 crystals a win: an order pays 6, so
  // that the shop earns crystals as fast as they do.
  static constexpr int kOrderCrystals = 3;  // doubled as it is paid

  Handle<SM_MainController> mc;
  Handle<Node> emotionWinUI, emotionLoseUI;
  std::vector<Handle<Tween>> emotionTweens_Win, emotionTweens_Lose;
  Handle<Node> gameOverWindow;
  std::vector<Handle<Node>> stars;
  std::vector<float> qualityToShowStars{0.5f, 0.75f, 1};
  int curReward = 0;
  int curCrystalsReward = 0;
  Handle<Label> rewardLabel, rewardCrystalsLabel;
  Handle<Node> x2Button;
  std::vector<Handle<Tween>> gameOverTweens;
  Handle<Node> particleWinProtoform, particleWinParent;
  int crystalRewardValue = kOrderCrystals;

  static int countMadeSlimes();
  bool isWin() const;

  void PreInit();
  void GameOver();
  void ShowEmotionUI(bool win);
  static void PlayTweens(const std::vector<Handle<Tween>>& tweens);
  void BtnGetReward();
  void RewardAfterAds();
  // Pays what is owed, once; for leaving with the window open.
  static void SettleOwedReward();

  void OnQuit() override { SettleOwedReward(); }

 private:
  void ShowReward();
};

enum class SM_TBI_Type { GetMoney, UpgradeRoom, X2Money, UnlockItem };

// The shop's rewarded videos: a doubled reward, an unlock, a free room upgrade.
class SM_TBI : public economy::ActionOffer {
 public:
  SM_TBI_Type type = SM_TBI_Type::X2Money;

  void ShowUserDialog() override {}
  void OnClick() override;

 protected:
  void Reward() override;
  std::string EventName() const override;
};

}  // namespace SlimeMaker_Zr
