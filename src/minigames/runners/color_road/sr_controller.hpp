#pragma once

#include <string>
#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/render/resources.hpp"
#include "minigames/common/level_game.hpp"
#include "minigames/common/sideways_drag.hpp"
#include "minigames/runners/color_road/sr_types.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class UISprite;
}
namespace runners {
class SR_ParticleRingTake;
class SR_Reward;
}  // namespace runners

namespace color_road {

using namespace engine;

class SR_Ball;
class SR_ColorSettings;
class SR_Part;
class SR_Ring;
class SR_RoadGenerator;

// The second chance's offer.
class SRSecondChanceTBI : public economy::ActionOffer {};

// Runs the colour road: builds the level's roads, steers the ball by the finger, judges each ring it takes and pays
// for the streak and the target. A ring of another colour ends the run.
class SR_Controller : public Single<SR_Controller, minigames::LevelGame> {
 public:
  static constexpr const char* kShopPrefix = "SR";
  static constexpr const char* kConfigKey = "CurrentConfig";

  SR_Controller_State state = SR_Controller_State::S0_None;
  bool isGenerateConfig = true;
  int configNum = 0;
  std::vector<runners::SlimeConfig> configs;  // the designed levels, when they are not generated
  int scoreToEndLevel = 0;
  bool isLastBasicRoad = false;
  float currentRotationValue = 0;  // -1..1
  minigames::SidewaysDrag drag;

  Handle<SR_RoadGenerator> roadGenerator;
  Handle<SR_ColorSettings> colorSettings;
  Handle<SR_Ball> ball;
  Handle<Node> tapToGoWindow;
  Handle<Node> buttonsContainer;  // the shop, under the tap overlay
  Handle<runners::SR_Reward> rewardProtoform, rewardAfterTargetProtoform;
  Handle<Node> rewardsParent;
  Handle<runners::SR_ParticleRingTake> particleRingTakeProtoform, loseParticleProtoform;
  std::vector<Handle<UISprite>> loseSpr;
  std::vector<SpritePtr> loseSprites;
  Handle<AudioSource> soundTakeRingBall, soundTakeRingSelector, soundTakeRingCoin, soundStartFly;
  bool is_Debug_ImmortalBall = false;
  int currentStreak = 0;  // outlives the level
  std::vector<SR_Streak> streakInfo;

  SR_Controller();

  int CurrentScore() const { return currentScore_; }
  void SetCurrentScore(int score);
  void SetProgressBarValue(float value);

  void PreInit() override;
  void Init() override;
  void GameTap();
  void SideMove(float value) { currentRotationValue = Clamp(currentRotationValue + value, -1, 1); }
  Handle<SR_Part> BallNeedNextPart(Handle<SR_Part> oldPart);
  void ChangeColorBall(runners::SR_RoadGenerator_Colors color);
  void RingTake(Handle<SR_Ring> ring, bool isGenerateReward);
  void GenerateReward();
  const SR_Streak* GetStreak() const;
  void MissRing() { currentStreak = 0; }
  void ChangeState(SR_Controller_State newState);
  void GameOver(bool isWin) override;
  void GameOver_Target(const std::string& text, int money, Color color);
  void ActivateSecondChance() override;
  void ResetGame() override;
  void FastGameOver();
  void ButtonsContainerSetActive(bool isActive);
  bool IsNeedShowIntBanner() const override;
  bool IsOver() const { return isOver_; }

  void Update() override;

 private:
  bool HasEarnedSecondChance() const override;
  void OnGiftShown(bool isShown) override;
  void SplashLoss();

  int currentScore_ = 0;
  bool isOver_ = false;  // the first result holds until a retry or the second chance
};

}  // namespace color_road
