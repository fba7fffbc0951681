/*
 * Holds small helpers that measure or react to the jelly: the finish board's payout, a test that
 * destroys bubbles lying outside the jelly's mesh, a sphere wrapped onto a target's surface, and a
 * matrix handed to the jelly's material. The bubble test casts rays towards a point from six
 * sides, then counts surface crossings to tell inside from outside. The wrap likewise relies on
 * casts against a mesh collider.
 */
#include "minigames/runners/jelly_slice/js_probes.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"

namespace jelly_slice {
namespace {

constexpr float kPastSurface = 1e-4f;  // a cast goes on from just beyond the surface it met

}  // namespace

// ---- The target

void JS_Target::OnCreate() {
  // The newest board wins: an earlier one still registered is destroyed together with its node.
  if (Instance && Instance != Handle<JS_Target>(this)) Instance->node->Destroy();
}

Handle<Node> JS_Target::FlyingBall() const {
  // The jelly rides into the board rather than flying.
  const auto ball = JS_Ball::Instance;
  return ball && ball->state() == JS_Controller_State::S1_Jumping ? ball->node : Handle<Node>();
}

Color JS_Target::BallColor() const { return SliceManager::Instance ? SliceManager::Instance->JellyColor() : kWhite; }

void JS_Target::Pay(const std::string& text, int money, Color color) const {
  // Noted even if there is no controller to end the run.
  lastMoney = money;
  if (const auto game = JS_Controller::Instance) game->GameOver_Target(text, money, color);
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
  // The check may run before Start(); with no directions the loop would find no miss and call the
  // bubble inside.
  if (directions_.empty()) Start();
  const Vec3 at = node->Position();
  bool isInside = true;
  std::vector<std::pair<Ray, RaycastHit>> hits;
  for (const Vec3& direction : directions_) {
    // Each ray starts `distance` away and ends at the bubble, so `distance` must reach beyond the
    // jelly for the crossings to count from outside.
    const Ray ray{at - direction * distance, direction};
    const RaycastHit hit = meshCollider->Raycast(ray, distance);
    if (!hit) {
      isInside = false;
      break;
    }
    hits.emplace_back(ray, hit);
  }
  // Crossings are counted only once all six rays have hit, since a single miss already settles the
  // matter.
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
  // Starting on the surface itself could meet the same surface again.
  Ray on{hit.point + ray.direction * kPastSurface, ray.direction};
  int crossings = 1;
  // With distance 1 and a first hit at 0.4, 0.6 is left. A second hit 0.3 further on makes two
  // crossings; if no more follow, the count is even and the bubble lies outside. Each pass
  // shortens `left` by at least kPastSurface, so the loop ends.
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
  // Moved before the casts, because the vertices are turned into world points through this node.
  if (look) node->SetPosition(look->WorldBounds().Center());
  // A clone takes the new positions, so `meshOld` keeps its shape and can be wrapped again.
  wrapped = meshOld->Clone();
  std::vector<Vec3>& positions = wrapped->EditPositions();
  const std::vector<Vec3>& normals = meshOld->Normals();
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vec3 from = node->TransformPoint(positions[i]);
    // A vertex without a normal uses its own position as the outward direction, as on a sphere
    // about the origin.
    const Vec3 inward = -Normalized(node->Rotation() * (i < normals.size() ? normals[i] : positions[i]));
    const RaycastHit hit = surface ? surface->Raycast({from, inward}, 1) : RaycastHit{};
    // A vertex whose cast meets nothing within 1 unit falls to the node's origin, as do all of
    // them if the target has no collider.
    positions[i] = hit ? node->InverseTransformPoint(hit.point) : Vec3(0);
  }
  wrapped->RecalculateNormals();
  if (renderer) renderer->mesh = wrapped;
}

void SetInsideMatrix::Update() {
  if (!InsideMassTransform) return;
  InsideMassMatrix = InsideMassTransform->LocalToWorld();
  if (JellyRenderer) {
    // Written to the shared material, so other renderers using that material get the matrix too.
    if (const MaterialPtr material = JellyRenderer->SharedMaterial(0))
      material->SetMatrix("_InsideMassMatrix", InsideMassMatrix);
  }
}

}  // namespace jelly_slice
