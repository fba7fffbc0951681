/*
 * Builds a toy's geometry, meshes and picture from its design by calculation alone. LayOut comes
 * first: it makes the outline, turns it anticlockwise, picks the bubbles that fit and measures the
 * box. The mesh functions and the picture then work from that result and rely on it, the edge on
 * the outline's direction and the board on each bubble's whole cell lying inside. Positions become
 * texture coordinates through FrontTextureCoord and BackTextureCoord, so board, bubbles and paint
 * surface agree on where the picture lies.
 */
#include "toys/popit_slimeshop/popit/toy_maker.hpp"

#include <set>

#include "engine/mesh/outline.hpp"
#include "engine/render/mesh.hpp"

namespace PopIt {
namespace {

using G = ToyGeometry;

constexpr int kCurveCorners = 96;
constexpr int kHoleCorners = 24;  // a multiple of 8, so that the ring round a hole meets its cell's corners
constexpr int kDomeRings = 5;
constexpr int kDomeCorners = 20;

// Walks once round the circle, anticlockwise from the +x axis, and lets shape scale the radius at
// each angle. The shape must have the same value at 0 and at a full turn, or the outline gets a
// step where it closes.
std::vector<Vec2> Polar(float radius, Vec2 stretch, const std::function<float(float)>& shape) {
  std::vector<Vec2> points;
  for (int i = 0; i < kCurveCorners; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCurveCorners;
    points.push_back(Vec2(std::cos(angle), std::sin(angle)) * stretch * radius * shape(angle));
  }
  return points;
}

// The curve is 16 to either side and runs from -17 to about 12 in height, so adding 2.5 centres it
// and dividing by 16.5 brings it to about the radius. It starts in the notch and goes clockwise,
// which LayOut reverses.
std::vector<Vec2> Heart(float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < kCurveCorners; ++i) {
    const float t = glm::two_pi<float>() * static_cast<float>(i) / kCurveCorners;
    const float s = std::sin(t);
    const Vec2 p(16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    points.push_back((p + Vec2(0, 2.5f)) * (radius / 16.5f));
  }
  return points;
}

std::vector<Vec2> Turned(std::vector<Vec2> points, float degrees) {
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  // The braces build the new point from the old x and y before either is overwritten.
  for (Vec2& p : points) p = {p.x * c - p.y * s, p.x * s + p.y * c};
  return points;
}

std::vector<Vec2> ShapeOutline(const ToyDesign& design) {
  const Vec2 grid(design.columns * G::kPitch, design.rows * G::kPitch);
  // Half the longer side of the grid plus the rim: 6 by 6 gives 3.45. The factors below adjust
  // this for each shape, and LayOut drops the grid places that still don't fit.
  const float radius = std::max(grid.x, grid.y) / 2 + G::kRim;
  switch (design.shape) {
    case BoardShape::Square: return Outline::RoundedRect(grid + 2 * 0.3f, 0.7f, 6);
    case BoardShape::Round: return Outline::Circle(radius, kCurveCorners);
    case BoardShape::Heart: return Heart(radius * 1.08f);
    case BoardShape::Hexagon: return Outline::Rounded(Turned(Outline::Circle(radius * 1.06f, 6), 30), 0.8f, 6);
    case BoardShape::Flower:
      return Polar(radius * 1.04f, {1, 1}, [](float a) { return 0.9f + 0.1f * std::cos(6 * a); });
    case BoardShape::Star:
      return Outline::Rounded(Turned(Outline::Star(5, radius * 1.3f, radius * 0.78f), 90), 0.9f, 6);
    case BoardShape::Octagon: return Outline::Rounded(Turned(Outline::Circle(radius * 1.03f, 8), 22.5f), 0.6f, 5);
    case BoardShape::Egg:
      // The sine makes the top narrower (0.93) and the bottom wider (1.07), and the stretch
      // follows the grid's proportions: 4 by 6 is two thirds as wide as it is high.
      return Polar(radius, grid / std::max(grid.x, grid.y) * 1.04f, [](float a) { return 1.0f - 0.07f * std::sin(a); });
    case BoardShape::Cloud:
      // The absolute value gives seven bumps, and makes the ends meet: cos(3.5a) is 1 at the start
      // and -1 after a full turn.
      return Polar(radius, grid / std::max(grid.x, grid.y) * 1.08f,
                   [](float a) { return 0.9f + 0.1f * std::abs(std::cos(3.5f * a)); });
    case BoardShape::Diamond: return Outline::Rounded(Outline::Circle(radius * 1.3f, 4), 1.0f, 6);
  }
  return {};
}

// Measures to the nearest point of each side, with t clamped so that it stays between the side's
// ends. The result has no sign, so only Contains can tell inside from outside. The 1e-9 prevents a
// division by zero where two corners coincide.
float DistanceToEdge(const std::vector<Vec2>& polygon, Vec2 point) {
  float nearest = INFINITY;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float t = Clamp01(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-9f));
    nearest = std::min(nearest, glm::length(a + t * (b - a) - point));
  }
  return nearest;
}

