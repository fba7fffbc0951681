#include "toys/ice_stretch_fluid/ice/looks/ice_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"

namespace RuzEroded::Views {
namespace {

constexpr Vec2 kToLight{-0.586f, 0.81f};  // as the slime's

// What the shader draws at a vertex. Whiteness 0 is bare ice, 1 is frost, and below 0 is shade.
struct Ink {
  float whiteness = 0;
  float picture = 0;  // how much of the frost picture is added to the whiteness
  float density = 1;  // 0: as clear as the material's bare ice
  float alpha = 1;
};

// One line of a strip that follows an edge.
struct Contour {
  float outwards, height;
  Ink lit, unlit;  // where the edge faces the light, and where it faces away
};

constexpr Contour kPlateShadow[] = {{0, -0.2f, {-1.1f, 0, 1, 0.3f}, {-1.1f, 0, 1, 0.62f}},
                                    {0.12f, -0.3f, {-1.1f, 0, 1, 0.08f}, {-1.1f, 0, 1, 0.36f}},
                                    {0.34f, -0.4f, {-1.1f, 0, 1, 0}, {-1.1f, 0, 1, 0}}};
constexpr Contour kPieceShadow[] = {{0, -0.2f, {-1.1f, 0, 1, 0.15f}, {-1.1f, 0, 1, 0.45f}},
                                    {0.1f, -0.3f, {-1.1f, 0, 1, 0}, {-1.1f, 0, 1, 0}}};
constexpr Contour kPlateLip[] = {{0.012f, 0, {1.2f, 0, 1, 0}, {1.2f, 0, 1, 0}},
                                 {-0.004f, 0, {1.3f, 0, 1, 1}, {1.2f, 0, 1, 0.9f}},
                                 {-0.028f, 0, {1.1f, 0, 1, 0.55f}, {0.9f, 0, 1, 0.4f}},
                                 {-0.14f, 0, {1, 0, 1, 0}, {1, 0, 1, 0}}};
constexpr Contour kPieceLip[] = {{0.012f, 0, {1.2f, 0, 1, 0}, {1.2f, 0, 1, 0}},
                                 {-0.002f, 0, {1.3f, 0, 1, 1}, {1.1f, 0, 1, 0.75f}},
                                 {-0.03f, 0, {1.1f, 0, 1, 0}, {1, 0, 1, 0}}};

struct Edge {
  Vec2 from, to;  // the ice lies to its left
};

Vec2 Flat(Vec3 position) { return {position.x, position.z}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Zigzag(float turns) { return std::abs(turns - std::floor(turns) - 0.5f) * 4 - 1; }

// Moves each point by up to a third of a cell, the same way in every mesh, so that what fitted together still does.
Vec2 Ragged(Vec2 p) {
  const Vec2 broad{Zigzag(0.31f * p.x + 0.83f * p.y), Zigzag(0.77f * p.x - 0.37f * p.y + 0.3f)};
  const Vec2 fine{Zigzag(1.71f * p.y - 0.59f * p.x + 0.6f), Zigzag(1.57f * p.x + 0.67f * p.y)};
  return p + 0.06f * broad + 0.032f * fine;
}

// The same for points that differ only by rounding.
uint32_t KeyOf(Vec2 point) {
  const glm::uvec2 steps = (point + kPlateSize) * 1024.f + 0.5f;
  return steps.x << 16 | steps.y;
}

// Adds vertices and triangles to a mesh.
class Pen {
 public:
  Pen(Mesh& mesh, bool isLoose)
      : positions(mesh.EditPositions()),
        notes(mesh.EditColors()),
        inks(mesh.EditExtras()),
        triangles(mesh.EditTriangles()),
        isLoose(isLoose) {}

  uint32_t Vertex(Vec2 at, float height, const Ink& ink, float shownAt = -1) {
    positions.emplace_back(at.x, height, at.y);
    notes.push_back({isLoose ? 1.f : 0.f, shownAt, 0, 0});
    inks.emplace_back(ink.whiteness, ink.picture, ink.density, ink.alpha);
    return positions.size() - 1;
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { triangles.insert(triangles.end(), {a, b, c}); }
  // Joins the last `across` vertices to the `across` before them.
  void JoinRows(uint32_t across) {
    for (uint32_t i = positions.size() - across + 1; i < positions.size(); ++i) {
      Triangle(i - 1, i, i - across);
      Triangle(i - 1, i - across, i - across - 1);
    }
  }

 private:
  std::vector<Vec3>& positions;
  std::vector<Color>& notes;
  std::vector<Vec4>& inks;
  Mesh::Indices& triangles;
  bool isLoose;
};

Ink Between(const Ink& from, const Ink& to, float t) {
  return {Lerp(from.whiteness, to.whiteness, t), from.picture, from.density, Lerp(from.alpha, to.alpha, t)};
}

class SlabDresser {
 public:
  SlabDresser(const Mesh& slab, bool isLoose, Mesh& dressed) : slab(slab), isLoose(isLoose), pen(dressed, isLoose) {
    const Mesh::Indices& corners = slab.Triangles();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Triangle triangle{corners[i], corners[i + 1], corners[i + 2]};
      const bool isTop =
          std::ranges::all_of(triangle, [&](uint32_t corner) { return slab.Positions()[corner].y == 0; });
      (isTop ? tops : skirts).push_back(triangle);
    }
    FindOpenEdges();
  }

  // From the bottom up, since nothing is sorted by depth.
  void Dress() {
    AddStrips(isLoose ? std::span<const Contour>(kPieceShadow) : kPlateShadow);
    AddSkirts();
    AddTops();
    AddStrips(isLoose ? std::span<const Contour>(kPieceLip) : kPlateLip);
  }

 private:
  using Triangle = std::array<uint32_t, 3>;

  Vec2 PointOf(uint32_t corner) const { return Flat(slab.Positions()[corner]); }

  void FindOpenEdges() {
    std::vector<std::pair<uint64_t, Edge>> all;
    all.reserve(tops.size() * 3);
    for (const Triangle& triangle : tops) {
      std::array points{PointOf(triangle[0]), PointOf(triangle[1]), PointOf(triangle[2])};
      if (Cross(points[1] - points[0], points[2] - points[0]) < 0) std::swap(points[1], points[2]);
      for (int i = 0; i < 3; ++i) {
        const Edge edge{points[i], points[(i + 1) % 3]};
        const uint64_t a = KeyOf(edge.from), b = KeyOf(edge.to);
        all.emplace_back(std::min(a, b) << 32 | std::max(a, b), edge);
      }
    }
    std::ranges::sort(all, {}, &std::pair<uint64_t, Edge>::first);
    for (size_t i = 0; i < all.size(); ++i) {
      const auto& [key, edge] = all[i];
      if ((i > 0 && all[i - 1].first == key) || (i + 1 < all.size() && all[i + 1].first == key)) continue;
      openEdges.push_back(edge);
      const Vec2 along = Normalized(Ragged(edge.to) - Ragged(edge.from));
      for (const Vec2& end : {edge.from, edge.to}) outwards[KeyOf(end)] += Vec2(along.y, -along.x);
    }
  }

  void AddStrips(std::span<const Contour> contours) {
    for (const Edge& edge : openEdges) {
      for (const Vec2& end : {edge.from, edge.to}) {
        const Vec2 out = Normalized(outwards[KeyOf(end)]), at = Ragged(end);
        const float shade = 0.5f - 0.5f * glm::dot(out, kToLight);
        for (const Contour& line : contours) {
          pen.Vertex(at + out * line.outwards, line.height, Between(line.lit, line.unlit, shade));
        }
      }
      pen.JoinRows(contours.size());
    }
  }

  // Clear ice, each face of which catches the light in its own way.
  void AddSkirts() {
    for (const Triangle& triangle : skirts) {
      const Vec3 normal = slab.Normals()[triangle[0]];
      const float light = glm::dot(Normalized(Flat(normal)) * Sign(normal.y), kToLight);
      const Vec2 first = PointOf(triangle[0]);
      const float whiteness = 0.3f + 0.4f * light + 0.22f * Zigzag(7.3f * first.x + 5.1f * first.y);
      AddTriangle(triangle, [&](Vec3 at) {
        return at.y == 0 ? Ink{whiteness - 0.15f, 0, 1, 0.92f} : Ink{whiteness + 0.3f, 0, 1, 0.7f};
      });
    }
  }

  void AddTops() {
    if (!isLoose) {
      for (const Triangle& triangle : tops) AddTriangle(triangle, [](Vec3) { return Ink{0, 1, 0, 1}; });
      return;
    }
    // A loose piece lies askew, so a gleam runs across it.
    const Bounds box = slab.GetBounds();
    const Vec2 middle = Flat(box.Center());
    const Vec2 slope = Rotated(kToLight, 70 * Zigzag(9.7f * middle.x + 13.1f * middle.y)) / Length(Flat(box.Size()));
    for (const Triangle& triangle : tops) {
      AddTriangle(triangle, [&](Vec3 at) {
        return Ink{0.36f + 0.9f * glm::dot(Flat(at) - middle, slope), 0.65f, 0.35f, 1};
      });
    }
  }

  template <class InkAt>
  void AddTriangle(const Triangle& triangle, InkAt inkAt) {
    Triangle added;
    for (int i = 0; i < 3; ++i) {
      const Vec3 at = slab.Positions()[triangle[i]];
      added[i] = pen.Vertex(Ragged(Flat(at)), at.y, inkAt(at));
    }
    pen.Triangle(added[0], added[1], added[2]);
  }

  const Mesh& slab;
  bool isLoose;
  Pen pen;
  std::vector<Triangle> tops, skirts;
  std::vector<Edge> openEdges;
  std::unordered_map<uint32_t, Vec2> outwards;  // at the ends of the open edges
};

}  // namespace

void DressSlab(const Mesh& slab, bool isLoose, Mesh& dressed) {
  dressed.Clear();
  SlabDresser(slab, isLoose, dressed).Dress();
}

// A bright line with a dark one beside it; on its other side the split goes down into the ice as a pale sheet.
void AddHairline(Mesh& mesh, std::span<const HairlinePoint> points) {
  if (points.size() < 2) return;
  Pen pen(mesh, false);
  const Vec2 along = Normalized(points.back().at - points.front().at);
  const Vec2 normal{along.y, -along.x};
  const Vec2 side = normal * Sign(glm::dot(normal, kToLight));
  for (const HairlinePoint& point : points) {
    const Vec2 at = Ragged(point.at);
    const float sheet = 4.5f + 2.5f * Zigzag(3.1f * at.x + 2.3f * at.y);
    const std::pair<float, Ink> across[] = {{-2.4f, {-0.5f, 0, 1, 0}},
                                            {-1.1f, {-0.5f, 0, 1, 0.75f}},
                                            {0, {1.4f, 0, 1, 1}},
                                            {1, {1.2f, 0, 1, 0.55f}},
                                            {sheet, {1, 0, 1, 0}}};
    for (const auto& [widths, ink] : across) pen.Vertex(at + side * widths * point.width, 0, ink, point.shownAt);
    if (&point != &points.front()) pen.JoinRows(std::size(across));
  }
}

}  // namespace RuzEroded::Views
