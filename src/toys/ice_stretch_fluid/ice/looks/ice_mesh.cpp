#include "toys/ice_stretch_fluid/ice/looks/ice_mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"

namespace RuzEroded::Views {
namespace {

constexpr Vec2 kToLight{-0.586f, 0.81f};  // as the slime's

// What the shader draws at a vertex. Whiteness 0 is bare ice, 1 is frost, and below 0 is shade.
// Of the frost picture, on a whole plate.
constexpr float kPlateFrost = 0.5f;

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

constexpr Ink Shade(float alpha) { return {-1, 0, 1, alpha}; }

constexpr Contour kPlateShadow[] = {{0.03f, -0.2f, Shade(0.3f), Shade(0.62f)}, {0.27f, -0.4f, Shade(0), Shade(0)}};
constexpr Contour kPieceShadow[] = {{0, -0.2f, Shade(0.2f), Shade(0.6f)}, {0.09f, -0.3f, Shade(0), Shade(0)}};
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

// The plate's own border lies off the screen.
bool IsOnBorder(Vec2 point) { return glm::any(glm::greaterThan(glm::abs(point), kPlateSize * 0.499f)); }

// Grows a block by another that continues it towards +x or +z.
bool TryJoin(Bounds& block, const Bounds& next) {
  const auto meets = [](Vec2 a, Vec3 b) { return KeyOf(a) == KeyOf(Flat(b)); };
  const bool isAbove = meets({block.min.x, block.max.z}, next.min) && meets({block.max.x, next.max.z}, next.max);
  const bool isBeside = meets({block.max.x, block.min.z}, next.min) && meets({next.max.x, block.max.z}, next.max);
  if (isAbove || isBeside) block.max = next.max;
  return isAbove || isBeside;
}

// Adds vertices and triangles to a mesh.
class Pen {
 public:
  Pen(Mesh& mesh, bool isLoose)
      : positions(mesh.EditPositions()),
        notes(mesh.EditColors()),
        inks(mesh.EditExtras()),
        mesh(mesh),
        isLoose(isLoose) {}

  void Begin(SlabLayer layer) { triangles = &mesh.EditTriangles(isLoose ? kUnderside : layer); }

  uint32_t Vertex(Vec2 at, float height, const Ink& ink, float shownAt = -1) {
    positions.emplace_back(at.x, height, at.y);
    notes.push_back({isLoose ? 1.f : 0.f, shownAt, 0, 0});
    inks.emplace_back(ink.whiteness, ink.picture, ink.density, ink.alpha);
    return positions.size() - 1;
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { triangles->insert(triangles->end(), {a, b, c}); }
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
  Mesh& mesh;
  Mesh::Indices* triangles = &mesh.EditTriangles();
  bool isLoose;
};

Ink Between(const Ink& from, const Ink& to, float t) {
  return {Lerp(from.whiteness, to.whiteness, t), from.picture, from.density, Lerp(from.alpha, to.alpha, t)};
}

class SlabDresser {
 public:
  SlabDresser(const Mesh& slab, bool isLoose, Mesh& dressed) : isLoose(isLoose), pen(dressed, isLoose) {
    SortFaces(slab);
    FindOpenEdges();
    box = slab.GetBounds();
  }

  // From the bottom up, since nothing is sorted by depth.
  void Dress() {
    AddStrips(isLoose ? std::span<const Contour>(kPieceShadow) : kPlateShadow);
    for (const Face& skirt : skirts) AddSkirt(skirt);
    pen.Begin(kTop);
    isLoose ? AddPieceTop() : AddPlateTop();
    pen.Begin(kLip);
    AddStrips(isLoose ? std::span<const Contour>(kPieceLip) : kPlateLip);
  }

 private:
  using Face = std::span<const Vec3>;

  // A polygon mesh writes each face as a fan over vertices of its own.
  void SortFaces(const Mesh& slab) {
    const Mesh::Indices& corners = slab.Triangles();
    for (size_t i = 0; i < corners.size(); i += 3) {
      if (i + 3 < corners.size() && corners[i + 3] == corners[i]) continue;
      const Face face = std::span(slab.Positions()).subspan(corners[i], corners[i + 2] - corners[i] + 1);
      (std::ranges::all_of(face, [](const Vec3& at) { return at.y == 0; }) ? tops : skirts).push_back(face);
    }
  }

