/*
 * Builds meshes from two parts: sheets, which are grids of points joined by quads, and outlines
 * filled with triangles. Round shapes are profiles handed to Lathe, which sweeps them about y,
 * while Extrusion sweeps an outline along z. Both first pass their path through RimOf, which drops
 * repeated points, finds the normals and splits sharp corners. AddFace then closes the ends that a
 * sweep leaves open, and has to follow the sweep's edge for the surface to be closed.
 */
#include "engine/mesh/shapes.hpp"

#include <algorithm>

#include "engine/mesh/outline.hpp"
#include "engine/render/mesh.hpp"

namespace engine::Shapes {
namespace {

constexpr float kSharpDegrees = 50;
constexpr int kBevelSegments = 3;

struct Point {
  Vec3 position, normal;
  Vec2 uv;
};

// Adds a sheet of (columns + 1) x (rows + 1) points. From its front, columns run right and rows up.
template <class PointAt>
void AddSheet(Mesh& mesh, int columns, int rows, PointAt pointAt) {
  const uint32_t stride = columns + 1;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Point point = pointAt(column, row);
      const uint32_t index = mesh.AddVertex(point.position, point.normal, point.uv);
      // A point closes the cell to its lower left, so the first row and column add none. With 2
      // columns, point 4 makes the quad 0, 3, 4, 1, which is clockwise from the front.
      if (row > 0 && column > 0) mesh.AddQuad(index - stride - 1, index - 1, index, index - stride);
    }
  }
}

// Fills an outline; `pointAt` places it. It faces whoever sees the outline's x run right and its y up.
template <class PointAt>
void AddFace(Mesh& mesh, const std::vector<Vec2>& outline, bool reversed, PointAt pointAt) {
  // The mesh may already hold points, such as the ring that RingSector closes.
  const uint32_t first = mesh.VertexCount();
  for (const Vec2& corner : outline) {
    const Point point = pointAt(corner);
    mesh.AddVertex(point.position, point.normal, point.uv);
  }
  std::vector<uint32_t> triangles = Outline::Triangulate(outline);
  // Reversing the whole list also flips each triangle: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
  if (reversed) std::ranges::reverse(triangles);
  for (const uint32_t index : triangles) mesh.EditTriangles().push_back(first + index);
}

// A point of a path with the normal to its right. A sharp corner comes twice, once for each side.
struct Rim {
  Vec2 position, normal;
  Vec2 mitre;   // a step that moves both edges outwards by 1
  float along;  // 0..1
};

std::vector<Rim> RimOf(std::vector<Vec2> path, bool closed) {
  if (closed && !path.empty()) path.push_back(path.front());
  const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < 2e-5f; };
  path.erase(std::unique(path.begin(), path.end(), same), path.end());
  if (path.size() < 2) return {};
  // A path whose ends meet counts as closed even if the caller did not say so. Torus relies on
  // this, since Lathe passes false.
  closed = same(path.front(), path.back());

  const size_t last = path.size() - 1;
  std::vector<Rim> rim;
  float length = 0;
  for (size_t i = 0; i <= last; ++i) {
    const auto edge = [&](size_t from) { return path[from + 1] - path[from]; };
    // At the ends, a closed path wraps round to its other end, and an open one uses its one edge
    // twice, which makes no corner there.
    const Vec2 in = edge(i > 0 ? i - 1 : closed ? last - 1 : 0), out = edge(i < last ? i : closed ? 0 : last - 1);
    const Vec2 before = Normalized(Vec2(in.y, -in.x)), after = Normalized(Vec2(out.y, -out.x));
    // A straight run gives the normal itself, and a right angle between (1, 0) and (0, 1) gives
    // (1, 1). The floor of 0.3 keeps the step below about 2.6 where the path nearly doubles back.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.3f);
    if (i > 0) length += Length(in);
    if (std::abs(SignedAngle(in, out)) > kSharpDegrees) {
      // The ends get one point each, so a closed square yields 1 + 3 * 2 + 1 = 8 points. The two
      // points of a corner share a place, and the quads between them have no area.
      if (i > 0) rim.push_back({path[i], before, mitre, length});
      if (i < last) rim.push_back({path[i], after, mitre, length});
    } else {
      // The longer edge has the say, so that a flat face next to a bevel looks flat.
      rim.push_back({path[i], Normalized(before * Length(in) + after * Length(out)), mitre, length});
    }
  }
  // The length is above zero here, because repeated points are gone and at least two are left.
  for (Rim& point : rim) point.along /= length;
  return rim;
}

