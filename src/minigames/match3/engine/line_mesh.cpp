/*
 * Turns a list of points into vertices, texture coordinates and triangles. BuildLine gives chains
 * and bricks separate quads; a thread goes through Smoothed first, then gets a pair of vertices at
 * each sample, joined to the pair before. GetPoint supplies neighbours past the ends and Unit
 * yields zero for points that coincide, and both kinds of line lean on them.
 */
#include "minigames/match3/engine/line_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace match3 {
namespace {

using engine::Vec2;

Vec2 Turned(Vec2 v) { return {-v.y, v.x}; }  // +90 degrees
Vec2 Unit(Vec2 v) {
  const float length = engine::Length(v);
  return length <= 1e-5f ? Vec2(0) : v / length;
}

// A neighbour beyond the ends: wrapped round a loop, otherwise carried on in a straight line.
Vec2 GetPoint(const std::vector<Vec2>& points, int i, bool loop) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return Vec2(0);
  if (n == 1) return points[0];
  // `%` keeps the sign of `i`, hence the second turn: -1 of 4 points gives 3.
  if (loop) return points[((i % n) + n) % n];
  if (i < 0) return points[0] + (points[0] - points[1]);
  if (i >= n) return points[n - 1] + (points[n - 1] - points[n - 2]);
  return points[i];
}

// Each segment becomes a cubic Bézier curve whose control points follow the line's direction at
// each joint, square to the bisector of the corner. The first and last points have no tangent, so
// their control points fall on them. Three points with `smooth` at 4 give 2 x 4 + 1 = 9 samples.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, const LineStyle& style) {
  if (style.smooth < 2 || points.size() <= 2) return points;
  const int n = static_cast<int>(points.size());
  std::vector<Vec2> tangents(n, Vec2(0));
  for (int i = 1; i + 1 < n; ++i) {
    const Vec2 toPrevious = Unit(points[i - 1] - points[i]), toNext = Unit(points[i + 1] - points[i]);
    Vec2 tangent = Turned(Unit(toPrevious + toNext));
    if (glm::dot(tangent, toNext) < 0) tangent = -tangent;
    tangents[i] = tangent;
  }
  std::vector<Vec2> samples;
  for (int i = 0; i + 1 < n; ++i) {
    const Vec2 a = points[i], b = points[i + 1];
    const float length = engine::Length(b - a);
    const Vec2 c1 = a + tangents[i] * length * style.smoothPower, c2 = b - tangents[i + 1] * length * style.smoothPower;
    samples.push_back(a);
    for (int k = 1; k < style.smooth; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(style.smooth), u = 1 - t;
      samples.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t));
    }
  }
  samples.push_back(points.back());
  return samples;
}

}  // namespace

std::vector<uint32_t> LineMesh::Indices() const {
  std::vector<uint32_t> indices;
  indices.reserve(triangles.size() * 3);
  for (const Triangle& t : triangles) indices.insert(indices.end(), {t.a, t.b, t.c});
  return indices;
}

LineMesh BuildLine(const std::vector<Vec2>& points, const LineStyle& style) {
  LineMesh mesh;
  if (style.type != ConnectionType::Thread) {
    // A quad a segment, from the point before to the point: a chain takes every one, bricks every second.
    for (int i = 0; i < std::ssize(points); ++i) {
      // An open chain has no segment before its first point; a loop uses that turn to join the
      // last point to the first.
      if (style.type == ConnectionType::Chain && i == 0 && !style.loop) continue;
      if (style.type == ConnectionType::Brick && i % 2 == 0) continue;
      const Vec2 a = GetPoint(points, i - 1, style.loop), b = GetPoint(points, i, style.loop);
      const Vec2 h = Turned(Unit(b - a)) * (style.thickness * 0.5f);
      const auto k = static_cast<uint32_t>(mesh.positions.size());
      mesh.positions.insert(mesh.positions.end(), {a + h, a - h, b + h, b - h});
      mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)});
      mesh.triangles.insert(mesh.triangles.end(), {{k, k + 1, k + 2}, {k + 3, k + 2, k + 1}});
    }
    return mesh;
  }
  const std::vector<Vec2> samples = Smoothed(points, style);
  const int m = static_cast<int>(samples.size());
  if (m < 2) return mesh;
  float along = 0;
  const auto pair = [&](int i, float distance) {
    const Vec2 q = samples[((i % m) + m) % m];
    const Vec2 u1 = Unit(GetPoint(samples, i - 1, style.loop) - q), u2 = Unit(GetPoint(samples, i + 1, style.loop) - q);
    Vec2 n = (u1 + u2) / 2.f;
    // On a straight stretch the two directions cancel out and leave no bisector, so the
    // perpendicular stands in.
    if (glm::dot(n, n) < 1e-10f) n = Turned(u1);
    n = Unit(n);
    const float lengths = engine::Length(u1) * engine::Length(u2);
    const float angle =
        lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(u1, u2) / lengths, -1.f, 1.f)) * 57.2957795f;
    // Always to the same side of the line, and wider at a corner.
    Vec2 w = n * glm::dot(Turned(u1), n);
    w = Unit(w);
    // A straight line has an angle of 180 and a factor of 1; a right-angled corner has 0.707,
    // which makes the pair 1.41 times as wide. The floor of 0.05 caps it at 20 times on sharp
    // corners.
    const float mitre = std::cos((90 - angle / 2) / 57.2957795f);
    const Vec2 o = w * (style.thickness / std::max(mitre, 0.05f)) * 0.5f;
    const auto k = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {q - o, q + o});
    mesh.uvs.insert(mesh.uvs.end(), {Vec2(1, distance), Vec2(0, distance)});
    if (k >= 2) mesh.triangles.insert(mesh.triangles.end(), {{k - 2, k - 1, k}, {k + 1, k, k - 1}});
  };
  for (int i = 0; i < m; ++i) {
    if (i > 0) along += engine::Length(samples[i] - samples[i - 1]);
    pair(i, along);
  }
  // The first sample is given a second pair, since its uv.y must be the full length here and was 0
  // at the start.
  if (style.loop) pair(0, along + engine::Length(samples[0] - samples[m - 1]));
  return mesh;
}

}  // namespace match3
