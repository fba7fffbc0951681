#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "minigames/common/level_game.hpp"
#include "minigames/common/sideways_drag.hpp"
#include "minigames/runners/road/rewards.hpp"

namespace engine {
class Camera;
class Slider;
class UISprite;
}  // namespace engine

namespace runners {

using namespace engine;

class SR_ParticleRingTake;

// What the colour road's and the slime road's controllers share: steering by the finger, the score and its bar, the
// streak and its rewards, the loss splash and the controls before the run. Each road adds its states and its rules.
class RoadGame : public minigames::LevelGame {
 public:
  int scoreToEndLevel = 0;
  bool isLastBasicRoad = false;    // set by the generator when it starts the level's last road
  float currentRotationValue = 0;  // -1..1
  minigames::SidewaysDrag drag;
  float secondChanceProgress = 0;  // the least of the bar that earns a second chance
  float barBeforeTheWin = 1;       // the bar's share for a full score, until the win fills it

  Handle<Node> tapToGoWindow;
  Handle<Node> buttonsContainer;  // the shop, under the tap overlay
  Handle<Slider> progressSlider;  // mirrors the bar
  Handle<SR_Reward> rewardProtoform, rewardAfterTargetProtoform;
  Handle<Node> rewardsParent;
  Handle<SR_ParticleRingTake> loseParticleProtoform;
  std::vector<Handle<UISprite>> loseSpr;
  std::vector<SpritePtr> loseSprites;
  Handle<AudioSource> soundStartFly;
  int currentStreak = 0;  // outlives the level
  std::vector<SR_Streak> streakInfo;

  int CurrentScore() const { return currentScore_; }
  void SetCurrentScore(int score);
  void SetProgressBarValue(float value);

  void SideMove(float value) { currentRotationValue = Clamp(currentRotationValue + value, -1, 1); }
  const SR_Streak* GetStreak() const { return FindStreak(streakInfo, currentStreak); }
  void MissRing() { currentStreak = 0; }
  void ButtonsContainerSetActive(bool isActive);
  void ResetGame() override;
  bool IsNeedShowIntBanner() const override;
  bool IsOver() const { return isOver_; }
  // Between the first tap and the end of the run.
  virtual bool IsRunning() const = 0;
  // A tap on the play area: the first starts the run.
  virtual void GameTap() = 0;
  // "restart": the run is given up for a fresh one.
  virtual void FastGameOver() = 0;

  void Update() override;

 protected:
  // The tap overlay, the wheel straight, the loss splash away.
  void ResetControls();
  // The ring's coins for the streak before it, and their label in `color`.
  void PayStreak(Color color);
  // The target's tier, paid twice over, and its label: after the win.
  void ShowTargetReward(const std::string& text, int money, Color color);
  // A burst at the ball, turned to the camera and coloured by `paintBurst`, and the splash sprites in colours of
  // `spriteColor`.
  void SplashLoss(Vec3 ball, const Camera* camera, const std::function<void(SR_ParticleRingTake&)>& paintBurst,
                  const std::function<Color()>& spriteColor);
  void HideLossSplash();
  bool HasEarnedSecondChance() const override;

  int currentScore_ = 0;
  bool isOver_ = false;           // the first result holds until a retry or the second chance
  Handle<SR_Reward> lastReward_;  // the streak's label, while it rises
};

// The piece after `oldPart`, which leaves the list: the first that is left, or none.
template <class Part>
Handle<Part> NextPart(std::vector<Handle<Part>>& parts, Handle<Part> oldPart) {
  if (oldPart) std::erase(parts, oldPart);
  std::erase_if(parts, [](const Handle<Part>& part) { return !part; });
  return parts.empty() ? Handle<Part>() : parts.front();
}

}  // namespace runners
