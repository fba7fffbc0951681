/*
 * Keeps a progress between 0 and 1, turns it into a blend by curve or easing, and passes that to
 * the subclass's Apply. Update uses up the delay first, then steps, and wraps or turns round
 * before SetProgress clamps and shows the result.
 */
#include "engine/tween/tween.hpp"

#include "engine/tween/animation_step.hpp"

namespace engine {

void Tween::Play(bool forward) {
  isForward_ = forward;
  SetEnabled(true);
  if (waited_ >= delay) Show();
}

void Tween::ResetToBeginning() {
  isForward_ = true;
  waited_ = 0;
  SetProgress(0);
}

void Tween::Restart() {
  ResetToBeginning();
  PlayForward();
}

void Tween::SetProgress(float progress) {
  progress_ = Clamp01(progress);
  Show();
}

void Tween::Start() {
  if (delay <= 0) Show();
}

void Tween::Update() {
  float seconds = AnimationStep(ignoreTimeScale);
  if (waited_ < delay) {
    waited_ += seconds;
    if (waited_ < delay) return;
    // What is left over counts as running time: with a delay of 0.5, going from 0.48 to 0.51
    // leaves 0.01.
    seconds = waited_ - delay;
  }
  const float step = duration > 0 ? seconds / duration : 1;
  progress_ += isForward_ ? step : -step;

  const bool isPastEnd = isForward_ ? progress_ >= 1 : progress_ <= 0;
  if (isPastEnd && style == Style::Loop) {
    progress_ = Repeat(progress_, 1);
  } else if (isPastEnd && style == Style::PingPong) {
    // Reflects the overshoot: 1.1 going forward becomes 0.9, and -0.1 going back becomes 0.1.
    progress_ = isForward_ ? 2 - progress_ : -progress_;
    isForward_ = !isForward_;
  }
  SetProgress(progress_);

  if (isPastEnd && style == Style::Once) {
    // Comes before the event, or it would undo a restart by a listener.
    SetEnabled(false);
    onFinished.Raise();
  }
}

void Tween::Show() { Apply(curve.Empty() ? Eased(ease, progress_) : curve.Evaluate(progress_)); }

void RestartTweensOnEnable::OnEnable() {
  for (const Handle<Tween>& tween : node->GetAll<Tween>()) {
    if (tween->group == group) tween->Restart();
  }
}

}  // namespace engine