// Adds segments + 1 points, both ends included. A radius of 0 repeats the centre, which RimOf
// later reduces to one point.
void AddArc(std::vector<Vec2>& path, Vec2 center, float radius, float fromDegrees, float toDegrees, int segments) {
  for (int i = 0; i <= segments; ++i) {
    path.push_back(center + Rotated({radius, 0}, Lerp(fromDegrees, toDegrees, float(i) / std::max(segments, 1))));
  }
}

Vec3 Turned(Vec2 radiusAndY, float degrees) {
  return {radiusAndY.x * std::sin(degrees * kDegToRad), radiusAndY.y, radiusAndY.x * std::cos(degrees * kDegToRad)};
}

// Repeats the first point at the end, so that RimOf sees a closed path. An empty outline throws.
std::vector<Vec2> Closed(std::vector<Vec2> outline, Vec2 offset) {
  outline.push_back(outline.at(0));
  for (Vec2& point : outline) point += offset;
  return outline;
}

// Texture coordinates that stretch 0..1 over an outline.
auto UvOver(const std::vector<Vec2>& outline) {
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec2& point : outline) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // The floor on the size avoids a division by zero for an outline without width or height.
  return [min, size = glm::max(max - min, 1e-6f)](Vec2 point) { return (point - min) / size; };
}

}  // namespace

MeshPtr Quad(Vec2 size) { return Grid(size, 1, 1); }

MeshPtr Grid(Vec2 size, int columns, int rows) {
  const auto mesh = std::make_shared<Mesh>();
  const Vec2i cells = glm::max(Vec2i(columns, rows), 1);
  AddSheet(*mesh, cells.x, cells.y, [&](int column, int row) {
    const Vec2 uv = Vec2(column, row) / Vec2(cells);
    return Point{{(uv - 0.5f) * size, 0}, -kForward, uv};
  });
  return mesh;
}

MeshPtr Ground(Vec2 size, int columns, int rows) {
  const MeshPtr mesh = Grid(size, columns, rows);
  // Laying y onto z is a plain turn, so the triangles keep their winding and now face up.
  for (Vec3& position : mesh->EditPositions()) position = {position.x, 0, position.y};
  std::ranges::fill(mesh->EditNormals(), kUp);
  return mesh;
}

MeshPtr Box(Vec3 size) { return RoundedBox(size, 0); }

MeshPtr RoundedBox(Vec3 size, float radius, int cornerSegments) {
  // A larger radius would make the core below negative on the shortest side.
  radius = Clamp(radius, 0, std::min({size.x, size.y, size.z}) / 2);
  // Each face bends through half of the corner.
  const int steps = radius > 0 ? std::max((cornerSegments + 1) / 2, 1) : 0;
  const Vec3 core = size / 2.f - radius;
  const auto mesh = std::make_shared<Mesh>();
  for (const Vec3& facing : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    const Vec3 up = facing.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(facing, up);
    // Lines `steps` and `steps + 1` both lean by 0 but sit on opposite sides, and the flat part
    // lies between them. With 2 steps the six lines lean by -45, -22.5, 0, 0, 22.5 and 45 degrees.
    // At 45 degrees two neighbouring faces have the same normal and so meet.
    const auto sideOf = [&](int line) { return line <= steps ? -1.f : 1.f; };
    const auto leanOf = [&](int line) {
      return std::tan(kPi / 4 * (line <= steps ? line - steps : line - steps - 1) / std::max(steps, 1));
    };
    AddSheet(*mesh, 2 * steps + 1, 2 * steps + 1, [&](int column, int row) {
      const Vec3 normal = Normalized(facing + right * leanOf(column) + up * leanOf(row));
      // The first part is a corner of the core, and the normal then carries the point out by the
      // radius.
      const Vec3 position = (facing + right * sideOf(column) + up * sideOf(row)) * core + normal * radius;
      const Vec3 share = position / glm::max(size, 1e-6f);
      return Point{position, normal, Vec2(glm::dot(share, right), glm::dot(share, up)) + 0.5f};
    });
  }
  return mesh;
}

