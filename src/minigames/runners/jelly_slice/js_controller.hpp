#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "minigames/common/level_game.hpp"
#include "minigames/runners/jelly_slice/js_level_plan.hpp"
#include "minigames/runners/road/rewards.hpp"

namespace engine {
class UISprite;
class ParticleSystem;
}  // namespace engine
namespace economy {
class ActionOffer;
}

namespace jelly_slice {

using namespace engine;

class ChestsManager;
class JS_Ball;
class JS_Part;
class JS_Ring;
class JS_RoadGenerator;
class SliceManager;
class GatesController;

enum class JS_Controller_State { S0_None, S1_Jumping, S4_JumpToNext, S4_EndFly, S5_JumpInTarget, S6_End };

// A tier of pickups taken in a row, which earns a compliment.
using JS_Streak = runners::SR_Streak;

// Reads the level, builds its road, starts a run on a tap, steers and squashes the jelly, pays the pickups, and ends
// the run at the last part or at the jelly's death.
class JS_Controller : public Single<JS_Controller, minigames::LevelGame> {
 public:
  static constexpr float kPhysicsStep = 0.01f;

  JS_Controller_State state = JS_Controller_State::S0_None;
  bool canMove = true;
  int scoreToEndLevel = 1;

  // ---- Level building
  std::shared_ptr<const JS_Configs> configs;
  std::unique_ptr<LevelPlan> plan;
  bool isTestConfig = false;
  int roadsPassed = 0;
  int maxRoads = 3;
  bool hasKey = false;
  bool isLastBasicRoad = false;

  // ---- Steering and squash
  float currentRotationValue = 0;
  float oldPosX = 0, oldPosY = 0;
  float rotateSpeed = 95, maxRotateSpeed = 9;
  float scaleMoveCorrection = 1.1f;
  float currentScaleValue = 1;
  float maxScaleY = 4;
  Vec3 myScale{0.05f, 0.05f, 0.05f};
  Handle<Node> slimeContainer;
  Handle<Node> slimeFolower;

  // ---- Rewards
  int chestsOpened = 0;
  int currentStreak = 0;  // pickups taken since the last cut
  std::vector<JS_Streak> streakInfo;
  Handle<runners::SR_Reward> rewardProtoform;  // the compliment that rises as a tier is reached
  Handle<Node> rewardsParent;
  bool is_Debug_ImmortalBall = false;

  // ---- The screen
  Handle<Node> barAndLevelLabels, btnReset, tapToGoWindow, selectContainer;
  Handle<ChestsManager> chestsManager;

  // ---- Effects and sounds
  Handle<Node> particleCoinTakeProtoform, particleCrystalTakeProtoform, particleRingTakeProtoform,
      loseParticleProtoform;
  Handle<AudioSource> soundTakeCoin, soundTakeShield, soundTakeSlime, soundBreakKnife, soundCutSlime,
      soundMedkitAvailable, soundMedkitUsed, soundChestOpened, soundSkinFromChest, soundClick, soundStartFly,
      musicSound, fireworksSound;
  std::vector<Handle<ParticleSystem>> fireworksParticles;
  bool isMusicDelay = false;
  float musicDelay = 0;

  // ---- Found at start
  Handle<JS_RoadGenerator> roadGenerator;
  Handle<JS_Ball> ball;
  Handle<SliceManager> sliceManager;
  Handle<GatesController> gates;

  JS_Controller();

  int currentScore() const { return currentScore_; }
  void SetCurrentScore(int score);
  bool IsOver() const { return isOver_; }

  void PreInit() override;
  void Init() override;
  void GameOver(bool isWin) override;
  // The target's tier is not paid: reaching it wins the level as the last part does.
  void GameOver_Target(const std::string& /*text*/, int /*money*/, Color /*color*/) { GameOver(true); }
  void ResetGameAfterWin() override;
  void BtnReset() override;
  void ResetGame() override;
  void ActivateSecondChance() override;
  bool IsNeedShowIntBanner() const override;
  void ShowIntNoTimer();
  // The run is given up for the menu, and counts as a loss.
  void FastGameOver();
  // The rate window of the store, where there is one.
  void AlternativeRate();

  void GameTap();
  void ChangeState(JS_Controller_State newState);
  void SideMove(float value);
  void ScaleMove(float value);

  Handle<JS_Part> BallNeedNextPart(Handle<JS_Part> oldPart);
  void CoinTake(Handle<Node> where);
  void CrystalTake(Handle<Node> where);
  void KeyTake(Handle<Node> where);
  void RingTake(JS_Ring& ring, bool isGenerateReward);
  void GenerateReward();
  // One more pickup in a row; reaching a tier shows its compliment.
  void AddStreak();
  // A cut ends the run of pickups.
  void MissStreak() { currentStreak = 0; }
  int GetRandomIntForChest() const;
  void AddChestsOpened();
  // The jelly rides in another colour: its glow, the sky's foot, the road's edge and the cubes follow.
  void ChangeColorBall(int color);
  void ShowFireworks();
  void HideFireworks();

  // One source of chance for the road and the chests, so the same seed plays the same level.
  RandomSource& Random() { return random_; }

  void Update() override;

 private:
  bool HasEarnedSecondChance() const override;
  void OnGiftShown(bool isShown) override;
  void UpdateRotation();
  void LerpToCenter();
  Routine MusicDelay_Cor(float seconds);
  void ResumeMusic();
  Handle<Node> Spawn(Handle<Node> protoform, Handle<Node> where, float seconds);

  int currentScore_ = 0;
  bool isPausedForGift_ = false;
  bool isOver_ = false;  // the first ending holds until a retry or the second chance
  JS_Controller_State diedIn_ = JS_Controller_State::S1_Jumping;
  RandomSource random_;
};

}  // namespace jelly_slice
