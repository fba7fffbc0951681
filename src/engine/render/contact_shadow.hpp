#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

// A soft spot on the level ground under its node, wider and fainter as the node rises.
class ContactShadow : public Drawable {
 public:
  float radius = 0.6f;   // in world units
  float groundY = 0;     // in the world; nothing shows while the node is below it
  float fadeHeight = 5;  // gone at this height
  Color color{0.14f, 0.08f, 0.3f, 0.45f};

  void Draw(Batcher& batcher) override;
  int Queue() const override;
};

}  // namespace engine
