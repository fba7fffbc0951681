#pragma once

#include "engine/scene/node.hpp"
#include "minigames/arcade/slime_hit/fwd.hpp"

namespace minigames {
class SlimeFace;
}

namespace slime_hit {

// A unit is a hundred pixels of the screen, whose centre is the origin.
inline constexpr Vec3 kRingCenter{0, 1.05f, 0};
inline constexpr float kRingRadius = 2.5f;  // to the outer face
inline constexpr float kBallRadius = 0.33f;

struct RingView {
  Handle<Node> slime;  // with its face and crown; it does not turn
  Handle<minigames::SlimeFace> face;
  Handle<Node> crown;
  Handle<Node> shadow;  // of the parts
};

// The turning ring with the slime in it, and the controllers of its colours, its levels and its turning.
RingView AddRing(Handle<Node> root, Handle<Camera> camera, int mostAttempts);

}  // namespace slime_hit
