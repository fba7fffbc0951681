/*
 * Splits an outline into convex pieces with a limited number of corners. The outline is first rid
 * of straight corners and checked for crossings, then cut into triangles, which are merged
 * greedily while the result stays convex. Points that are not finite, fewer than three remaining
 * corners or a crossing yield an empty list.
 */
#include "engine/physics2d/convex_pieces.hpp"

#include <algorithm>
#include <cmath>

#include "engine/mesh/outline.hpp"

namespace engine {
namespace {

// Compared with Turn, which is twice the area of the triangle a-b-c, so it also rejects slivers.
constexpr float kStraight = 1e-9f;

// Positive where a-b-c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

Vec2 Before(const Path2D& outline, size_t i) { return outline[(i + outline.size() - 1) % outline.size()]; }
Vec2 After(const Path2D& outline, size_t i) { return outline[(i + 1) % outline.size()]; }
float TurnAt(const Path2D& outline, size_t i) { return Turn(Before(outline, i), outline[i], After(outline, i)); }

void DropStraightCorners(Path2D& outline) {
  for (size_t i = 0; i < outline.size() && outline.size() >= 3;) {
    if (std::abs(TurnAt(outline, i)) > kStraight) {
      ++i;
    } else {
      outline.erase(outline.begin() + i);
      // Removing a corner changes the turn at both its neighbours, so the scan starts over.
      i = 0;
    }
  }
}

bool CrossesItself(const Path2D& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    for (size_t j = i + 2; j < outline.size(); ++j) {
      const Vec2 a = outline[i], b = After(outline, i), c = outline[j], d = After(outline, j);
      // The last side ends where the first begins: with four corners, side 3 ends at corner 0.
      // Such neighbours share a point without crossing.
      if (a == d) continue;
      if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
  }
  return false;
}

std::vector<Path2D> Triangles(const Path2D& outline) {
  const std::vector<uint32_t> corners = Outline::Triangulate(outline);
  std::vector<Path2D> triangles;
  for (size_t i = 0; i + 3 <= corners.size(); i += 3) {
    // The corners are taken in reverse, and only triangles that then turn left are kept. Absorb
    // relies on this common winding.
    Path2D triangle{outline[corners[i + 2]], outline[corners[i + 1]], outline[corners[i]]};
    if (TurnAt(triangle, 0) > kStraight) triangles.push_back(std::move(triangle));
  }
  return triangles;
}

// Joins `other` to `piece` when they share a side and the whole stays convex.
bool Absorb(Path2D& piece, const Path2D& other, size_t mostCorners) {
  for (size_t i = 0; i < piece.size(); ++i) {
    for (size_t j = 0; j < other.size(); ++j) {
      // With equal winding, two neighbours run along their shared side in opposite directions.
      if (piece[i] != After(other, j) || After(piece, i) != other[j]) continue;
      Path2D whole;
      // Each loop leaves out one end of the shared side, which the other supplies, so two
      // triangles give 2 + 2 = 4 corners.
      for (size_t k = 1; k < piece.size(); ++k) whole.push_back(piece[(i + k) % piece.size()]);
      for (size_t k = 1; k < other.size(); ++k) whole.push_back(other[(j + k) % other.size()]);
      DropStraightCorners(whole);
      if (whole.size() > mostCorners) return false;
      for (size_t k = 0; k < whole.size(); ++k) {
        if (TurnAt(whole, k) < 0) return false;
      }
      piece = std::move(whole);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Path2D> ConvexPieces(Path2D outline, size_t mostCorners) {
  if (!std::ranges::all_of(outline, [](Vec2 point) { return IsFinite(Vec3(point, 0)); })) return {};
  DropStraightCorners(outline);
  if (outline.size() < 3 || CrossesItself(outline)) return {};

  std::vector<Path2D> pieces = Triangles(outline);
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (!Absorb(pieces[i], pieces[j], mostCorners)) continue;
      pieces.erase(pieces.begin() + j);
      // The grown piece may now fit others that it refused before, so the search resumes at i + 1.
      j = i;
    }
  }
  return pieces;
}

}  // namespace engine
