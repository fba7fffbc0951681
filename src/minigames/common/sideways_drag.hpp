#pragma once

namespace minigames {

// Turns the sideways movement of a lone finger into steering.
struct SidewaysDrag {
  float rotateSpeed = 0;     // a second, for a finger that crosses the whole screen in one frame
  float maxRotateSpeed = 0;  // a second
  float oldPosX = 0;         // a share of the screen's width; 0 before a drag's first frame

  // How far to steer in this frame. Call it once a frame.
  float Step(float deltaTime);
  void Release() { oldPosX = 0; }
};

}  // namespace minigames