// The profile of a dome, 1 at its top and 0 at its rim, and its slope.
float Dome(float along) { return std::pow(std::max(1 - along * along, 0.0f), 0.65f); }
// Taken from the difference of two nearby heights. The true slope grows without bound at the rim,
// so it is read no farther out than 0.96, which keeps the normals finite.
float DomeSlope(float along) {
  const float at = std::min(along, 0.96f);
  return (Dome(at + 0.01f) - Dome(at - 0.01f)) / 0.02f;
}

// Stretches a direction until its larger part is half a pitch, which puts it on the border of the
// square cell: (1, 0) gives (0.5, 0), and a 45 degree direction gives the corner (0.5, 0.5).
Vec2 CellCorner(Vec2 direction) {
  return direction * (0.5f * G::kPitch / std::max(std::abs(direction.x), std::abs(direction.y)));
}

// Triangulates a flat polygon at the front (z = -0.15) or the back (z = 0.15). The back swaps two
// corners of each triangle, so that it is wound the other way and faces away from the front.
void AddFace(Mesh& mesh, const ToyGeometry& toy, const std::vector<Vec2>& polygon, bool isBack) {
  const auto triangles = Outline::Triangulate(polygon);
  const float z = isBack ? G::kThickness / 2 : -G::kThickness / 2;
  std::vector<uint32_t> corners;
  for (const Vec2& p : polygon) {
    corners.push_back(
        mesh.AddVertex({p, z}, {0, 0, isBack ? 1 : -1}, isBack ? BackTextureCoord(toy, p) : FrontTextureCoord(toy, p)));
  }
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t a = corners[triangles[i]], b = corners[triangles[i + 1]], c = corners[triangles[i + 2]];
    if (isBack) {
      mesh.AddTriangle(a, c, b);
    } else {
      mesh.AddTriangle(a, b, c);
    }
  }
}

// Fills the cell that BoardMesh leaves out for a bubble: the area between the round hole and the
// cell's square border. Inner and outer corners are paired by angle and joined by two triangles
// per step. The ring isn't clipped to the outline, hence the room that LayOut demands round each
// bubble.
void AddHoleRing(Mesh& mesh, const ToyGeometry& toy, Vec2 centre, bool isBack) {
  const float z = isBack ? G::kThickness / 2 : -G::kThickness / 2;
  const auto uv = [&](Vec2 p) { return isBack ? BackTextureCoord(toy, p) : FrontTextureCoord(toy, p); };
  const Vec3 normal{0, 0, isBack ? 1 : -1};
  std::vector<uint32_t> outer, inner;
  for (int k = 0; k < kHoleCorners; ++k) {
    const float angle = glm::two_pi<float>() * static_cast<float>(k) / kHoleCorners;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 o = centre + CellCorner(direction), i = centre + direction * G::kBubbleRadius;
    outer.push_back(mesh.AddVertex({o, z}, normal, uv(o)));
    inner.push_back(mesh.AddVertex({i, z}, normal, uv(i)));
  }
  for (int k = 0; k < kHoleCorners; ++k) {
    const int n = (k + 1) % kHoleCorners;
    if (isBack) {
      mesh.AddTriangle(outer[k], inner[n], inner[k]);
      mesh.AddTriangle(outer[k], outer[n], inner[n]);
    } else {
      mesh.AddTriangle(outer[k], inner[k], inner[n]);
      mesh.AddTriangle(outer[k], inner[n], outer[n]);
    }
  }
}

