/*
 * Picks the shape of a border cell by its set of open sides and returns its top and skirts as one
 * mesh. The shapes are a quad, a triangle, a spur that narrows away from its one closed side, and
 * an octagon. Corners are in plate space, and the helpers of FacetUtilities scale them by the
 * size.
 */
#include "toys/ice_stretch_fluid/ice/mesh/border_shapes.hpp"

#include "toys/ice_stretch_fluid/ice/mesh/facet_utilities.hpp"

namespace RuzEroded::Utilities {

PolygonMesh CreateBorderShape(const Bounds& box, Direction open, Vec2 size) {
  using namespace FacetUtilities;
  constexpr float kOffset = 0.3f;
  const Vec2 lb = BottomLeft(box), rb = BottomRight(box), lt = TopLeft(box), rt = TopRight(box);

  // The points behind give the skirt its slope: its foot is pushed away from them by 0.3 of the
  // distance, so a cell 0.1 wide has its foot 0.03 further out.
  const auto square = [&](Vec2 start, Vec2 end, Vec2 behindStart, Vec2 behindEnd) {
    PolygonMesh mesh = CreateQuadMesh(size, rt, lb);
    mesh.Merge(CreateDownSide(start, end, behindStart, behindEnd, kSkirtDepth, kOffset, size));
    return mesh;
  };
  const auto triangle = [&](const Polygon& corners, Vec2 start, Vec2 end, Vec2 behind) {
    PolygonMesh mesh = CreateMeshFromPoints(corners, size);
    mesh.Merge(CreateDownSide(start, end, behind, behind, kSkirtDepth, kOffset, size));
    return mesh;
  };
  const auto slab = [&](const Polygon& corners, const std::vector<int>& attachedSides) {
    Bounds bound;
    return CreateVShape(corners, size, bound, attachedSides, kOffset);
  };
  // Side 3 runs from the last corner back to the first. Each spur lists its corners so that this
  // is the closed side, which gets no skirt.
  const auto spur = [&](const Polygon& corners) { return slab(corners, {3}); };

  switch (open) {
    case Direction::NONE: break;
    case Direction::Up:
    case Direction::UpDown: return square(rb, rt, lb, lt);
    case Direction::Down: return square(lt, lb, rt, rb);
    case Direction::Right: return square(rt, lt, rb, lb);
    case Direction::Left:
    case Direction::RightLeft: return square(lb, rb, lt, rt);
    // With +x and +y open the top right corner goes, and the skirt follows the cut from bottom
    // right to top left.
    case Direction::UpRight: return triangle({lb, rb, lt}, rb, lt, lb);
    case Direction::DownRight: return triangle({lb, rb, rt}, rt, lb, rb);
    case Direction::UpLeft: return triangle({lb, rt, lt}, lb, rt, lt);
    case Direction::DownLeft: return triangle({lt, rb, rt}, lt, rb, rt);
    case Direction::UpDownRight: return spur({rb, OnTop(box, 0.7f), OnTop(box, 0.3f), lb});
    case Direction::UpDownLeft: return spur({lt, OnBottom(box, 0.3f), OnBottom(box, 0.7f), rt});
    case Direction::UpRightLeft: return spur({lb, OnRight(box, 0.7f), OnRight(box, 0.3f), lt});
    case Direction::RightLeftDown: return spur({rt, OnLeft(box, 0.3f), OnLeft(box, 0.7f), rb});
    case Direction::ALL:
      // With no side attached, all eight get a skirt.
      return slab({OnTop(box, 0.2f), OnTop(box, 0.8f), OnRight(box, 0.2f), OnRight(box, 0.8f), OnBottom(box, 0.8f),
                   OnBottom(box, 0.2f), OnLeft(box, 0.8f), OnLeft(box, 0.2f)},
                  {});
  }
  return CreateQuadMesh(size, rt, lb);
}

}  // namespace RuzEroded::Utilities
