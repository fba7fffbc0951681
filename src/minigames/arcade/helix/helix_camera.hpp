/*
 * Follows the falling ball from above, after the frame's updates have run.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace helix {

using namespace engine;

// Sinks with the ball, and never rises.
class HelixCamera : public Single<HelixCamera> {
 public:
  Handle<Node> ball;
  float heightOffset = 0;
  Vec3 startPos;

  // Needed for a new attempt, since LateUpdate only lowers the camera.
  void Reset() { node->SetLocalPosition(startPos); }

  void Start() override { startPos = node->LocalPosition(); }
  void LateUpdate() override {
    const float above = node->Position().y - (ball->Position().y + heightOffset);
    // With the ball at 5, an offset of 2 and the camera at 8, it sinks by 1.
    if (above > 0) node->Translate(-kUp * above);
  }
};

}  // namespace helix
