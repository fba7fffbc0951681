/*
 * Turns the player's fingers into movement of the soft body and keeps its drawn skin in step.
 * Update converts the felt fingers to the slime's own space, steps the body and marks the surface
 * stale; the surface is brought up to date only when drawing or painting asks for it. Start has to
 * run first, since it builds the body and the surface and measures the camera distance that
 * ScreenToSlime projects with.
 */
#include "hub/slime/slime_mesh_deformer.hpp"

#include "engine/core/time.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/ui_input.hpp"

namespace hub {
namespace {

constexpr float kPrintFade = 3;  // a second

}  // namespace

void SlimeMeshDeformer::Start() {
  Initialize();
  node->SetLocalRotation(Quat());
  u_distanceToCam = Distance(node->Position(), Camera::Main()->node->Position());
  surface->emplace(*this, u_distanceToCam);
  node->Get<SlimeRenderer>()->OwnMaterial();
}

void SlimeMeshDeformer::Update() {
  // With canDeform off nothing advances: prints keep their strength and the surface is not marked
  // stale.
  if (!canDeform) return;
  std::array<SlimeFinger, Input::kMaxFingers> fingers;
  size_t count = 0;
  for (Fingerprint& print : prints) print.strength = MoveTowards(print.strength, 0, kPrintFade * Time::Delta());
  for (const Finger& finger : Input::Fingers()) {
    if (!Feels(finger) || count == fingers.size()) continue;
    fingers[count++] = {ScreenToSlime(finger.previous), ScreenToSlime(finger.position), !finger.IsDown()};
    Fingerprint& print = prints.at(finger.id);
    // A new touch starts from 0, or it would take over what is left of the last print with the
    // same id.
    const float before = finger.phase == FingerPhase::Began ? 0 : print.strength;
    // The gain works against the fade of 0.05 a frame at 60 frames a second, so a held print
    // settles near 0.91: (0.91 - 0.05) * 0.65 + 0.35.
    print = {fingers[count - 1].current, Lerp(before, 1, 0.35f)};
  }
  Step(std::span(fingers).first(count), Time::Delta());
  isSurfaceStale = true;

  if (!audioSlimeMove) return;
  const Vec3 emitter = audioSlimeMove->Position();
  const Vec3 lastFingerPos = count > 0 ? fingers[count - 1].current : Lerp(emitter, node->Position(), 0.1f);
  audioSlimeMove->SetPosition({Lerp(Vec2(emitter), Vec2(lastFingerPos), 0.3f), emitter.z});
}

// A mini-game switches the hub's camera off: its fingers are not for the slime beneath it.
bool SlimeMeshDeformer::Feels(const Finger& finger) const {
  return !areFingersBlocked && !UIInput::HasTaken(finger.id) && Camera::Main();
}

bool SlimeMeshDeformer::IsMeshTouched() const {
  return canDeform && std::ranges::any_of(Input::Fingers(), [this](const Finger& finger) { return Feels(finger); });
}

Vec3 SlimeMeshDeformer::ScreenToSlime(Vec2 screenPoint) const {
  return node->InverseTransformPoint(Camera::Main()->ScreenToWorldPoint({screenPoint, u_distanceToCam}));
}

Vec2 SlimeMeshDeformer::UvAtScreenPoint(Vec2 screenPoint) {
  const SlimeSurface* skin = Surface();
  return skin ? skin->UvAt(ScreenToSlime(screenPoint)) : Vec2(0.5f);
}

SlimeSurface* SlimeMeshDeformer::Surface() {
  if (!*surface) return nullptr;
  // Clearing the flag here lets all calls between two Updates share a single rebuild.
  if (std::exchange(isSurfaceStale, false)) (*surface)->Update(*this, prints);
  return &**surface;
}

void SlimeRenderer::Draw(Batcher& batcher) {
  SlimeSurface* surface = node->Get<SlimeMeshDeformer>()->Surface();
  if (!surface) return;
  const View& view = batcher.GetView();
  mesh = surface->MeshFor(view, node->InverseTransformPoint(view.position));
  MeshRenderer::Draw(batcher);
}

}  // namespace hub
