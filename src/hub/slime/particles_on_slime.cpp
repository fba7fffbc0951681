/*
 * Emits particles at the fingers at a steady interval, counted in unscaled time so that the time
 * scale doesn't affect it. If there is a slime, only the fingers it feels count.
 */
#include "hub/slime/particles_on_slime.hpp"

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"

namespace hub {
namespace {

constexpr float kDistanceFromCamera = 8.5f;
constexpr float kPixelsPerParticle = 5;

}  // namespace

void ParticlesOnSlime::Update() {
  if (!isEmit) return;
  emitTimer -= Time::UnscaledDelta();
  if (emitTimer >= 0) return;
  Emit();
  emitTimer = emitDeltaTime;
}

void ParticlesOnSlime::Emit() {
  const Handle<SlimeMeshDeformer> slime = SlimeMeshDeformer::Instance;
  for (const Finger& finger : Input::Fingers()) {
    if (slime && !slime->Feels(finger)) continue;
    particleTR->SetPosition(slimeCamera->ScreenToWorldPoint({finger.previous, kDistanceFromCamera}));
    // A move of 23 pixels gives 5 particles; a finger at rest still gives 1, and 50 pixels or more
    // give 10.
    particle->Emit(Clamp(RoundToInt(Length(finger.Delta()) / kPixelsPerParticle), 1, 10));
  }
}

}  // namespace hub
