#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Mesh;
}

namespace runners {

using engine::Mat4;
using engine::Vec3;

// A vertex of a piece's mesh on its back edge (local z exactly 0), and where it lies.
struct SR_RoadGenerator_VertexInfo {
  int vertexIndex = 0;
  Vec3 delta{0};
};

// Every back-edge vertex of the mesh, in vertex order.
std::vector<SR_RoadGenerator_VertexInfo> CalculateVertexInfo(const engine::Mesh& mesh);

// Moves the back edge of a piece's own mesh onto the front edge of the piece before it, so the road has no seam.
// Both pieces are `length` long from their back edge; the matrices are their local-to-world ones.
void WeldBackEdge(engine::Mesh& mesh, const std::vector<SR_RoadGenerator_VertexInfo>& backEdge,
                  const Mat4& pieceToWorld, const Mat4& previousToWorld, float length);

}  // namespace runners
