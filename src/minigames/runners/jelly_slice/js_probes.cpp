#include "minigames/runners/jelly_slice/js_probes.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"

namespace jelly_slice {
namespace {

constexpr float kSway = 0.2f;          // of the sway's duration, either way
constexpr float kPastSurface = 1e-4f;  // a cast goes on from just beyond the surface it met

}  // namespace

// ---- The target

void JS_Target::OnCreate() {
  // A scene holds one target: a new one replaces the old.
  if (Instance && Instance != Handle<JS_Target>(this)) Instance->node->Destroy();
}

void JS_Target::Start() { StartRoutine(Start_Cor()); }

Routine JS_Target::Start_Cor() {
  if (tweenPos) {
    tweenPos->duration *= 1 + Random::Range(-kSway, kSway);
    tweenPos->Restart();
  }
  co_await NextFrame();
}

void JS_Target::OnTriggerEnter(Handle<Collider> other) {
  if (!IsEnabled() || !other) return;
  const Handle<SliceableCollider> piece = other->node->Get<SliceableCollider>();
  if (!piece || piece->isIgnoreMe) return;
  Hit(other->WorldBounds().Center().x);
}

void JS_Target::Hit(float x) {
  if (tweenPos) tweenPos->SetEnabled(false);
  tempFloat = std::abs(x - (centerPoint ? centerPoint->Position().x : node->Position().x)) * 1000;
  lastResult = CalculateResult(tempFloat);
  if (const auto game = JS_Controller::Instance; game && lastResult >= 0) {
    const JS_Target_Reward& reward = rewardInfos[static_cast<size_t>(lastResult)];
    game->GameOver_Target(reward.textScore, reward.money, reward.color);
  }
  SetEnabled(false);
}

// ---- The bubble's test

void TestRaycast::Start() { directions_ = {kRight, -kRight, kUp, -kUp, kForward, -kForward}; }

Routine TestRaycast::CheckRaysDelayed() {
  co_await NextFrame();
  for (int i = 0; i < 3; ++i) co_await EndOfFrame();
  CheckRays();
}

void TestRaycast::CheckRays() {
  if (!meshCollider && node->Parent()) meshCollider = node->Parent()->Get<MeshCollider>();
  if (!meshCollider) return;
  if (directions_.empty()) Start();
  const Vec3 at = node->Position();
  bool isInside = true;
  std::vector<std::pair<Ray, RaycastHit>> hits;
  for (const Vec3& direction : directions_) {
    const Ray ray{at - direction * distance, direction};
    const RaycastHit hit = meshCollider->Raycast(ray, distance);
    if (!hit) {
      isInside = false;
      break;
    }
    hits.emplace_back(ray, hit);
  }
  for (const auto& [ray, hit] : hits) {
    if (!isInside) break;
    if (ConcaveHull(ray, hit)) isInside = false;
  }
  In = isInside;
  if (In) {
    concaveHull = false;
    return;
  }
  Log::Info("Destroy Bubble");
  node->Destroy();
}

bool TestRaycast::ConcaveHull(Ray ray, const RaycastHit& hit) {
  // Between the surface where the ray came in and the bubble, a way that leaves the jelly and enters it again
  // crosses the surface an even number of times in all.
  float left = distance - hit.distance;
  Ray on{hit.point + ray.direction * kPastSurface, ray.direction};
  int crossings = 1;
  while (left > kPastSurface) {
    const RaycastHit next = meshCollider->Raycast(on, left);
    if (!next) break;
    ++crossings;
    left -= next.distance + kPastSurface;
    on.origin = next.point + ray.direction * kPastSurface;
  }
  concaveHull = crossings % 2 == 0;
  return concaveHull;
}

bool TestRaycast::CheckSphere() const {
  const bool isNear = Physics::CheckSphere(node->Position(), 0.001f);
  Log::Info("{}", isNear ? "Yes" : "No");
  return isNear;
}

// ---- The shrink-wrap

void ShrinkWrapSphere::WrapMe() {
  if (!meshOld || !target) return;
  const Handle<MeshRenderer> look = target->Get<MeshRenderer>();
  const Handle<MeshCollider> surface = target->Get<MeshCollider>();
  if (look) node->SetPosition(look->WorldBounds().Center());
  wrapped = meshOld->Clone();
  std::vector<Vec3>& positions = wrapped->EditPositions();
  const std::vector<Vec3>& normals = meshOld->Normals();
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vec3 from = node->TransformPoint(positions[i]);
    const Vec3 inward = -Normalized(node->Rotation() * (i < normals.size() ? normals[i] : positions[i]));
    const RaycastHit hit = surface ? surface->Raycast({from, inward}, 1) : RaycastHit{};
    positions[i] = hit ? node->InverseTransformPoint(hit.point) : Vec3(0);
  }
  wrapped->RecalculateNormals();
  if (renderer) renderer->mesh = wrapped;
}

}  // namespace jelly_slice
