/*
 * Turns cells and walls into triangle meshes. BuildRegion welds the cells' corners into shared
 * points, finds the sides without a neighbour, pulls the outline in, then adds corner pieces and
 * straight strips with points of their own and sorts the faces for drawing. The order matters:
 * pieces are placed from points that have already moved, and the region's points must all be in
 * before the first piece. CornerRect and BorderRect pick the atlas art. BuildBorder stands apart:
 * one quad for each wall, then caps where runs end.
 */
#include "minigames/match3/engine/slot_renderer.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace match3 {
namespace {

using engine::Vec2;

// A quad as four indices into the mesh's positions. Indices stay valid while that vector grows,
// which references would not.
struct Face {
  int sortID = 0;
  uint32_t bl = 0, br = 0, tl = 0, tr = 0;
};

struct Cell {
  Int2 coord;
  Face face;
  // The sides with a neighbour in the region; splitting a corner contact erases that diagonal from
  // both cells.
  std::set<Side> near;
};

struct Border {
  int cell = -1;  // into the cells, or -1 for a contact's auxiliary corner
  Side side = Side::Null;
  // Read for slanted sides only.
  bool outer = false;
  int sortID = 0;
  uint32_t point = 0;  // an auxiliary corner's
};

// A face's edge on a straight side, and its corner on a slanted one.
std::pair<uint32_t, uint32_t> Edge(const Face& f, Side side) {
  switch (side) {
    // The order of the two ends does not matter: callers move both, or take their middle and
    // distance.
    case Side::Right: return {f.br, f.tr};
    case Side::Top: return {f.tr, f.tl};
    case Side::Left: return {f.bl, f.tl};
    default: return {f.bl, f.br};
  }
}
uint32_t Corner(const Face& f, Side side) {
  switch (side) {
    case Side::TopRight: return f.tr;
    case Side::TopLeft: return f.tl;
    case Side::BottomLeft: return f.bl;
    default: return f.br;
  }
}

}  // namespace

RegionArt RegionArt::Frame(float size) {
  const auto tile = [](int column, int row) {
    // Kept off the tiles' shared edges, so that no texel of a neighbour bleeds in.
    constexpr float kInset = 0.002f;
    // Tile (1, 0) spans x from 0.252 to 0.498 instead of 0.25 to 0.5.
    return UvRect{column / 4.f + kInset, row / 3.f + kInset, (column + 1) / 4.f - kInset, (row + 1) / 3.f - kInset};
  };
  // The offsets stay 0, so BuildRegion leaves corner contacts welded and gives them inner corners.
  RegionArt art{.sizeLeft = size, .sizeRight = size, .sizeTop = size, .sizeBottom = size};
  // The rectangles are looked up by the mirrored names of CornerRect and BorderRect.
  art.oBR = tile(0, 0), art.oBL = tile(1, 0), art.oTL = tile(2, 0), art.oTR = tile(3, 0);
  art.iTL = tile(0, 1), art.iTR = tile(1, 1), art.iBR = tile(2, 1), art.iBL = tile(3, 1);
  art.BL = tile(0, 2), art.BB = tile(1, 2), art.BR = tile(2, 2), art.BT = tile(3, 2);
  return art;
}

// Outer names swap top and bottom, inner ones left and right: TopRight takes oBR outside and iTL
// inside. A straight side, or Null, throws.
UvRect CornerRect(const RegionArt& art, Side side, bool outer) {
  switch (side) {
    case Side::TopRight: return outer ? art.oBR : art.iTL;
    case Side::TopLeft: return outer ? art.oBL : art.iTR;
    case Side::BottomLeft: return outer ? art.oTL : art.iBR;
    case Side::BottomRight: return outer ? art.oTR : art.iBL;
    default: throw std::invalid_argument("The side is straight");
  }
}

UvRect BorderRect(const RegionArt& art, Side side) {
  switch (side) {
    case Side::Right: return art.BL;
    case Side::Top: return art.BB;
    case Side::Left: return art.BR;
    case Side::Bottom: return art.BT;
    default: throw std::invalid_argument("The side is not straight");
  }
}

