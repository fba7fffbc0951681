/*
 * Turns a held pointer into a steady series of presses on one plate. Each frame it checks the
 * pointer, limits the rate, casts a ray from the camera and passes the hit to the crack model as
 * fractions of the plate's sides. Initialize must run first, since the model, the camera and the
 * plate's bounds are set there.
 */
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_input.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"
#include "toys/ice_stretch_fluid/ice/crack_sound_player.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_visualizer.hpp"

namespace RuzEroded::CracksGeneration {
namespace {

constexpr float kRayLength = 100;
// The plate's box has no height, and a hit is rounded to either side of it.
constexpr float kHitTolerance = 0.01f;
// Six frames are 0.1 s, however their sum is rounded.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void MeshCrackGenerator::Initialize(Handle<MeshCrackVisualizer> meshCrackVisualizer, Handle<Camera> camera) {
  // Set back by one delay so that the first press counts at once. A repeated call does only this
  // and keeps the model.
  lastTimeClicked = Time::PreciseNow() - delay;
  if (std::exchange(isInitialized, true)) return;
  raycastCamera = camera;
  crackVisualizer = meshCrackVisualizer;
  // Measured once, so the plate must stay where it is from here on.
  bounds = meshCollider->WorldBounds();
  if (const IceSettings* look = settings->TryGetCurrentSettings()) {
    percentageDelta = look->commonSettings.crackRadiusExtendedRange;
  }
  CreateData();
}

// Replaces any earlier model together with its cracks and its listeners, who must then subscribe
// again.
void MeshCrackGenerator::CreateData() { model->emplace(crackVisualizer->GetTextureSize()); }

void MeshCrackGenerator::Update() {
  if (!isInitialized || !Input::PointerHeld() || UIInput::IsPointerOver()) return;
  // With a delta of 0.1 the strength is 0.9 to 1.1, which gives a new core a radius of 63 to 77
  // pixels.
  GetCrackAction(1 + Random::Range(-percentageDelta, percentageDelta));
}

void MeshCrackGenerator::GetCrackAction(float percentage) {
  if (Time::PreciseNow() - lastTimeClicked < delay - kTimeTolerance) return;
  // Noted before the ray is cast, so a press that misses the plate uses up the delay too.
  lastTimeClicked = Time::PreciseNow();
  const RaycastHit hit = Physics::Raycast(raycastCamera->ScreenPointToRay(Input::PointerPosition()), kRayLength);
  if (!hit || !Bounds{bounds.min - kHitTolerance, bounds.max + kHitTolerance}.Contains(hit.point)) return;
  // The listeners cut the plate during this call, before the sound starts.
  Model().AddCracks(GetRelativePositionOnMesh(hit.point), CrackExtensions::TOKEN_DEBUG_INITIAL_CRACK_FORCE, percentage);
  CrackSoundPLayer::Instance->PlayCrack();
}

Vec2 MeshCrackGenerator::GetRelativePositionOnMesh(Vec3 initialPosition) const {
  const Vec3 within = initialPosition - bounds.min;
  return {within.x / bounds.Size().x, within.z / bounds.Size().z};
}

Vec2i MeshCrackGenerator::GetPressPosition(Vec2 relativePos) const {
  const Vec2i textureSize = crackVisualizer->GetTextureSize();
  const Vec2i pixel = relativePos * Vec2(textureSize);
  // Rows are counted from the other end: 0.25 of 512 is 128, which becomes 384.
  return {pixel.x, textureSize.y - pixel.y};
}

}  // namespace RuzEroded::CracksGeneration
