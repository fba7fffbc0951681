#include "minigames/runners/road/time_scale.hpp"

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"

namespace runners {

void TimeScaleTween::PlayTween(float from, float to, float tweenSpeed) {
  isActive = true;
  curTimeScale = valueFrom = from;
  valueTo = to;
  speed = tweenSpeed;
  isUp = from < to;
  if (Time::Scale() > 0) Time::SetScale(from);
}

void TimeScaleTween::Stop() {
  if (!std::exchange(isActive, false)) return;
  if (Time::Scale() > 0) Time::SetScale(1);
}

void TimeScaleTween::Update() {
  // A paused game is not woken: the slow motion waits for its time to run again.
  if (!isActive || Time::Scale() == 0) return;
  curTimeScale = MoveTowards(curTimeScale, valueTo, speed * Time::Delta());
  if (curTimeScale == valueTo) isActive = false;
  Time::SetScale(curTimeScale);
}

void TimeScaleTween::OnDisable() {
  if (isActive && Time::Scale() > 0) Time::SetScale(1);
  isActive = false;
}

}  // namespace runners
