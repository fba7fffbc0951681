/*
 * Carries the steering, score bar, streak pay and loss splash that the road games share, while a
 * derived game decides when a run starts and ends. Each frame turns the drag into a steering value
 * and copies the track's bar onto the slider. That bar also decides the second chance, so whatever
 * sets it affects more than the display.
 */
#include "minigames/runners/road/road_game.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/phrase.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "minigames/runners/road/road_hud.hpp"

namespace runners {
namespace {

constexpr float kEffectSeconds = 5;

}  // namespace

void RoadGame::SetCurrentScore(int score) {
  currentScore_ = Clamp(score, 0, scoreToEndLevel);
  // A target of zero leaves the bar alone and avoids a division by zero. With a target of 20 and
  // barBeforeTheWin at 0.8, a score of 10 sets the bar to 0.4.
  if (scoreToEndLevel > 0) {
    SetProgressBarValue(static_cast<float>(currentScore_) / static_cast<float>(scoreToEndLevel) * barBeforeTheWin);
  }
}

void RoadGame::SetProgressBarValue(float value) {
  if (levelTrack) levelTrack->SetValue(value);
}

void RoadGame::ButtonsContainerSetActive(bool isActive) {
  if (buttonsContainer) buttonsContainer->SetActive(isActive);
}

void RoadGame::ResetGame() {
  ButtonsContainerSetActive(true);
  LevelGame::ResetGame();
}

// True for odd levels, and from level 101 on for even ones too: 7 and 102 pass, 8 and 100 do not.
bool RoadGame::IsNeedShowIntBanner() const { return currentLevel - 1 >= 100 || currentLevel % 2 == 1; }

void RoadGame::Update() {
  SideMove(drag.Step(Time::UnscaledDelta()));
  MirrorProgress(levelTrack.Peek(), progressSlider.Peek());
}

void RoadGame::ResetControls() {
  if (tapToGoWindow) tapToGoWindow->SetActive(true);
  currentRotationValue = 0;
  drag.Release();
  HideLossSplash();
}

void RoadGame::PayStreak(Color color) {
  // The streak is only read here; raising it is left to the caller. Below the first tier's
  // minValue that tier still applies, and with no tiers the multiplier is 1.
  const SR_Streak* tier = GetStreak();
  const int coins = StreakCoins(currentLevel, tier ? tier->multiplier : 1);
  // Paid before the template is checked, so the coins do not depend on a label being shown.
  PayPlayCoins(coins, true);
  if (!rewardProtoform) return;
  // The newest label takes the place of one still rising, which it would cover.
  if (lastReward_) lastReward_->node->Destroy();
  const Handle<SR_Reward> label = lastReward_ = Instantiate(rewardProtoform, rewardsParent);
  label->ChangeText(tier ? Phrase("sr/compliment/" + tier->textStreak).Resolve() : "", RewardText(coins));
  label->ChangeColor(color);
}

void RoadGame::ShowTargetReward(const std::string& text, int money, Color color) {
  if (!rewardAfterTargetProtoform) return;
  const Handle<SR_Reward> label = Instantiate(rewardAfterTargetProtoform, rewardsParent);
  // Only shows the doubled sum; no coins are paid in this method.
  label->ChangeText(text, RewardText(2 * money));
  label->ChangeColor(color);
  if (const auto burst = label->node->GetInChildren<SR_ParticleRingTake>()) burst->SetColor(color);
}

void RoadGame::SplashLoss(Vec3 ball, const Camera* camera, const std::function<void(SR_ParticleRingTake&)>& paintBurst,
                          const std::function<Color()>& spriteColor) {
  if (loseParticleProtoform) {
    const Handle<SR_ParticleRingTake> burst =
        Instantiate(loseParticleProtoform, ball, Quat(), rewardsParent ? rewardsParent->Root() : node->Root());
    if (camera) burst->node->LookAt(camera->node->Position());
    paintBurst(*burst);
    burst->node->Destroy(kEffectSeconds);
  }
  // These sprites are reused from loss to loss, so each is shown again, turned further and its
  // tween restarted, whereas the burst above is made afresh and destroyed after five seconds.
  for (const auto& splash : loseSpr) {
    if (!splash) continue;
    splash->node->SetActive(true);
    splash->node->Rotate({0, 0, Random::Range(0.f, 360.f)});
    splash->color = spriteColor();
    if (!loseSprites.empty()) splash->sprite = Random::Pick(loseSprites);
    if (const auto tween = splash->node->Get<Tween>()) tween->Restart();
  }
}

void RoadGame::HideLossSplash() {
  for (const auto& splash : loseSpr) {
    if (splash) splash->node->SetActive(false);
  }
}

// Judged by the bar's value, not by the score; without a track there is no second chance.
bool RoadGame::HasEarnedSecondChance() const { return levelTrack && levelTrack->Value() >= secondChanceProgress; }

}  // namespace runners
