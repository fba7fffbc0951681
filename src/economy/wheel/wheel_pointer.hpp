#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// The flap at the top of the wheel: each peg that passes knocks it aside with a tick.
class WheelPointer : public Component {
 public:
  Handle<Node> wheel;
  int pegs = 8;

  void LateUpdate() override;

 private:
  int lastPeg = 0;
  float tilt = 0;
};

}  // namespace economy
