/*
 * Closes the gap between two road pieces by moving mesh vertices. CalculateVertexInfo has to read
 * the mesh before the first weld, because it finds the edge by z being exactly 0.
 */
#include "minigames/runners/road/road_weld.hpp"

#include "engine/render/mesh.hpp"

namespace runners {

using namespace engine;

std::vector<SR_RoadGenerator_VertexInfo> CalculateVertexInfo(const Mesh& mesh) {
  std::vector<SR_RoadGenerator_VertexInfo> backEdge;
  const std::vector<Vec3>& positions = mesh.Positions();
  for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
    if (positions[static_cast<size_t>(i)].z == 0) backEdge.push_back({i, positions[static_cast<size_t>(i)]});
  }
  return backEdge;
}

void WeldBackEdge(Mesh& mesh, const std::vector<SR_RoadGenerator_VertexInfo>& backEdge, const Mat4& pieceToWorld,
                  const Mat4& previousToWorld, float length) {
  const Mat4 worldToPiece = glm::inverse(pieceToWorld);
  std::vector<Vec3>& positions = mesh.EditPositions();
  for (const SR_RoadGenerator_VertexInfo& vertex : backEdge) {
    if (vertex.vertexIndex < 0 || vertex.vertexIndex >= static_cast<int>(positions.size())) continue;
    // Starts from the stored place, not the current one, so a repeated weld does not add up. The
    // same point on the previous piece, `length` further on, lies on its front edge.
    const Vec3 front = previousToWorld * engine::Vec4(vertex.delta + kForward * length, 1);
    positions[static_cast<size_t>(vertex.vertexIndex)] = worldToPiece * engine::Vec4(front, 1);
  }
}

}  // namespace runners
