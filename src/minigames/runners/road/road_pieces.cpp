#include "minigames/runners/road/road_pieces.hpp"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/mesh.hpp"

namespace runners {
namespace {

using namespace engine;

constexpr int kCornerSteps = 4;
constexpr float kSoonDestroyed = 0.01f, kLaterDestroyed = 2, kLaterSpread = 0.3f;

void AddSlab(Mesh& mesh, float width, float thickness, float length) {
  // One strip along z for each edge of the section.
  const float radius = thickness / 2;
  const float half = width / 2 - radius;
  std::vector<std::pair<Vec2, Vec2>> outline;  // clockwise seen from behind: top left to top right and round
  for (int i = 0; i <= kCornerSteps; ++i) {    // the top right corner down to the side
    const float a = glm::radians(90.f * static_cast<float>(i) / kCornerSteps);
    outline.push_back({{half + radius * std::sin(a), -radius + radius * std::cos(a)}, {std::sin(a), std::cos(a)}});
  }
  for (int i = 1; i <= kCornerSteps; ++i) {  // the bottom right corner
    const float a = glm::radians(90.f + 90.f * static_cast<float>(i) / kCornerSteps);
    outline.push_back({{half + radius * std::sin(a), -radius + radius * std::cos(a)}, {std::sin(a), std::cos(a)}});
  }
  for (int i = 0; i <= 2 * kCornerSteps; ++i) {  // the left, bottom to top
    const float a = glm::radians(180.f + 180.f * static_cast<float>(i) / (2 * kCornerSteps));
    outline.push_back({{-half + radius * std::sin(a), -radius + radius * std::cos(a)}, {std::sin(a), std::cos(a)}});
  }
  outline.push_back(outline.front());  // the top, back to the start
  const uint32_t first = static_cast<uint32_t>(mesh.VertexCount());
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& [point, normal] = outline[i];
    const Vec3 n{normal, 0};
    const float u = static_cast<float>(i) / static_cast<float>(outline.size() - 1);
    mesh.AddVertex({point, 0}, n, {u, 0});
    mesh.AddVertex({point, length}, n, {u, 1});
  }
  // The strips that face up first. The road is seen from above and drawn from both sides, for the open ends where one
  // road starts ahead of another: drawn first, the bottom would be shaded in full, and then again under the top.
  std::vector<uint32_t> strips(outline.size() - 1);
  std::iota(strips.begin(), strips.end(), 0);
  const auto upwards = [&](uint32_t strip) { return outline[strip].second.y + outline[strip + 1].second.y; };
  std::ranges::stable_sort(strips, std::greater(), upwards);
  for (const uint32_t strip : strips) {
    const uint32_t a = first + 2 * strip;
    // Back, front, next front, next back: clockwise seen from outside.
    mesh.AddQuad(a, a + 1, a + 3, a + 2);
  }
}

}  // namespace

MeshPtr RoadPieceMesh(float width, float thickness, float length) {
  const MeshPtr mesh = std::make_shared<Mesh>();
  AddSlab(*mesh, width, thickness, length);
  return mesh;
}

MeshPtr JumperMesh(float width, float thickness, float length) {
  const MeshPtr mesh = RoadPieceMesh(width, thickness, length);
  // Two chevrons that point ahead, just over the top.
  for (const float z : {0.25f * length, 0.6f * length}) {
    for (const float side : {-1.f, 1.f}) {
      const float lift = 0.004f;
      const Vec3 up{0, 1, 0};
      const uint32_t a = mesh->AddVertex({side * 0.05f * width, lift, z + 0.12f * length}, up);
      const uint32_t b = mesh->AddVertex({side * 0.3f * width, lift, z - 0.1f * length}, up);
      const uint32_t c = mesh->AddVertex({side * 0.3f * width, lift, z + 0.08f * length}, up);
      const uint32_t d = mesh->AddVertex({side * 0.05f * width, lift, z + 0.3f * length}, up);
      if (side > 0) {
        mesh->AddQuad(a, b, c, d, 1);
      } else {
        mesh->AddQuad(d, c, b, a, 1);
      }
    }
  }
  return mesh;
}

void DestroyRoadPiece(const Handle<Node>& piece, bool isImmediately) {
  if (isImmediately) piece->SetActive(false);
  piece->Destroy(isImmediately ? kSoonDestroyed : kLaterDestroyed + Random::Range(-kLaterSpread, kLaterSpread));
}

}  // namespace runners
