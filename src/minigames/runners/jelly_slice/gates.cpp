#include "minigames/runners/jelly_slice/gates.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"

namespace jelly_slice {
namespace {

constexpr float kLineUpSpeed = 6;

}  // namespace

void GatesController::Init() {
  for (const auto& bubble : bubbles) {
    if (!bubble) continue;
    bubble->SetParent(gatesParent, Node::Keep::LocalPose);  // out of the stamped jelly, which goes
    bubble->SetActive(false);
  }
  if (composite) composite->Destroy();
  composite = {};
}

namespace {

// The hole as a solid, as long as the wall is deep, stood at the jelly's foot and in its middle across.
Mat4 CutterPlacement(const Bounds& jelly) { return glm::translate(Mat4(1), Vec3(jelly.Center().x, jelly.min.y, 0)); }

}  // namespace

const MeshPtr* GatesController::Cutter() const {
  if (slicerGates.empty()) return nullptr;
  return &slicerGates.at(std::clamp(currentGates, 0, static_cast<int>(slicerGates.size()) - 1));
}

void GatesController::TestActionAlt() {
  SliceManager& jelly = *SliceManager::Instance;
  const Handle<Node> piece = jelly.objectToCut;
  const MeshPtr* cutter = Cutter();
  if (!piece || !cutter) return;
  const Bounds bounds = piece->Get<SliceableCollider>()->mr->mesh->GetBounds();
  // The hole meets a box the size of what is left.
  const Mat4 boxPlacement = glm::scale(glm::translate(Mat4(1), bounds.Center()), bounds.Size());
  const MeshIntersection stamped = IntersectBox(**cutter, CutterPlacement(bounds), boxPlacement, {.capSubMesh = 1});
  if (!stamped) return;
  // The plain jelly, the box's faces as cut faces.
  Place(stamped.mesh, {jelly.matJellyNoShader, jelly.matSectionNoShader ? jelly.matSectionNoShader : jelly.matSection});
}

void GatesController::TestAction() {
  SliceManager& jelly = *SliceManager::Instance;
  const Handle<Node> piece = jelly.objectToCut;
  const MeshPtr* cutter = Cutter();
  if (!piece || !cutter) return;
  const auto look = piece->Get<SliceableCollider>()->mr;
  const Bounds bounds = look->mesh->GetBounds();
  // The hole meets the jelly itself, as the knives have left it: its sides, the rounding merged into a few planes,
  // keep the materials of the faces that they come from, after the hole's own.
  std::vector<ConvexSide> sides = ConvexSides(*look->mesh, Mat4(1));
  const int own = (*cutter)->SubMeshCount();
  for (ConvexSide& side : sides) side.subMesh += own;
  const MeshIntersection stamped = IntersectConvex(**cutter, CutterPlacement(bounds), sides);
  if (!stamped) return;
  std::vector<MaterialPtr> materials(own, jelly.matJellyNoShader);
  for (int subMesh = 0; subMesh < look->mesh->SubMeshCount(); ++subMesh)
    materials.push_back(look->SharedMaterial(std::min(subMesh, std::max(look->MaterialCount() - 1, 0))));
  Place(stamped.mesh, std::move(materials));
}

void GatesController::Place(const MeshPtr& mesh, std::vector<MaterialPtr> materials) {
  SliceManager& jelly = *SliceManager::Instance;
  const Handle<Node> piece = jelly.objectToCut;
  if (composite) composite->Destroy();
  composite = piece->Parent()->AddChild("composite");
  composite->SetLocalPosition(piece->LocalPosition());
  composite->SetLocalScale(piece->LocalScale());
  const auto renderer = composite->Add<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetMaterials(std::move(materials));
  jelly.MakeCurrentVisible(false);
  AboutBubbles(mesh->GetBounds());
}

void GatesController::AboutBubbles(const Bounds& shape) {
  // A bubble that sticks out of the shape on any side is left out.
  for (const auto& bubble : bubbles) {
    if (!bubble) continue;
    const auto look = bubble->Get<MeshRenderer>();
    bubble->SetParent(composite, Node::Keep::LocalPose);
    bubble->SetActive(true);
    const Bounds own = look->mesh->GetBounds();
    const Vec3 at = bubble->LocalPosition(), scale = bubble->LocalScale();
    const Vec3 low = at + own.min * scale, high = at + own.max * scale;
    const bool fits = glm::all(glm::greaterThanEqual(low, shape.min)) && glm::all(glm::lessThanEqual(high, shape.max));
    bubble->SetActive(fits);
  }
}

void Gates::Start() {
  const auto controller = GatesController::Instance;
  if (!controller || controller->finishGates.empty()) return;
  gatesNum = Random::Range(0, static_cast<int>(controller->finishGates.size()));
  controller->currentGates = gatesNum;
  if (!wall) return;
  wall->mesh = controller->finishGates[gatesNum];
  if (const auto reach = wall->node->Get<MeshCollider>()) reach->SetMesh(wall->mesh);
}

void Gates::Update() {
  const auto game = JS_Controller::Instance;
  if (!game || !game->ball) return;
  Vec3 at = node->LocalPosition();
  const float jellyX = game->currentRotationValue * game->ball->maxMoveX;
  at.x += (jellyX - at.x) * std::min(Time::Delta() * kLineUpSpeed, 1.f);
  node->SetLocalPosition(at);
}

Handle<Collider> GatesController::CompositeCollider() {
  if (!composite) return {};
  if (const auto existing = composite->Get<Collider>()) return existing;
  const auto collider = composite->Add<MeshCollider>();
  collider->SetMesh(composite->Get<MeshRenderer>()->mesh);
  return collider;
}

void CheckCollider::Update() {
  if (!big && node->Parent()) big = node->Parent()->Get<Collider>();
  if (!big || !small) return;
  const Bounds outer = big->WorldBounds(), inner = small->WorldBounds();
  if (!outer.Contains(inner.min) || !outer.Contains(inner.max)) node->Destroy();
}

}  // namespace jelly_slice
