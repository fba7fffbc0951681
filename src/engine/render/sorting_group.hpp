#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Sorts the drawables on its node and below it as one: among the rest they all take this layer and order, and the
// group's depth, so nothing from outside comes between them. Inside, they sort by their own. Groups may nest.
class SortingGroup : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
};

}  // namespace engine
