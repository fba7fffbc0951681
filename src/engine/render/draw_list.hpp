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
  struct Grouped {
    Handle<Drawable> drawable;
    int group;   // the innermost that holds it, or -1
    int serial;  // its place in the trees, counting groups too
  };
  struct Group {
    Handle<class SortingGroup> group;
    int outer;  // the group that holds this one, or -1
    int serial;
  };

  void Gather(const Node& node, bool isInOverlay = false, int group = -1);

  std::vector<Grouped> world_;  // in the order of the trees
  std::vector<Handle<Drawable>> overlays_;
  std::vector<Group> groups_;
  int serials_ = 0;
};

}  // namespace engine
