#pragma once

#include <string>
#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/render/resources.hpp"
#include "minigames/common/level_game.hpp"
#include "minigames/common/sideways_drag.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace engine {
class UISprite;
}

namespace slime_road {

using namespace engine;

class SlimeRoad_Ball;
class SlimeRoad_ColorSettings;
class SlimeRoad_Part;
class SlimeRoad_Ring;
class SlimeRoad_RoadGenerator;

class SlimeRoadSecondChanceTBI : public economy::ActionOffer {};

// Runs the slime road: the ball hops through rings, takes super jumps into the air between roads, and once it has
// passed the level's rings, the next road ends in the target. Clipping a ring's rim on the road ends the run.
class SlimeRoad_Controller : public Single<SlimeRoad_Controller, minigames::LevelGame> {
 public:
  static constexpr const char* kShopPrefix = "SlimeRoad";

  SlimeRoad_Controller_State state = SlimeRoad_Controller_State::S0_None;
  int scoreToEndLevel = 0;
  bool isLastBasicRoad = false;
  float currentRotationValue = 0;
  minigames::SidewaysDrag drag;
  Handle<SlimeRoad_RoadGenerator> roadGenerator;
  Handle<SlimeRoad_ColorSettings> colorSettings;
  Handle<SlimeRoad_Ball> ball;
  Handle<Node> tapToGoWindow;
  Handle<Node> buttonsContainer;
  Handle<SlimeRoad_Reward> rewardProtoform, rewardAfterTargetProtoform;
  Handle<Node> rewardsParent;
  Handle<SlimeRoad_ParticleRingTake> particleRingTakeProtoform, particleRingTakeProtoform_Crystal,
      loseParticleProtoform;
  std::vector<Handle<UISprite>> loseSpr;
  std::vector<SpritePtr> loseSprites;
  Handle<AudioSource> soundTake, soundStartFly;
  int currentStreak = 0;
  std::vector<SlimeRoad_Streak> streakInfo;

  SlimeRoad_Controller();

  // 5 rings up to level 3, three more every four levels, at most 200.
  static int ScoreToEndLevel(int level);
  int CurrentScore() const { return currentScore_; }
  // The bar stops at 95 % until the win fills it.
  void SetCurrentScore(int score);
  void SetProgressBarValue(float value);

  void PreInit() override;
  void Init() override;
  void GameTap();
  void SideMove(float value) { currentRotationValue = Clamp(currentRotationValue + value, -1, 1); }
  Handle<SlimeRoad_Part> BallNeedNextPart(Handle<SlimeRoad_Part> oldPart);
  void ChangeState(SlimeRoad_Controller_State newState);
  void RingTake(Handle<SlimeRoad_Ring> ring, bool isGenerateReward);
  void GenerateReward();
  const SlimeRoad_Streak* GetStreak() const { return runners::FindStreak(streakInfo, currentStreak); }
  void MissRing() { currentStreak = 0; }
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
  void SplashLoss();

  int currentScore_ = 0;
  bool isOver_ = false;
};

}  // namespace slime_road
