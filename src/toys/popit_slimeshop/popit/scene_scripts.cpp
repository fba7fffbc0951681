/*
 * Small scene behaviours driven by engine callbacks: clicks, enabling, start-up and frame updates.
 * The popup buttons give sound, vibration and a bounce, then switch their nodes and fire a
 * callback. The timed ones count down with the frame delta, either to animate a percentage, swing
 * a node or save play time. Settings and sounds come from shared instances, which are checked
 * before use.
 */
#include "toys/popit_slimeshop/popit/scene_scripts.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/vibration/vibration.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"

namespace PopIt {
namespace {

void Click(bool isMute) {
  if (isMute) return;
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound(sounds->soundClick);
}

// Running tweens are killed first so that quick repeated clicks don't fight over the scale. The
// node always ends at scale 1, whatever it had before.
void Bounce(Handle<Node> node) {
  Sequence::KillAll(node);
  node->SetLocalScale(0.9f);
  Animate(ScaleTo(node, 1, 0.25f, Ease::OutBack));
}

// Either handle may be null. Closing comes last, so a node passed as both ends up inactive.
void Swap(Handle<Node> open, Handle<Node> close) {
  if (open) open->SetActive(true);
  if (close) close->SetActive(false);
}

}  // namespace

void StrategyOpenPopup::OnClick() {
  Click(isMute);
  // Vibration needs both the global setting and this button's own flag.
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->isVibro && isVibro) {
    shell::Vibration::Vibrate(20, shell::VibrateAmplitude::Short);
  }
  TryTween();
  Swap(toOpen, toClose);
  if (myVireoEvent) myVireoEvent();
}

void StrategyOpenPopup::TryTween() { Bounce(node); }

void BioOpenPopup::OnClick() {
  Click(isMute);
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->isVibro) {
    shell::Vibration::Vibrate(20, shell::VibrateAmplitude::Short);
  }
  TryTween();
  Swap(toOpen, toClose);
  if (myVireoEvent) myVireoEvent();
}

void BioOpenPopup::TryTween() { Bounce(node); }

void FlagAnimator::StartAnimation(float start, float finish) {
  percentStart = start;
  percentFinish = finish;
  timer = animationTime;
  if (fill) {
    // Percentages run 0 to 100 but the fill takes fractions, so 25 becomes 0.25.
    fill->fillAmount = start / 100;
    const Handle<UISprite> bar = fill;
    Sequence(this).Then(ValueTo(bar, start / 100, finish / 100, animationTime,
                                {bar, [](UISprite& sprite, float value) { sprite.fillAmount = value; }}));
  }
}

void FlagAnimator::Update() {
  timer -= Time::Delta();
  // With start 20, finish 80, animationTime 2 and timer 0.5, this shows 20 + 60 * 1.5 / 2 = 65%. A
  // zero animationTime skips the division and shows the finish value.
  const float shown = timer >= 0 && animationTime > 0
                          ? percentStart + (percentFinish - percentStart) * (animationTime - timer) / animationTime
                          : percentFinish;
  if (text) text->SetText(fmt::format("{:.0f}%", shown));
}

void ErrorSound::OnClick() {
  if (const auto utilities = HeroUtilities::Instance) utilities->SoundError();
}

void ActionOnEnable::OnEnable() {
  if (myVireoEvent) myVireoEvent();
}

void ActionOnEnable::OnDisable() {
  if (actionOnDisable) actionOnDisable();
}

void AdsRotation::StartTween() {
  isTweening = true;
  timerStop = 3;
  Sequence::KillAll(node);
  Sequence(this)
      .Then(RotateTo(node, {0, 0, 8}, 0.12f, Ease::InOutSine))
      .Then(RotateTo(node, {0, 0, -8}, 0.24f, Ease::InOutSine))
      .Then(RotateTo(node, {0, 0, 0}, 0.12f, Ease::InOutSine))
      .Loop();
}

void AdsRotation::StopTween() {
  isTweening = false;
  Sequence::KillAll(node);
  Sequence::KillAll(this);
  // The loop can be cut off mid-swing, so the tilt has to be cleared by hand.
  node->SetLocalEulerAngles({0, 0, 0});
}

void AdsRotation::Update() {
  if (isTweening) {
    timerStop -= Time::Delta();
    if (timerStop < 0) StopTween();
  }
  timer -= Time::Delta();
  if (timer > 0) return;
  if (!isTweening) StartTween();
  // The countdown also runs during the swing, so 15 seconds separate one start from the next, not
  // a stop from a start.
  timer = 15;
}

void DestroyOnStart::Start() { node->Destroy(std::max(time, 0.0f)); }

void TimerAnalytic::OnCreate() {
  timer = saveTime;
  totalTime = Store::GetFloat(kKey, 0);
}

void TimerAnalytic::Update() {
  timer -= Time::Delta();
  if (timer > 0) return;
  timer = saveTime;
  // Adds the nominal interval, not the measured time; a partial interval is not stored.
  totalTime += saveTime;
  Store::SetFloat(kKey, totalTime);
  shell::AnalyticsEventer::AddLog("Time_In_Game", {{"time", fmt::format("{}", totalTime)}});
}

void PixelAlignedCamera::OnCreate() {
  // Half of 1280 pixels in world units: 128 pixels per unit gives 5.
  if (const auto camera = node->Get<Camera>()) camera->orthographicSize = 1280 / pixelsToUnits * 0.5f;
}

}  // namespace PopIt