// Joins the front and back rims of a hole, with normals pointing at its centre. Both rims take the
// front coordinate, so a quad doesn't stretch from one half of the picture to the other.
void AddHoleWall(Mesh& mesh, const ToyGeometry& toy, Vec2 centre) {
  std::vector<uint32_t> front, back;
  for (int k = 0; k < kHoleCorners; ++k) {
    const float angle = glm::two_pi<float>() * static_cast<float>(k) / kHoleCorners;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 p = centre + direction * G::kBubbleRadius;
    front.push_back(mesh.AddVertex({p, -G::kThickness / 2}, {-direction, 0}, FrontTextureCoord(toy, p)));
    back.push_back(mesh.AddVertex({p, G::kThickness / 2}, {-direction, 0}, FrontTextureCoord(toy, p)));
  }
  for (int k = 0; k < kHoleCorners; ++k) {
    const int n = (k + 1) % kHoleCorners;
    mesh.AddQuad(front[k], front[n], back[n], back[k]);
  }
}

void AddEdge(Mesh& mesh, const ToyGeometry& toy) {
  const auto& outline = toy.outline;
  const size_t count = outline.size();
  std::vector<uint32_t> front, back;
  for (size_t i = 0; i < count; ++i) {
    // The direction from the previous corner to the next stands for the tangent here. Its
    // right-hand side is outward only on an anticlockwise outline: going up the right side, (0, 1)
    // gives (1, 0).
    const Vec2 along = outline[(i + 1) % count] - outline[(i + count - 1) % count];
    const Vec3 outward = glm::normalize(Vec3(along.y, -along.x, 0));
    front.push_back(mesh.AddVertex({outline[i], -G::kThickness / 2}, outward, FrontTextureCoord(toy, outline[i])));
    back.push_back(mesh.AddVertex({outline[i], G::kThickness / 2}, outward, BackTextureCoord(toy, outline[i])));
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t n = (i + 1) % count;
    mesh.AddQuad(front[i], back[i], back[n], front[n]);
  }
}

}  // namespace

// Counts the sides crossed by a ray going right from the point; an odd count means inside.
// Comparing with > at both ends counts a corner at the ray's height once, and skips level sides,
// whose division would be by zero.
bool Contains(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Cuts with one side of the box after another: low x, high x, low y, high y. Each pass works on
// what the previous one kept, and points on the box's edge count as inside.
std::vector<Vec2> ClipToBox(const std::vector<Vec2>& polygon, Vec2 low, Vec2 high) {
  std::vector<Vec2> result = polygon;
  for (int side = 0; side < 4; ++side) {
    const int axis = side / 2;
    const bool keepsBelow = side % 2 == 1;
    const float edge = keepsBelow ? high[axis] : low[axis];
    const auto inside = [&](Vec2 p) { return keepsBelow ? p[axis] <= edge : p[axis] >= edge; };
    std::vector<Vec2> kept;
    for (size_t i = 0; i < result.size(); ++i) {
      const Vec2 a = result[i], b = result[(i + 1) % result.size()];
      if (inside(a)) kept.push_back(a);
      // A side that changes from in to out adds its crossing point. With the edge at 0, a at -1
      // and b at 3, that is a quarter of the way along. The ends differ on this axis, so the
      // divisor isn't zero.
      if (inside(a) != inside(b)) kept.push_back(a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])));
    }
    result = std::move(kept);
    if (result.empty()) break;
  }
  return result;
}

