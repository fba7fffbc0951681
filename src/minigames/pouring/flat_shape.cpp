/*
 * Fills an outline with one colour by cutting it into triangles once, when the outline is set, and
 * putting the corners through the node's transform at each draw.
 */
#include "minigames/pouring/flat_shape.hpp"

#include "engine/mesh/outline.hpp"
#include "engine/render/batcher.hpp"
#include "engine/scene/node.hpp"

namespace pouring {

void FlatShape::SetOutline(std::vector<Vec2> outline) {
  corners_ = std::move(outline);
  // The triangles are indices into corners_, so the two change together here and nowhere else.
  triangles_ = Outline::Triangulate(corners_);
}

void FlatShape::Draw(Batcher& batcher) {
  std::vector<Vertex> vertices;
  for (const Vec2& corner : corners_) vertices.push_back({node->TransformPoint(Vec3(corner, 0)), {}, color});
  batcher.Triangles(vertices, triangles_, nullptr, material);
}

Handle<FlatShape> AddFlatShape(Handle<Node> node, std::vector<Vec2> outline, int sortingOrder, Color color) {
  return node->Add<FlatShape>([&](FlatShape& shape) {
    shape.SetOutline(std::move(outline));
    shape.sortingOrder = sortingOrder;
    shape.color = color;
  });
}

}  // namespace pouring
