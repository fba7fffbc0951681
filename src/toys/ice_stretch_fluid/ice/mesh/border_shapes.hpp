#pragma once

#include "engine/mesh/polygon_mesh.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Utilities {

// The open sides of a cell, named after its links: Up is +x, Down -x, Right +y and Left -y.
enum class Direction {
  NONE = 0,
  Up = 1,
  Down = 2,
  UpDown = 3,
  Right = 4,
  UpRight = 5,
  DownRight = 6,
  UpDownRight = 7,
  Left = 8,
  UpLeft = 9,
  DownLeft = 10,
  UpDownLeft = 11,
  RightLeft = 12,
  UpRightLeft = 13,
  RightLeftDown = 14,
  ALL = 15,
};

// What is left of a square cell with those sides open: it loses the corners between them, and gains skirts.
PolygonMesh CreateBorderShape(const Bounds& box, Direction open, Vec2 size);

}  // namespace RuzEroded::Utilities