ToyGeometry LayOut(const ToyDesign& design) {
  ToyGeometry toy;
  toy.outline = ShapeOutline(design);
  // AddEdge takes its outward side from this direction.
  if (Outline::SignedArea(toy.outline) < 0) std::ranges::reverse(toy.outline);
  // Half the cell's diagonal plus a margin, about 0.757. A centre this far from every side has its
  // whole square inside.
  const float fit = 0.5f * G::kPitch * std::sqrt(2.0f) + 0.05f;  // the bubble's whole cell lies on the board
  for (int row = 0; row < design.rows; ++row) {
    for (int column = 0; column < design.columns; ++column) {
      // Centres the grid on the origin: six columns run from -2.5 to 2.5, five from -2 to 2.
      const Vec2 centre((column - (design.columns - 1) / 2.0f) * G::kPitch,
                        (row - (design.rows - 1) / 2.0f) * G::kPitch);
      if (Contains(toy.outline, centre) && DistanceToEdge(toy.outline, centre) >= fit) toy.bubbles.push_back(centre);
    }
  }
  // Starts from a real corner rather than from zero, so the box is right wherever the outline
  // lies.
  toy.low = toy.high = toy.outline.front();
  for (const Vec2& p : toy.outline) {
    toy.low = glm::min(toy.low, p);
    toy.high = glm::max(toy.high, p);
  }
  return toy;
}

Vec2 FrontTextureCoord(const ToyGeometry& toy, Vec2 point) {
  const Vec2 share = (point - toy.low) / (toy.high - toy.low);
  return {0.5f * share.x, share.y};
}

// A quarter of the way across the board is 0.125 on the front and 0.875 on the back.
Vec2 BackTextureCoord(const ToyGeometry& toy, Vec2 point) {
  const Vec2 share = (point - toy.low) / (toy.high - toy.low);
  return {0.5f + 0.5f * (1 - share.x), share.y};
}

MeshPtr BoardMesh(const ToyGeometry& toy) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "board";
  std::set<std::pair<int, int>> holes;
  const auto cellOf = [](Vec2 p) {
    return std::pair{static_cast<int>(std::floor(p.x / G::kPitch + 0.5f)),
                     static_cast<int>(std::floor(p.y / G::kPitch + 0.5f))};
  };
  // The grid of cells is that of the bubbles: with an even count their centres lie on half steps.
  Vec2 offset{0, 0};
  // With six columns the first centre is at -2.5, which rounds to cell -2 and leaves an offset of
  // -0.5. Bubbles lie whole pitches apart, so this one offset puts them all at the middle of their
  // cells, where small rounding errors can't move them into a neighbour.
  if (!toy.bubbles.empty())
    offset = toy.bubbles.front() - glm::floor(toy.bubbles.front() / G::kPitch + 0.5f) * G::kPitch;
  for (const Vec2& centre : toy.bubbles) holes.insert(cellOf(centre - offset));
  const auto first = cellOf(toy.low - offset), last = cellOf(toy.high - offset);
  for (int y = first.second; y <= last.second; ++y) {
    for (int x = first.first; x <= last.first; ++x) {
      const Vec2 centre = Vec2(x, y) * G::kPitch + offset;
      if (holes.contains({x, y})) continue;
      const auto piece = ClipToBox(toy.outline, centre - G::kPitch / 2, centre + G::kPitch / 2);
      // Cells of the box that miss the outline come back empty, and those that barely touch it as
      // slivers; neither is worth triangulating.
      if (piece.size() < 3 || std::abs(Outline::SignedArea(piece)) < 1e-5f) continue;
      for (const bool isBack : {false, true}) AddFace(*mesh, toy, piece, isBack);
    }
  }
  for (const Vec2& centre : toy.bubbles) {
    for (const bool isBack : {false, true}) AddHoleRing(*mesh, toy, centre, isBack);
    AddHoleWall(*mesh, toy, centre);
  }
  AddEdge(*mesh, toy);
  return mesh;
}

// Uses the board's own outline and texture coordinates, so a point here has the same place on the
// picture as the visible board, and the holes are closed.
MeshPtr PaintSurface(const ToyGeometry& toy) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "paint surface";
  for (const bool isBack : {false, true}) AddFace(*mesh, toy, toy.outline, isBack);
  return mesh;
}