// Repeated coordinates count once, and no coordinates give an empty mesh.
RegionMesh BuildRegion(const std::vector<Int2>& coords, const RegionArt& art, float s) {
  RegionMesh mesh;
  std::vector<Vec2>& points = mesh.positions;
  const std::set<Int2> region(coords.begin(), coords.end());
  // Cells, their faces welded where corners meet.
  std::map<std::pair<int, int>, uint32_t> welded;
  // The size is read before the push, so it is the index of the new point. Two cells side by side
  // share an edge and make 6 points, not 8.
  const auto point = [&](int x, int y) {
    const auto [it, isNew] = welded.try_emplace({x, y}, static_cast<uint32_t>(points.size()));
    if (isNew) points.push_back(Vec2(static_cast<float>(x), static_cast<float>(y)) * s);
    return it->second;
  };
  std::vector<Cell> cells;
  std::map<Int2, int> cellAt;
  for (const Int2 c : coords) {
    if (cellAt.contains(c)) continue;
    // Faces are drawn in ascending order, so higher rows come first and each row runs left to
    // right: cell (2, 3) gets -298, cell (2, 0) gets 2. This holds while a row spans fewer than
    // 100 columns.
    Cell cell{.coord = c, .face = {.sortID = c.x - 100 * c.y}};
    for (const Side side : kAllSides) {
      if (region.contains(c + side)) cell.near.insert(side);
    }
    cell.face.bl = point(c.x, c.y), cell.face.br = point(c.x + 1, c.y);
    cell.face.tl = point(c.x, c.y + 1), cell.face.tr = point(c.x + 1, c.y + 1);
    cellAt[c] = static_cast<int>(cells.size());
    cells.push_back(std::move(cell));
  }
  const bool isOffset = art.offsetLeft > 0 || art.offsetRight > 0 || art.offsetTop > 0 || art.offsetBottom > 0;
  const auto copy = [&](uint32_t p) {
    points.push_back(points[p]);
    return static_cast<uint32_t>(points.size() - 1);
  };
  // Cells that touch at a corner alone: split apart when the outline is pulled in.
  if (isOffset) {
    for (Cell& cell : cells) {
      // The lower cell takes a copy of the shared point, so that each cell can move its own
      // corner. With the diagonal erased on both sides, each then gets an outer corner below.
      const auto split = [&](Side diagonal, Side a, Side b, uint32_t Face::*corner) {
        if (!cell.near.contains(diagonal) || cell.near.contains(a) || cell.near.contains(b)) return;
        cell.face.*corner = copy(cell.face.*corner);
        cell.near.erase(diagonal);
        if (const auto it = cellAt.find(cell.coord + diagonal); it != cellAt.end()) {
          cells[it->second].near.erase(MirrorSide(diagonal));
        }
      };
      // The two upper diagonals are enough: a contact at a cell's lower corner is an upper one for
      // the other cell.
      split(Side::TopRight, Side::Right, Side::Top, &Face::tr);
      split(Side::TopLeft, Side::Left, Side::Top, &Face::tl);
    }
  }
  // Taken after the split copies and before the pieces add points of their own.
  mesh.regionPoints = static_cast<int>(points.size());
  // Borders: each missing straight side, and each slanted one whose two straight neighbours are both there or both
  // missing (a slanted side beside one straight neighbour lets the strip run on).
  std::vector<Border> borders;
  for (int i = 0; i < std::ssize(cells); ++i) {
    const Cell& cell = cells[i];
    for (const Side side : kAllSides) {
      if (cell.near.contains(side)) continue;
      // For a slanted side, a missing straight neighbour means a convex corner. The test below
      // ensures that both neighbours agree, so looking at one is enough.
      const bool outer = !cell.near.contains(RotateSide(side, 1));
      // For cells (0, 0) and (1, 0), the TopRight of the first has Right but not Top: no corner is
      // made and the strips above both cells meet.
      if (!IsStraight(side) && cell.near.contains(RotateSide(side, 1)) != cell.near.contains(RotateSide(side, -1))) {
        continue;
      }
      borders.push_back({.cell = i, .side = side, .outer = outer, .sortID = cell.face.sortID});
    }
  }
  // With no offset a diagonal contact gets inner corners in the two empty cells beside it.
  if (!isOffset) {
    for (const Cell& cell : cells) {
      // The contact is again taken from its lower cell. For TopRight the TopLeft piece lies in the
      // empty cell above, and the BottomRight piece in the empty cell to the right.
      const auto contact = [&](Side diagonal, Side a, Side b, uint32_t corner, Side sideA, Side sideB) {
        if (!cell.near.contains(diagonal) || cell.near.contains(a) || cell.near.contains(b)) return;
        borders.push_back({.side = sideA, .outer = false, .sortID = cell.face.sortID, .point = corner});
        borders.push_back({.side = sideB, .outer = false, .sortID = cell.face.sortID, .point = corner});
      };
      contact(Side::TopRight, Side::Right, Side::Top, cell.face.tr, Side::TopLeft, Side::BottomRight);
      contact(Side::TopLeft, Side::Left, Side::Top, cell.face.tl, Side::TopRight, Side::BottomLeft);
    }
  }
  // The outline pulled inward.
  for (const Side side : kStraightSides) {
    // A set, because neighbouring borders share welded points, which must move once for each side.
    // A corner point is moved by both of its sides, once along each axis.
    std::set<uint32_t> moved;
    for (const Border& border : borders) {
      if (border.side != side || border.cell < 0) continue;
      const auto [a, b] = Edge(cells[border.cell].face, side);
      moved.insert(a), moved.insert(b);
    }
    for (const uint32_t p : moved) {
      if (side == Side::Right) points[p].x -= s * art.offsetRight;
      if (side == Side::Top) points[p].y -= s * art.offsetTop;
      if (side == Side::Left) points[p].x += s * art.offsetLeft;
      if (side == Side::Bottom) points[p].y += s * art.offsetBottom;
    }
  }
  std::vector<Face> faces;
  for (const Cell& cell : cells) faces.push_back(cell.face);
  mesh.cellFaces = static_cast<int>(faces.size());
  // Runs parallel to the points: the region's get their mark here, and `piece` adds one entry with
  // each point.
  std::vector<Vec2> uv2(points.size(), Vec2(-1, 0));
  // A piece of its own four points: bl, br, tl, tr, with the rectangle's corners.
  const auto piece = [&](Vec2 bl, Vec2 tr, const UvRect& rect, int sortID) {
    Face face{.sortID = sortID};
    const auto add = [&](Vec2 p, Vec2 uv) {
      points.push_back(p);
      uv2.push_back(uv);
      return static_cast<uint32_t>(points.size() - 1);
    };
    face.bl = add(bl, {rect.xMin, rect.yMin});
    face.br = add({tr.x, bl.y}, {rect.xMax, rect.yMin});
    face.tl = add({bl.x, tr.y}, {rect.xMin, rect.yMax});
    face.tr = add(tr, {rect.xMax, rect.yMax});
    faces.push_back(face);
    return faces.size() - 1;
  };
  const auto size = [&](Side side) {
    switch (side) {
      case Side::Right: return art.sizeRight;
      case Side::Top: return art.sizeTop;
      case Side::Left: return art.sizeLeft;
      case Side::Bottom: return art.sizeBottom;
      default: return 0.f;
    }
  };
  for (const Side d : kSlantedSides) {
    const Int2 step = ToInt2(d);
    // As wide and as high as the strips it joins, so the corner fills the square between them. If
    // either has no thickness, there is no corner.
    const float w = s * size(step.x > 0 ? Side::Right : Side::Left),
                h = s * size(step.y > 0 ? Side::Top : Side::Bottom);
    if (w == 0 || h == 0) continue;
    for (const Border& border : borders) {
      if (border.side != d) continue;
      const Vec2 p = points[border.cell >= 0 ? Corner(cells[border.cell].face, d) : border.point];
      // The piece grows outward from the corner point: from (1, 1) with w and h of 0.5, a TopRight
      // piece covers 1 to 1.5 on both axes.
      const Vec2 center = p + Vec2(w / 2 * step.x, h / 2 * step.y);
      piece(center - Vec2(w, h) / 2.f, center + Vec2(w, h) / 2.f, CornerRect(art, d, border.outer), border.sortID);
      ++mesh.cornerPieces;
      mesh.innerCorners += !border.outer;
    }
  }
  for (const Side d : kStraightSides) {
    for (const Border& border : borders) {
      if (border.side != d || border.cell < 0) continue;
      const Cell& cell = cells[border.cell];
      const auto [ea, eb] = Edge(cell.face, d);
      const Vec2 a = points[ea], b = points[eb];
      const Int2 out = ToInt2(d);
      const float thickness = s * size(d);
      const bool isUpright = d == Side::Right || d == Side::Left;
      const Vec2 extent = isUpright ? Vec2(thickness, std::abs(b.y - a.y)) : Vec2(std::abs(b.x - a.x), thickness);
      const Vec2 center = (a + b) / 2.f + Vec2(out.x, out.y) * (thickness / 2);
      // The reference holds only until the next call of `piece`, which may reallocate the faces.
      Face& face = faces[piece(center - extent / 2.f, center + extent / 2.f, BorderRect(art, d), border.sortID)];
      ++mesh.straightPieces;
      // A diagonal neighbour beyond an end: that end is pulled in, out of the corner's way.
      for (const int k : {-1, 1}) {
        if (!cell.near.contains(RotateSide(d, k))) continue;
        // Two steps round from the strip's side is the side its end faces. A Right strip from y 0
        // to 1 with a TopRight neighbour meets an inner corner hanging down by sizeBottom, so at
        // 0.2 its top drops to 0.8. The atlas coordinates stay, so the art is squeezed, not cut.
        switch (RotateSide(d, 2 * k)) {
          case Side::Right: points[face.br].x -= s * art.sizeLeft, points[face.tr].x -= s * art.sizeLeft; break;
          case Side::Top: points[face.tl].y -= s * art.sizeBottom, points[face.tr].y -= s * art.sizeBottom; break;
          case Side::Left: points[face.bl].x += s * art.sizeRight, points[face.tl].x += s * art.sizeRight; break;
          default: points[face.bl].y += s * art.sizeTop, points[face.br].y += s * art.sizeTop; break;
        }
      }
    }
  }
  // Stable, so faces of one cell keep the order in which they were added: the cell, its corners,
  // then its strips.
  std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.sortID < b.sortID; });
  for (const Face& f : faces) mesh.triangles.insert(mesh.triangles.end(), {f.br, f.bl, f.tl, f.tl, f.tr, f.br});
  // Computed last, from the final positions, so pulled-in points and shortened strips get
  // coordinates that match.
  for (const Vec2& p : points) mesh.uv1.push_back(p / s);
  mesh.uv2 = std::move(uv2);
  return mesh;
}

