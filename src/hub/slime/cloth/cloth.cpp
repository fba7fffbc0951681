/*
 * Draws a trailing copy of a mesh in place of the mesh itself. Each late update takes a fresh copy
 * if there is none, gathers the pulls of the triangles, then moves each vertex by its inertia, its
 * anchor in the mesh and its pull. The renderer falls back on the mesh while there is no copy.
 */
#include "hub/slime/cloth/cloth.hpp"

#include "engine/render/mesh.hpp"

namespace Zib {
namespace {

// Each is a share per frame.
constexpr float kFollow = 0.12f;
constexpr float kTension = 0.25f;
constexpr float kInertia = 0.75f;

}  // namespace

void Cloth::LateUpdate() {
  const MeshPtr mesh = node->Get<ClothRenderer>()->mesh;
  const std::vector<Vec3>& anchors = mesh->Positions();
  if (!draped) {
    draped = mesh->Clone();
    velocities.assign(anchors.size(), {});
  }
  std::vector<Vec3>& positions = draped->EditPositions();

  // Every triangle pulls its corners towards its middle; on a flat, even sheet the pulls cancel.
  pulls.assign(anchors.size(), {});
  const Mesh::Indices& corners = mesh->Triangles();
  for (size_t t = 0; t < corners.size(); t += 3) {
    const Vec3 middle = (positions[corners[t]] + positions[corners[t + 1]] + positions[corners[t + 2]]) / 3.0f;
    for (size_t k = t; k < t + 3; ++k) pulls[corners[k]] += (middle - positions[corners[k]]) / 3.0f;
  }
  for (size_t i = 0; i < anchors.size(); ++i) {
    const ClothCoefficient& limits = coefficients.at(i);
    const Vec3 moved =
        positions[i] + velocities[i] * kInertia + (anchors[i] - positions[i]) * kFollow + pulls[i] * kTension;
    Vec3 slack = ClampLength(moved - anchors[i], limits.maxDistance);
    // Caps only positive z, so a vertex may still rise the other way by its full maxDistance.
    slack.z = std::min(slack.z, limits.collisionSphereDistance);
    // Taken after the clamps, so speed that a limit swallowed is not carried into the next frame.
    velocities[i] = anchors[i] + slack - positions[i];
    positions[i] += velocities[i];
  }
  draped->RecalculateNormals();
}

MeshPtr ClothRenderer::PosedMesh() {
  const Handle<Cloth> cloth = node->Get<Cloth>();
  return cloth && cloth->draped ? cloth->draped : mesh;
}

}  // namespace Zib
