/*
 * Builds the finish gates' geometry: four closed outlines in the jelly's cross-section units, and
 * a wall mesh with one such outline cut through it. The outlines are made as points about one
 * shared middle, and the wall builder measures directions from that same middle to pair each hole
 * point with a point on the wall's edge. An outline passed in must therefore surround that middle
 * and run anticlockwise, as the winding of the faces depends on it.
 */
#include "minigames/runners/jelly_slice/gate_shapes.hpp"

#include <cmath>

#include "engine/render/mesh.hpp"

namespace jelly_slice {
namespace {

using namespace engine;

// Divisible by 8, so that each of the star's five spikes gets the same 8 points.
constexpr int kPoints = 40;
constexpr Vec2 kMiddle{0, 0.4f};

// The radius is asked for at each angle, so a shape made here can have only one point in any
// direction from the middle.
std::vector<Vec2> Around(float (*radius)(float angle)) {
  std::vector<Vec2> outline;
  for (int i = 0; i < kPoints; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
    outline.push_back(kMiddle + Vec2(std::cos(angle), std::sin(angle)) * radius(angle));
  }
  return outline;
}

std::vector<Vec2> Heart() {
  std::vector<Vec2> outline;
  for (int i = 0; i < kPoints; ++i) {
    // The classic parametric heart, which runs anticlockwise from its top notch.
    const float t = 2 * kPi * static_cast<float>(i) / kPoints;
    const float x = 16 * std::pow(std::sin(t), 3.f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Negating x turns the clockwise curve anticlockwise. At t = 0 y is 5, so the notch lies at
    // 0.4 + 7 * 0.021 = 0.547; at t = pi y is -17 and the tip lies at 0.085.
    outline.push_back(kMiddle + Vec2(-x, y + 2) * 0.021f);
  }
  return outline;
}

}  // namespace

const std::vector<std::vector<Vec2>>& GateOutlines() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::vector<Vec2>> kOutlines = {
      Heart(),
      Around([](float angle) {
        // A triangle wave with five periods a turn: point 2 gives spike 0 and radius 0.17, point 6
        // gives spike 1 and radius 0.34.
        const float spike = std::abs(std::fmod(angle * 5 / (2 * kPi) + 0.25f, 1.f) - 0.5f) * 2;
        return 0.17f + 0.17f * spike;
      }),
      Around([](float) { return 0.3f; }),
      Around([](float angle) { return 0.32f / (std::abs(std::cos(angle)) * 1.25f + std::abs(std::sin(angle))); }),
  };
  return kOutlines;
}

MeshPtr WallWithHole(const std::vector<Vec2>& outline, Vec2 size, float depth) {
  const auto mesh = std::make_shared<Mesh>();
  const int count = static_cast<int>(outline.size());
  // Each point of the hole is joined to the point of the wall's edge in the same direction from the hole's middle.
  std::vector<Vec2> edge(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 direction = outline[i] - kMiddle;
    const float toSide =
        (direction.x > 0 ? size.x / 2 : -size.x / 2) / (std::abs(direction.x) > 1e-5f ? direction.x : 1e-5f);
    const float toTopOrFoot =
        (direction.y > 0 ? size.y - kMiddle.y : -kMiddle.y) / (std::abs(direction.y) > 1e-5f ? direction.y : 1e-5f);
    edge[i] = kMiddle + direction * std::min(std::abs(toSide), std::abs(toTopOrFoot));
  }
  const auto hole = [&](int i) { return outline[i % count]; };
  for (const float z : {-depth / 2, depth / 2}) {
    const float facing = z < 0 ? -1.f : 1.f;
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      const uint32_t a = mesh->AddVertex({edge[i], z}, {0, 0, facing});
      const uint32_t b = mesh->AddVertex({edge[j], z}, {0, 0, facing});
      const uint32_t c = mesh->AddVertex({hole(j), z}, {0, 0, facing});
      const uint32_t d = mesh->AddVertex({hole(i), z}, {0, 0, facing});
      // The two faces look opposite ways, so the back one takes its corners in reverse order.
      z < 0 ? mesh->AddQuad(a, d, c, b) : mesh->AddQuad(a, b, c, d);
    }
  }
  for (int i = 0; i < count; ++i) {
    // hole() wraps the index, so the last strip closes onto point 0. Neighbouring points must
    // differ, or `along` has no direction.
    const Vec2 p = hole(i), q = hole(i + 1);
    const Vec2 along = Normalized(q - p);
    const Vec3 inward{-along.y, along.x, 0};
    const uint32_t a = mesh->AddVertex({p, -depth / 2}, -inward);
    const uint32_t b = mesh->AddVertex({q, -depth / 2}, -inward);
    const uint32_t c = mesh->AddVertex({q, depth / 2}, -inward);
    const uint32_t d = mesh->AddVertex({p, depth / 2}, -inward);
    mesh->AddQuad(a, b, c, d);
  }
  return mesh;
}

}  // namespace jelly_slice
