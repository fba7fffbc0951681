#pragma once

namespace minigames {

// Turns the sideways movement of a lone finger into steering. A movement steers as far at any frame rate: as it
// would over one frame of the rate that the speeds are tuned at, within the speed's limit over the frame's real time.
struct SidewaysDrag {
  static constexpr float kTunedFrame = 1.f / 60;

  float rotateSpeed = 0;     // a second, for a finger that crosses the whole screen in one tuned frame
  float maxRotateSpeed = 0;  // a second
  float oldPosX = 0;         // a share of the screen's width; 0 before a drag's first frame

  // How far to steer in this frame. Call it once a frame.
  float Step(float deltaTime);
  // How far a finger that moved from `before` to `x` (shares of the screen's width) steers in a frame of `deltaTime`.
  static float Steer(float before, float x, float rotateSpeed, float maxRotateSpeed, float deltaTime);
  void Release() { oldPosX = 0; }
};

}  // namespace minigames