MeshPtr BubbleMesh(const ToyGeometry& toy, Vec2 centre) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "bubble";
  Mesh::BlendShape through{.name = "press", .positions = {}, .normals = {}};
  const auto add = [&](Vec2 direction, float along) {
    // The slope is turned positive and scaled to the dome's real size, so the normals lean
    // outward, more so towards the rim.
    const float height = G::kDomeHeight * Dome(along), slope = -DomeSlope(along) * G::kDomeHeight / G::kBubbleRadius;
    const Vec2 flat = direction * (along * G::kBubbleRadius);
    const Vec3 front{flat, -G::kThickness / 2 - height}, back{flat, G::kThickness / 2 + height};
    const Vec3 frontNormal = glm::normalize(Vec3(direction * slope, -1));
    const Vec3 backNormal = glm::normalize(Vec3(direction * slope, 1));
    // The blend shape holds differences from the front pose: 0.82 in z at the top, 0.3 at the rim.
    // They match the vertices by index, so each vertex must be added through this lambda.
    through.positions.push_back(back - front);
    through.normals.push_back(backNormal - frontNormal);
    // The position is relative to the bubble, but the texture coordinate needs the place on the
    // board, hence the centre.
    return mesh->AddVertex(front, frontNormal, FrontTextureCoord(toy, centre + flat));
  };
  const uint32_t top = add({1, 0}, 0);
  std::vector<uint32_t> previous;
  for (int ring = 1; ring <= kDomeRings; ++ring) {
    const float along = static_cast<float>(ring) / kDomeRings;
    std::vector<uint32_t> current;
    for (int k = 0; k < kDomeCorners; ++k) {
      const float angle = glm::two_pi<float>() * static_cast<float>(k) / kDomeCorners;
      current.push_back(add({std::cos(angle), std::sin(angle)}, along));
    }
    for (int k = 0; k < kDomeCorners; ++k) {
      const int n = (k + 1) % kDomeCorners;
      // The first ring has no ring inside it, so it closes as a fan on the single top vertex.
      if (previous.empty()) {
        mesh->AddTriangle(top, current[n], current[k]);
      } else {
        mesh->AddQuad(previous[k], previous[n], current[n], current[k]);
      }
    }
    previous = std::move(current);
  }
  mesh->blendShapes.push_back(std::move(through));
  return mesh;
}

Image ToyPicture(const ToyGeometry& toy, const ToyDesign& design, int width) {
  const Vec2 size = toy.high - toy.low;
  // Half the width covers the board once, so the height is set for square pixels: at 512, a board
  // twice as wide as high gets 128 rows.
  const int height = std::max(8, static_cast<int>(std::lround(width / 2.0f * size.y / size.x)));
  Image picture(width, height, Color32{255, 255, 255});
  const int rows = std::max(design.rows, 1);
  // The height of the bottom row's bubble centres, from which the bands are counted.
  const float bottom = -(rows - 1) / 2.0f * G::kPitch;
  for (int y = 0; y < height; ++y) {
    const float boardY = toy.low.y + (y + 0.5f) / height * size.y;
    Color color = design.colors.empty() ? Color{1, 0.5f, 0.7f, 1} : design.colors.front();
    if (design.colors.size() > 1) {
      // Bands as wide as a row of bubbles, with a soft seam between two colours.
      const float band = Clamp((boardY - bottom) / G::kPitch + 0.5f, 0.0f, rows - 0.001f);
      // Shares the rows out among the colours: with six rows and three colours, rows 0 and 1 take
      // the first, 2 and 3 the second, 4 and 5 the third. The clamp above keeps the row below
      // rows, and so the index within the list.
      const auto colorOf = [&](int row) { return design.colors[row * design.colors.size() / rows]; };
      const int row = static_cast<int>(band);
      const float within = band - row;
      color = colorOf(row);
      // The mix reaches one half exactly at the seam, from either side, so the two bands meet
      // without a step.
      if (within > 0.9f && row + 1 < rows) color = Lerp(color, colorOf(row + 1), (within - 0.9f) / 0.2f);
      if (within < 0.1f && row > 0) color = Lerp(color, colorOf(row - 1), (0.1f - within) / 0.2f);
    }
    // A little lighter at the top, as moulded silicone catches the room's light.
    const float lift = 0.06f * (boardY - toy.low.y) / size.y;
    const Color32 pixel = Color32(Lerp(color, Color{1, 1, 1, 1}, lift));
    // A line has one colour all the way across, so both halves agree without any mirroring.
    for (int x = 0; x < width; ++x) picture.Set(x, y, pixel);
  }
  return picture;
}

}  // namespace PopIt
