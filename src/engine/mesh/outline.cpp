#include "engine/mesh/outline.hpp"

#include <algorithm>
#include <numeric>

namespace engine::Outline {
namespace {

// Above 0 when a, b, c turn anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& ring, size_t tip) {
  const Vec2 a = outline[ring[(tip + ring.size() - 1) % ring.size()]];
  const Vec2 b = outline[ring[tip]];
  const Vec2 c = outline[ring[(tip + 1) % ring.size()]];
  return Turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

}  // namespace

std::vector<Vec2> Circle(float radius, int segments) {
  std::vector<Vec2> outline;
  for (int i = 0; i < segments; ++i) outline.push_back(Rotated({radius, 0}, 360.f * i / segments));
  return outline;
}

std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSegments) {
  radius = std::min({radius, size.x / 2, size.y / 2});
  const int steps = radius > 0 ? std::max(cornerSegments, 1) : 0;
  const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const float angle = 90 * (corner + float(i) / std::max(steps, 1));
      outline.push_back(signs[corner] * (size / 2.f - radius) + Rotated({radius, 0}, angle));
    }
  }
  return outline;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i)
    outline.push_back(Rotated({0, i % 2 ? innerRadius : outerRadius}, 180.f * i / points));
  return outline;
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float reach, int cornerSegments) {
  std::vector<Vec2> rounded;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](Vec2 other) { return MoveTowards(corner, (corner + other) / 2.f, reach); };
    const Vec2 from = towards(outline[(i + count - 1) % count]), to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= cornerSegments; ++step) {
      const float t = float(step) / std::max(cornerSegments, 1);
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> ring(outline.size()), triangles;
  std::iota(ring.begin(), ring.end(), 0);
  if (SignedArea(outline) < 0) std::ranges::reverse(ring);
  while (ring.size() >= 3) {
    // An outline that crosses itself may have no ear: its last corner goes, so that the loop ends.
    size_t tip = 0;
    while (tip + 1 < ring.size() && !IsEar(outline, ring, tip)) ++tip;
    triangles.insert(triangles.end(),
                     {ring[(tip + 1) % ring.size()], ring[tip], ring[(tip + ring.size() - 1) % ring.size()]});
    ring.erase(ring.begin() + tip);
  }
  return triangles;
}

}  // namespace engine::Outline
