/*
 * Keeps the clock in one `state`, which Loop::BeginFrame moves on and the getters read. The
 * frame's step is capped and scaled, then added both to the game's time and to a debt of fixed
 * steps. After BeginFrame the main loop calls NextFixedStep until it gives false: each true pays
 * off one step, and the last false turns Delta back to the frame's own step.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Time {
namespace {

constexpr float kShortestStep = 1e-4f;

struct State {
  double now = 0;
  double unscaled = 0;
  float frameMark = kShortestStep;
  float delta = 0;
  float unscaledDelta = 0;
  int frame = 0;
  float scale = 1;
  float fixedStep = 0.02f;
  float maxStep = 1.f / 3;
  int frameRate = kMaxFrameRate;
  double fixedDebt = 0;
  bool inFixedStep = false;
} state;

}  // namespace

float Delta() { return state.inFixedStep ? state.fixedStep : state.delta; }
float UnscaledDelta() { return state.unscaledDelta; }
float Now() { return static_cast<float>(state.now); }
float Unscaled() { return state.frameMark; }
double PreciseNow() { return state.now; }
double PreciseUnscaled() { return state.unscaled; }
int FrameCount() { return state.frame; }

float Scale() { return state.scale; }
// Negative and NaN scales fail the comparison and become 0.
void SetScale(float scale) { state.scale = scale > 0 ? std::min(scale, 100.f) : 0; }
float FixedStep() { return state.fixedStep; }
void SetFixedStep(float seconds) { state.fixedStep = std::max(kShortestStep, seconds); }
float MaxStep() { return state.maxStep; }
void SetMaxStep(float seconds) { state.maxStep = std::max(kShortestStep, seconds); }
int TargetFrameRate() { return state.frameRate; }
void SetTargetFrameRate(int framesPerSecond) {
  state.frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kMaxFrameRate) : kMaxFrameRate;
}

void Loop::Reset() { state = {}; }

void Loop::BeginFrame(double realSeconds, bool isPaused) {
  // With the defaults a frame of 0.5 s counts as 1/3 s, which owes 16 fixed steps of 0.02 s and
  // leaves about 0.013 s of debt.
  const double step = isPaused ? 0 : std::min<double>(realSeconds, state.maxStep) * state.scale;
  ++state.frame;
  state.unscaledDelta = static_cast<float>(realSeconds);
  state.delta = static_cast<float>(step);
  if (!isPaused) state.unscaled += realSeconds;
  state.now += step;
  state.fixedDebt += step;
  // After a day and a half a float no longer tells two frames apart by itself.
  state.frameMark =
      std::max(static_cast<float>(state.unscaled), std::nextafter(state.frameMark, std::numeric_limits<float>::max()));
}

double FixedDebt() { return state.fixedDebt; }

bool Loop::NextFixedStep() {
  constexpr double kRounding = 1e-7;
  // kRounding lets a step run that a rounded sum misses by a hair, so the debt may end just below
  // 0. At scale 0 no step starts, whatever is still owed.
  state.inFixedStep = state.scale > 0 && state.fixedDebt + kRounding >= state.fixedStep;
  if (state.inFixedStep) state.fixedDebt -= state.fixedStep;
  return state.inFixedStep;
}

}  // namespace engine::Time
