/*
 * Helps with work on meshes: one component removes a debug camera, the other keeps only the
 * triangles whose three corners all lie in a box.
 */
#include "hub/slime/cloth/mesh_tools.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Zib {

void MeshDeformerDebug::OnCreate() {
  if (debugCamera) debugCamera->Destroy();
  Destroy();
}

void TestMeshCutoff::CutMeshTest() {
  const Bounds box{Vec3(minX, minY, minZ) - buffer, Vec3(maxX, maxY, maxZ) + buffer};
  Mesh& mesh = *node->Get<MeshRenderer>()->mesh;
  const auto isInside = [&](uint32_t corner) { return box.Contains(node->TransformPoint(mesh.Positions()[corner])); };
  // Empties the mesh's list before it is refilled. The vertices stay, so lists with one entry a
  // vertex still fit.
  const Mesh::Indices all = std::exchange(mesh.EditTriangles(), {});
  for (size_t t = 0; t < all.size(); t += 3) {
    if (std::ranges::all_of(std::span(all).subspan(t, 3), isInside)) mesh.AddTriangle(all[t], all[t + 1], all[t + 2]);
  }
}

}  // namespace Zib
