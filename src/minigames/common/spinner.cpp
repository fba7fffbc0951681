/*
 * Reads rotation programs from data, picks and scales one by number, and steps through it. Advance
 * drives the steps: when a step's timer runs out, Next moves on and StartRotate loads the new
 * step. curProgram must hold a step before StartRotate, or at() throws.
 */
#include "minigames/common/spinner.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

namespace minigames {
namespace {

constexpr float kSlowest = 0.6f;
constexpr int kNumbersPerGear = 15;
constexpr int kTopGear = 8;
constexpr float kGearStep = 1.f / 16;

}  // namespace

std::vector<RotationPreset> ReadRotationPresets(const Data& list) {
  list.Require(list.Size() > 0, "expected a rotation program or more");
  return list.Map([](const Data& steps) {
    steps.Require(steps.Size() > 0, "expected a step or more");
    return RotationPreset{steps.Map([](const Data& step) { return RotSet{step[0].Float(), step[1].Float()}; })};
  });
}

std::vector<RotSet> ProgramFor(const std::vector<RotationPreset>& presets, int num) {
  // The factor runs from 0.6 to 1.1: number 47 is in gear 3, so its speeds are multiplied by 0.6 +
  // 3/16 = 0.7875.
  const float factor = kSlowest + std::min(num / kNumbersPerGear, kTopGear) * kGearStep;
  std::vector<RotSet> program = presets.at(num % presets.size()).program;
  for (RotSet& step : program) step.speed *= factor;
  return program;
}

void Spinner::StartRotate() {
  const RotSet& step = curProgram.at(curIndex);
  curTimer = step.time;
  // Easing from the current speed avoids a jump when the last step ended before its own easing
  // did.
  startSpeed = curSpeed;
  targetSpeed = step.speed;
  progressChangeSpeed = 0;
}

void Spinner::Next() {
  if (++curIndex >= std::ssize(curProgram)) curIndex = 0;
  StartRotate();
}

void Spinner::ResetProgram() {
  curIndex = 0;
  StartRotate();
}

Vec3 Spinner::Advance() {
  const float seconds = Time::Delta();
  if (progressChangeSpeed < 1) {
    progressChangeSpeed += seconds;
    curSpeed = Lerp(startSpeed, targetSpeed, progressChangeSpeed);
  }
  if (curTimer > 0) {
    curTimer -= seconds;
    if (curTimer <= 0) Next();
  }
  return rotateAxis * curSpeed * seconds;
}

}  // namespace minigames