MeshPtr Lathe(const std::vector<Vec2>& profile, int segments, float fromDegrees, float toDegrees) {
  const auto mesh = std::make_shared<Mesh>();
  const std::vector<Rim> rim = RimOf(profile, false);
  segments = std::max(segments, 1);
  // A profile with fewer than two distinct points gives no rows, and so an empty mesh.
  AddSheet(*mesh, segments, std::ssize(rim) - 1, [&](int column, int row) {
    const float u = float(column) / segments;
    // From outside, the angle falls towards the right.
    const float angle = Lerp(std::max(fromDegrees, toDegrees), std::min(fromDegrees, toDegrees), u);
    Vec2 normal = rim[row].normal;
    // Around a pole of a sphere the normals would tilt a little differently in each column, so
    // they are set upright. A cone of radius 1 and height 2 has a normal y of only 0.45 at its tip
    // and keeps its slanted normals.
    const bool isGentlePole = std::abs(rim[row].position.x) < 1e-5f && std::abs(normal.y) > 0.9f;
    if (isGentlePole) normal = {0, Sign(normal.y)};
    return Point{Turned(rim[row].position, angle), Turned(normal, angle), {u, rim[row].along}};
  });
  return mesh;
}

MeshPtr Sphere(float radius, int segments) { return Capsule(radius, 2 * radius, segments); }

MeshPtr Capsule(float radius, float height, int segments) {
  // A height below twice the radius still gives a whole sphere. Otherwise the gap between the two
  // arcs becomes the straight wall.
  const float shift = std::max(height / 2 - radius, 0.f);
  const int steps = std::max(segments / 4, 2);
  std::vector<Vec2> profile;
  AddArc(profile, {0, -shift}, radius, -90, 0, steps);
  AddArc(profile, {0, shift}, radius, 0, 90, steps);
  return Lathe(profile, segments);
}

MeshPtr Cylinder(float radius, float height, float bevel, int segments) {
  bevel = Clamp(bevel, 0, std::min(radius, height / 2));
  // The profile starts and ends on the axis, which makes the flat discs. Without a bevel each arc
  // shrinks to one corner of 90 degrees, which stays sharp; with one, the turns are 30 degrees at
  // most and are shaded round.
  std::vector<Vec2> profile = {{0, -height / 2}};
  AddArc(profile, {radius - bevel, bevel - height / 2}, bevel, -90, 0, kBevelSegments);
  AddArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, 90, kBevelSegments);
  profile.push_back({0, height / 2});
  return Lathe(profile, segments);
}

MeshPtr Cone(float radius, float height, int segments) {
  return Lathe({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, segments);
}

MeshPtr Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
  return Lathe(Closed(Outline::Circle(tubeRadius, tubeSegments), {radius, 0}), segments);
}

MeshPtr RingSector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
                   float bevel) {
  constexpr float kDegreesPerSegment = 7.5f;
  // The caps below need the start to be the lower angle.
  if (fromDegrees > toDegrees) std::swap(fromDegrees, toDegrees);
  std::vector<Vec2> section = Closed(Outline::RoundedRect({outerRadius - innerRadius, height}, bevel, kBevelSegments),
                                     {(innerRadius + outerRadius) / 2, 0});
  const MeshPtr mesh =
      Lathe(section, std::max(RoundToInt((toDegrees - fromDegrees) / kDegreesPerSegment), 1), fromDegrees, toDegrees);
  if (toDegrees - fromDegrees >= 360) return mesh;

  // The fill takes each corner once, without the repeated first point.
  section.pop_back();
  const auto uvOf = UvOver(section);
  for (const bool isStart : {true, false}) {
    const float angle = isStart ? fromDegrees : toDegrees;
    // Points away from the slice: a start at 0 degrees lies on +z and sweeps towards +x, so its
    // cap faces -x. That cap is seen from the other side, hence the reversal.
    const Vec3 normal = Turned({1, 0}, angle + (isStart ? -90 : 90));
    AddFace(*mesh, section, isStart, [&](Vec2 corner) { return Point{Turned(corner, angle), normal, uvOf(corner)}; });
  }
  return mesh;
}

