#pragma once

#include "engine/scene/node.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class MeshRenderer;
}

namespace color_road {

using namespace engine;
using runners::SR_Ring_Type;
using runners::SR_RoadGenerator_Colors;

// A ring on a road piece: a colour to pass in, a selector that recolours the ball, or coins.
class SR_Ring : public Component {
 public:
  SR_Ring_Type ringType = SR_Ring_Type::Ball;
  SR_RoadGenerator_Colors color = SR_RoadGenerator_Colors::Color_01;
  Handle<Node> ringCenter;   // what is measured, and where the effects appear
  Handle<Node> takeObjects;  // hidden once the ring is passed in its colour
  Handle<MeshRenderer> mr;

  // Takes the colour's material: the whole ring for a coloured one, the second slot for a selector.
  void Init();
  void Take();
};

}  // namespace color_road
