#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.hpp"

namespace engine {

// The enabled drawables of all scenes at one moment.
class DrawList {
 public:
  DrawList();

  void DrawWorld(Batcher& batcher, uint32_t layers) const;
  void DrawOverlays(Batcher& batcher) const;

 private:
  void Gather(const Node& node, bool isInOverlay = false);

  std::vector<Handle<Drawable>> world_, overlays_;  // in the order of the trees
};

}  // namespace engine