MeshPtr Blob(float radius, float lumpiness, uint32_t seed, int segments) {
  const MeshPtr mesh = Sphere(1, segments);
  // The remainder keeps the phase small enough for an exact sine, so seeds 1009 apart give the
  // same blob.
  const float phase = seed % 1009 * 2.399f;
  for (Vec3& position : mesh->EditPositions()) {
    const Vec3 waves =
        glm::sin(position * 2.6f + Vec3(position.y, position.z, position.x) * 1.9f + Vec3(1, 2, 3) * phase);
    // The shift depends on the position alone, so points that meet at the seam move together. The
    // waves average between -1 and 1, which keeps the radius within `lumpiness` of 1.
    position *= 1 + lumpiness * (waves.x + waves.y + waves.z) / 3;
  }
  mesh->RecalculateNormals(true);
  for (Vec3& position : mesh->EditPositions()) position *= radius;
  return mesh;
}

MeshPtr Polygon(const std::vector<Vec2>& outline) {
  const auto mesh = std::make_shared<Mesh>();
  const auto uvOf = UvOver(outline);
  AddFace(*mesh, outline, false, [&](Vec2 corner) { return Point{{corner, 0}, -kForward, uvOf(corner)}; });
  return mesh;
}

MeshPtr Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
  const auto mesh = std::make_shared<Mesh>();
  std::vector<Vec2> anticlockwise = outline;
  // RimOf puts normals on the right of the path, which is outside only when it runs anticlockwise.
  if (Outline::SignedArea(outline) < 0) std::ranges::reverse(anticlockwise);
  const std::vector<Rim> rim = RimOf(anticlockwise, true);
  if (rim.empty()) return mesh;
  bevel = Clamp(bevel, 0, depth / 2);
  const auto uvOf = UvOver(outline);

  // The wall's rows go from the front face's edge, round both bevels, to the back face's.
  const int steps = bevel > 0 ? kBevelSegments : 0;
  AddSheet(*mesh, std::ssize(rim) - 1, 2 * steps + 1, [&](int column, int row) {
    const bool isFront = row <= steps;
    // Read backwards, because seen from outside, with the back face up, the outline runs clockwise
    // towards the right.
    const Rim& edge = rim.rbegin()[column];
    const Vec2 lean = Rotated({1, 0}, 90.f * (isFront ? row - steps : row - steps - 1) / std::max(steps, 1));
    // With depth 2 and bevel 0.3, row 0 is moved in by the whole bevel at z = -1, and row 3
    // reaches the full outline at z = -0.7. Rows 4 to 7 mirror this.
    const Vec2 at = edge.position - edge.mitre * bevel * (1 - lean.x);
    const float z = (isFront ? -1 : 1) * (depth / 2 - bevel) + lean.y * bevel;
    return Point{{at, z}, {edge.normal * lean.x, lean.y}, uvOf(at)};
  });

  std::vector<Vec2> face;
  // The same inset as the wall's first and last rows, so the faces meet it. For a square, the 8
  // points become 5 without the doubles, and 4 without the closing one.
  for (const Rim& point : rim) face.push_back(point.position - point.mitre * bevel);
  face.erase(std::unique(face.begin(), face.end()), face.end());
  face.pop_back();
  for (const float side : {-1.f, 1.f}) {
    AddFace(*mesh, face, side > 0, [&](Vec2 corner) {
      return Point{{corner, side * depth / 2}, kForward * side, uvOf(corner)};
    });
  }
  return mesh;
}

MeshPtr Combine(const std::vector<Piece>& pieces) {
  const auto mesh = std::make_shared<Mesh>();
  for (const Piece& piece : pieces) {
    // Pieces without a mesh are skipped, and an empty list gives an empty mesh.
    if (piece.mesh)
      mesh->Append(*piece.mesh, Compose(piece.position, Euler(piece.eulerAngles), piece.scale), piece.color);
  }
  return mesh;
}

}  // namespace engine::Shapes
