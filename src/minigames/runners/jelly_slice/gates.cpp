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

void GatesController::TestActionAlt() {
  SliceManager& jelly = *SliceManager::Instance;
  const Handle<Node> piece = jelly.objectToCut;
  if (!piece || slicerGates.empty()) return;
  const Handle<SliceableCollider> sliceable = piece->Get<SliceableCollider>();
  const Bounds bounds = sliceable->mr->mesh->GetBounds();

  // The hole as a solid, as long as the jelly and stood at its foot, meets a box the size of what is left.
  const MeshPtr& cutter = slicerGates.at(std::clamp(currentGates, 0, static_cast<int>(slicerGates.size()) - 1));
  const Mat4 cutterPlacement = glm::translate(Mat4(1), Vec3(bounds.Center().x, bounds.min.y, 0));
  const Mat4 boxPlacement = glm::scale(glm::translate(Mat4(1), bounds.Center()), bounds.Size());
  const MeshIntersection stamped = IntersectBox(*cutter, cutterPlacement, boxPlacement, {.capSubMesh = 1});
  if (!stamped) return;

  if (composite) composite->Destroy();
  composite = piece->Parent()->AddChild("composite");
  composite->SetLocalPosition(piece->LocalPosition());
  composite->SetLocalScale(piece->LocalScale());
  const auto renderer = composite->Add<MeshRenderer>();
  renderer->mesh = stamped.mesh;
  // The plain jelly, the box's faces as cut faces.
  renderer->SetMaterials(
      {jelly.matJellyNoShader, jelly.matSectionNoShader ? jelly.matSectionNoShader : jelly.matSection});
  jelly.MakeCurrentVisible(false);
  AboutBubbles(stamped.mesh->GetBounds());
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
