#include "minigames/arcade/helix/mesh_generator.hpp"

#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/helix/block_generator.hpp"
#include "minigames/arcade/helix/helix_part.hpp"

namespace helix {
namespace {

// A unit's vertices: six on the axis, six at its start and six at its end, alternately below and above.
constexpr uint32_t kUnitVertices = 18;
constexpr uint32_t kUnitIndices = 24;

// Only a thin lid is solid, so that the ball is past a ring as soon as it dips into a gap.
constexpr Vec3 kColliderScale{1, 0.25f, 1};
constexpr Vec3 kColliderPosition{0, 0.1f, 0};

}  // namespace

MeshPtr WedgeMesh(int units, int anglePerUnit, float height) {
  const auto mesh = std::make_shared<Mesh>();
  const auto rim = [&](int unit) { return Rotated({1, 0}, static_cast<float>(unit * anglePerUnit)); };
  for (int unit = 0; unit < units; ++unit) {
    for (const Vec2& corner : {Vec2(0), rim(unit), rim(unit + 1)}) {
      for (int k = 0; k < 6; ++k) mesh->AddVertex({corner.x, k % 2 == 0 ? -height / 2 : height / 2, corner.y});
    }
  }

  const uint32_t end = kUnitVertices * units;
  for (uint32_t v = 0; v < end; v += kUnitVertices) mesh->AddTriangle(v, v + 6, v + 12);      // bottom
  for (uint32_t v = 0; v < end; v += kUnitVertices) mesh->AddTriangle(v + 13, v + 7, v + 1);  // top
  for (uint32_t v = 0; v < end; v += kUnitVertices) {                                         // wall
    mesh->AddTriangle(v + 10, v + 11, v + 16);
    mesh->AddTriangle(v + 11, v + 17, v + 16);
  }
  mesh->AddTriangle(2, 3, 8);  // the two caps
  mesh->AddTriangle(3, 9, 8);
  mesh->AddTriangle(end - 4, end - 3, end - 14);
  mesh->AddTriangle(end - 3, end - 13, end - 14);
  mesh->EditTriangles().resize(kUnitIndices * units);
  mesh->RecalculateNormals();
  return mesh;
}

Handle<HelixPart> MeshGenerator::GenerateMesh(const Part& part, Handle<Node> block) const {
  RingPlanner& planner = *BlockGenerator::Instance;
  const auto degrees = [&](int units) { return static_cast<float>(units * planner.anglePerUnit); };

  const Handle<HelixPart> made = Instantiate(partProtoform, block);
  made->node->SetLocalEulerAngles({0, degrees(part.angleOffsetUnit), 0});
  made->mr->mesh = WedgeMesh(part.angleUnit, planner.anglePerUnit, partHeight);
  made->mr->SetMaterial(planner.Properties(part.typePart).material);
  made->mc->node->SetLocalScale(kColliderScale);
  made->mc->node->SetLocalPosition(kColliderPosition);
  made->mc->SetMesh(made->mr->mesh);
  made->isDeath = part.typePart == TypePart::Death;
  const Quat toMiddle = Euler(0, -degrees(part.angleUnit) / 2, 0);
  made->pointForCrystal->SetLocalPosition(toMiddle * made->pointForCrystal->LocalPosition());
  return made;
}

}  // namespace helix
