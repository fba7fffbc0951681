#pragma once

#include "engine/scene/node.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace paint_pop {

// Whether a wall of the station is in the line of fire, or will be within `seconds` at its present speed.
bool IsWallComing(const PaintPop_EmptyDisk& station, float seconds);

// On the first level, tells the player when to hold and when to let go.
class Coach : public Component {
 public:
  int lastLevel = 1;
  float warningSeconds = 0.6f;
  Handle<Node> holdHint, waitHint;

  void LateUpdate() override;
};

}  // namespace paint_pop