  void FindOpenEdges() {
    std::vector<std::pair<uint64_t, Edge>> all;
    all.reserve(tops.size() * 4);
    for (const Face& face : tops) {
      const bool isClockwise = Cross(Flat(face[1] - face[0]), Flat(face[2] - face[0])) < 0;
      for (size_t i = 0; i < face.size(); ++i) {
        Edge edge{Flat(face[i]), Flat(face[(i + 1) % face.size()])};
        if (isClockwise) std::swap(edge.from, edge.to);
        const uint64_t a = KeyOf(edge.from), b = KeyOf(edge.to);
        all.emplace_back(std::min(a, b) << 32 | std::max(a, b), edge);
      }
    }
    std::ranges::stable_sort(all, {}, &std::pair<uint64_t, Edge>::first);
    for (size_t i = 0; i < all.size(); ++i) {
      const auto& [key, edge] = all[i];
      if ((i > 0 && all[i - 1].first == key) || (i + 1 < all.size() && all[i + 1].first == key)) continue;
      const Vec2 along = Normalized(Ragged(edge.to) - Ragged(edge.from));
      for (const Vec2& end : {edge.from, edge.to}) outwards[KeyOf(end)] += Vec2(along.y, -along.x);
      if (!IsOnBorder(edge.from)) openEdges.push_back(edge);
    }
  }

  bool IsOnRim(const Vec3& at) const { return outwards.contains(KeyOf(Flat(at))); }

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
  void AddSkirt(Face face) {
    const Vec2 lean = Normalized(Flat(face[0] + face[1] - face[2] - face[3]));
    const float whiteness =
        0.2f + 0.5f * glm::dot(lean, kToLight) + 0.25f * Zigzag(7.3f * face[0].x + 5.1f * face[0].z);
    AddFace(face, [&](Vec3 at) {
      return at.y == 0 ? Ink{whiteness - 0.2f, 0, 1, 0.92f} : Ink{whiteness + 0.3f, 0, 1, 0.7f};
    });
  }

  // A loose piece lies askew, so a gleam runs across it.
  void AddPieceTop() {
    const Vec2 middle = Flat(box.Center());
    const Vec2 slope = Rotated(kToLight, 70 * Zigzag(9.7f * middle.x + 13.1f * middle.y)) / Length(Flat(box.Size()));
    for (const Face& face : tops) {
      AddFace(face, [&](Vec3 at) { return Ink{0.36f + glm::dot(Flat(at) - middle, slope), 0.65f, 0.2f, 0.92f}; });
    }
  }

  // Whole cells are joined into blocks, since a software driver is slow to fill small triangles. Only half of the
  // frost picture is laid on, or the slime under the plate could not be seen at all.
  void AddPlateTop() {
    const auto frosted = [](Vec3) { return Ink{0, kPlateFrost, 0, 1}; };
    std::vector<Bounds> runs, blocks;
    for (const Face& face : tops) {
      if (std::ranges::any_of(face, [this](const Vec3& at) { return IsOnRim(at); })) {
        AddFace(face, frosted);
        continue;
      }
      const Bounds cell{glm::min(face[0], face[2]), glm::max(face[0], face[2])};
      if (runs.empty() || !TryJoin(runs.back(), cell)) runs.push_back(cell);
    }
    for (const Bounds& run : runs) {
      if (std::ranges::none_of(blocks, [&](Bounds& block) { return TryJoin(block, run); })) blocks.push_back(run);
    }
    for (const auto& [min, max] : blocks)
      AddFace(std::array{min, Vec3(min.x, 0, max.z), max, Vec3(max.x, 0, min.z)}, frosted);
  }

  template <class InkAt>
  void AddFace(Face face, InkAt inkAt) {
    for (uint32_t i = 0; i < face.size(); ++i) {
      const Vec3 at = face[i];
      const uint32_t added = pen.Vertex(at.y != 0 || IsOnRim(at) ? Ragged(Flat(at)) : Flat(at), at.y, inkAt(at));
      if (i >= 2) pen.Triangle(added - i, added - 1, added);
    }
  }

  bool isLoose;
  Pen pen;
  Bounds box;
  std::vector<Face> tops, skirts;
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
    if (!point.isCorner && &point != &points.front() && &point != &points.back()) continue;
    const Vec2 at = point.at;
    const float sheet = 6 + 4 * Zigzag(3.1f * at.x + 2.3f * at.y);
    const std::pair<float, Ink> across[] = {
        {-2.4f, Shade(0)}, {-1.1f, Shade(0.4f)}, {0, {1.4f, 0, 1, 1}}, {1, {1.2f, 0, 1, 0.55f}}, {sheet, {1, 0, 1, 0}}};
    for (const auto& [widths, ink] : across) pen.Vertex(at + side * widths * point.width, 0, ink, point.shownAt);
    if (&point != &points.front()) pen.JoinRows(std::size(across));
  }
}

}  // namespace RuzEroded::Views
