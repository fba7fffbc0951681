// The board's region mesh: one mesh over a set of cells, wrapped in border strips and corner pieces cut from an atlas.
// Points inside the region carry uv2 (-1, 0); border art carries its atlas rectangle. uv1 is the position in cells.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "minigames/match3/core/geometry.hpp"

namespace match3 {

struct UvRect {
  float xMin = 0, yMin = 0, xMax = 1, yMax = 1;
  friend bool operator==(const UvRect&, const UvRect&) = default;
};

// The region's designer data.
struct RegionArt {
  // How far (in cells) the outline is pulled inward on each straight side, and how thick its border strips are.
  float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
  float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;
  // Outer and inner corners and straight borders, in the atlas.
  UvRect oTL, oTR, oBL, oBR, iTL, iTR, iBL, iBR, BL, BR, BB, BT;

  // The board's frame: a rim of `size` cells round every region, its art in a grid of 4 by 3 tiles that the region
  // shader draws (outer corners, inner corners, straight strips; top-right, top-left, bottom-left, bottom-right).
  static RegionArt Frame(float size);
};

// Throws std::invalid_argument "The side is straight" / "The side is not straight".
UvRect CornerRect(const RegionArt& art, Side side, bool outer);
UvRect BorderRect(const RegionArt& art, Side side);

struct RegionMesh {
  std::vector<engine::Vec2> positions, uv1, uv2;
  std::vector<uint32_t> triangles;  // two a face
  int cellFaces = 0, cornerPieces = 0, innerCorners = 0, straightPieces = 0;
  int regionPoints = 0;  // the first of `positions`; the pieces' own follow
};

// `cellSize` is the slot offset: cell (x, y) covers (x, y) to (x + 1, y + 1) times it.
RegionMesh BuildRegion(const std::vector<Int2>& cells, const RegionArt& art, float cellSize);

// The walls' designer data: each wall and end cap is a quad, its offset and size in cells, its art in the atlas.
struct BorderArt {
  engine::Vec2 vBorderOffset{0}, vBorderScale{0}, hBorderOffset{0}, hBorderScale{0}, cornerOffset{0}, cornerScale{0};
  bool corners = false;
  UvRect vB, hB, cR;

  // The board's walls: a bar a quarter of a cell thick along each cut edge, a round cap where a run ends; the art is a
  // strip of three tiles (upright bar, lying bar, cap) that the wall shader draws.
  static BorderArt Walls();
};

struct BorderMesh {
  std::vector<engine::Vec2> positions, uv1;
  std::vector<uint32_t> triangles;  // two a quad
  int walls = 0, caps = 0;
};

// A vertical border (x, y) is the wall on the left edge of cell (x, y), a horizontal one the wall on its bottom edge.
BorderMesh BuildBorder(const std::vector<Int2>& verticalBorders, const std::vector<Int2>& horizontalBorders,
                       const BorderArt& art, float cellSize);

}  // namespace match3