// Bars are 1.1 cells long, so consecutive ones overlap by 0.1 at their joint; the caps, at 0.36,
// are wider than the bars' 0.24.
BorderArt BorderArt::Walls() {
  const auto tile = [](int column) { return UvRect{column / 3.f, 0, (column + 1) / 3.f, 1}; };
  return {.vBorderOffset = Vec2(0),
          .vBorderScale = Vec2(0.24f, 1.1f),
          .hBorderOffset = Vec2(0),
          .hBorderScale = Vec2(1.1f, 0.24f),
          .cornerOffset = Vec2(0),
          .cornerScale = Vec2(0.36f),
          .corners = true,
          .vB = tile(0),
          .hB = tile(1),
          .cR = tile(2)};
}

BorderMesh BuildBorder(const std::vector<Int2>& verticalBorders, const std::vector<Int2>& horizontalBorders,
                       const BorderArt& art, float cellSize) {
  BorderMesh mesh;
  const auto quad = [&](Vec2 center, Vec2 size, const UvRect& r) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    const Vec2 half = size / 2.f;
    // bl, br, tl, tr; v is flipped
    mesh.positions.insert(mesh.positions.end(), {center - half, center + Vec2(half.x, -half.y),
                                                 center + Vec2(-half.x, half.y), center + half});
    // With v flipped, the bottom points take 1 - yMax and the top ones 1 - yMin.
    mesh.uv1.insert(mesh.uv1.end(), {Vec2(r.xMin, 1 - r.yMax), Vec2(r.xMax, 1 - r.yMax), Vec2(r.xMin, 1 - r.yMin),
                                     Vec2(r.xMax, 1 - r.yMin)});
    // (br, bl, tl) and (tl, tr, br)
    mesh.triangles.insert(mesh.triangles.end(), {first + 1, first, first + 2, first + 2, first + 3, first + 1});
  };
  // A zero in either component switches that kind of quad off.
  const auto isSet = [](Vec2 v) { return v.x != 0 && v.y != 0; };
  const auto point = [](Int2 p) { return Vec2(static_cast<float>(p.x), static_cast<float>(p.y)); };
  if (isSet(art.vBorderScale)) {
    for (const Int2 v : verticalBorders) {
      // Wall (2, 3) at cell size 1 and the Walls art is centred on (2, 3.5) and covers x 1.88 to
      // 2.12, y 2.95 to 4.05.
      quad((point(v) + Vec2(0, 0.5f) + art.vBorderOffset) * cellSize, art.vBorderScale * cellSize, art.vB);
      ++mesh.walls;
    }
  }
  if (isSet(art.hBorderScale)) {
    for (const Int2 h : horizontalBorders) {
      quad((point(h) + Vec2(0.5f, 0) + art.hBorderOffset) * cellSize, art.hBorderScale * cellSize, art.hB);
      ++mesh.walls;
    }
  }
  if (art.corners && isSet(art.cornerScale)) {
    const auto has = [](const std::vector<Int2>& list, Int2 p) { return std::ranges::find(list, p) != list.end(); };
    std::vector<Int2> caps;
    // A point where a lying and an upright run both end gets one cap, not two.
    const auto cap = [&](Int2 p) {
      if (!has(caps, p)) caps.push_back(p);
    };
    for (const Int2 h : horizontalBorders) {
      // A wall starts at its own point and ends one cell on, so lying walls (1, 2) and (2, 2) get
      // caps at (1, 2) and (3, 2) and none at the joint (2, 2).
      if (!has(horizontalBorders, h - Int2(1, 0))) cap(h);
      if (!has(horizontalBorders, h + Int2(1, 0))) cap(h + Int2(1, 0));
    }
    for (const Int2 v : verticalBorders) {
      if (!has(verticalBorders, v - Int2(0, 1))) cap(v);
      if (!has(verticalBorders, v + Int2(0, 1))) cap(v + Int2(0, 1));
    }
    for (const Int2 c : caps) quad((point(c) + art.cornerOffset) * cellSize, art.cornerScale * cellSize, art.cR);
    mesh.caps = static_cast<int>(caps.size());
  }
  return mesh;
}

}  // namespace match3
