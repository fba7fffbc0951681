#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/resources.hpp"

namespace pouring {

using namespace engine;

// A filled outline in its node's space. Its edge is not smoothed, so it belongs under a wall.
class FlatShape : public Drawable {
 public:
  Color color = kWhite;
  MaterialPtr material;  // none: the plain colour

  void SetOutline(std::vector<Vec2> outline);
  void Draw(Batcher& batcher) override;

 private:
  std::vector<Vec2> corners_;
  std::vector<uint32_t> triangles_;
};

Handle<FlatShape> AddFlatShape(Handle<Node> node, std::vector<Vec2> outline, int sortingOrder, Color color = kWhite);

}  // namespace pouring
