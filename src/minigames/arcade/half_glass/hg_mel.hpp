#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class SpriteRenderer;
}

namespace half_glass {

using namespace engine;

// The chalky look of one segment of a line: a stroke, and crumbs along it that differ from segment to segment.
class HG_Mel : public Component {
 public:
  Handle<SpriteRenderer> core;
  std::vector<Handle<SpriteRenderer>> parts;

  // Once the node has the segment's length and thickness as its scale.
  void Init(Color color);
  // A third of the parts or so, and never two neighbours.
  void RandomDestroy();
};

}  // namespace half_glass
