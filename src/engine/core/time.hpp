#pragma once

// The game's clock, in seconds. Every value is constant within a frame.
namespace engine::Time {

inline constexpr int kMaxFrameRate = 60;

// This frame's step, capped at MaxStep() and then scaled. Inside a fixed step it is FixedStep().
float Delta();
// This frame's step as it really was.
float UnscaledDelta();
// Scaled time since the start.
float Now();
// Real time since the start. Never 0 and never the same in two frames, so it can mark "this frame".
float Unscaled();
// The same two, for sums that must stay exact over hours.
double PreciseNow();
double PreciseUnscaled();
int FrameCount();

float Scale();
void SetScale(float scale);
float FixedStep();  // 0.02 at the start
void SetFixedStep(float seconds);
// What the fixed steps still owe to the frames so far, under FixedStep(): where the next frame falls between two
// steps. Replays that must go the same way start at the same point.
double FixedDebt();
float MaxStep();  // 1/3 at the start
void SetMaxStep(float seconds);
// A request above kMaxFrameRate, or of 0 or less, gives kMaxFrameRate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the main loop.
namespace Loop {
void Reset();
// In a paused frame neither clock moves, but UnscaledDelta is as ever.
void BeginFrame(double realSeconds, bool isPaused = false);
// Starts the next fixed step that this frame owes, if there is one.
bool NextFixedStep();
}  // namespace Loop

}  // namespace engine::Time
