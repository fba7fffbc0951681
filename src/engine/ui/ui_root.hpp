#pragma once

#include "engine/render/drawable.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {

// Shows the widgets on and below its node over the cameras' picture, in screen pixels with (0, 0) at the centre and y
// up. Roots lie over each other by `sortingLayer` and `sortingOrder`, then in the order of the scenes and their trees;
// a root below another stands by itself. Particles, lines and meshes below a root are drawn in their turn.
class UIRoot : public Drawable {
 public:
  InputGroup inputGroup = InputGroup::Widgets;
  // For text and bars on things: the cameras draw it as part of the world, at its node's scale (0.01 makes 100 pixels a
  // unit), and it takes no pointer.
  bool inWorld = false;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Batcher& batcher) override;
  bool IsOverlay() const override { return !inWorld; }
};

}  // namespace engine
