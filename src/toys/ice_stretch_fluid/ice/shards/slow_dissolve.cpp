/*
 * Fades a loose piece to clear over a random time and then releases it to the pool. Being shown
 * starts the fade, being hidden stops it, and a restart of the plate cuts it short.
 */
#include "toys/ice_stretch_fluid/ice/shards/slow_dissolve.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/simple_mesh_view.hpp"
#include "toys/ice_stretch_fluid/ice/plate/split_mesh_controller.hpp"
#include "toys/ice_stretch_fluid/ice/shards/crack_piece_pool.hpp"

namespace RuzEroded::Interactions {

void SlowDissolve::Reset() {
  meshRenderer = node->Get<MeshRenderer>();
  view = node->Get<SimpleMeshView>();
}

void SlowDissolve::SetMinMaxDissolveTime(float min, float max) {
  // So -9 and 4 give a range from 4 to 9.
  minDissolveTime = std::min(std::abs(min), std::abs(max));
  maxDissolveTime = std::max(std::abs(min), std::abs(max));
}

void SlowDissolve::OnCreate() {
  SplitMeshController::OnRestartCommandRecive.Add(this, &SlowDissolve::ForceDissolveImmediate);
}

void SlowDissolve::OnEnable() { StartRoutine(Dissolve_Cor()); }

// Kept from before the first fade, so that a reused piece starts from this colour and not from the
// clear one it ended with.
void SlowDissolve::Start() { colorFromLerp = meshRenderer->SharedMaterial()->GetColor(); }

Routine SlowDissolve::Dissolve_Cor() {
  const float dissolveTime = Random::Range(minDissolveTime, maxDissolveTime);
  float currentTime = 0;
  do {
    co_await NextFrame();
    currentTime += Time::Delta();
    meshRenderer->OwnMaterial()->SetColor(Lerp(colorFromLerp, colorToLerp, InverseLerp(0, dissolveTime, currentTime)));
  } while (currentTime < dissolveTime);
  ForceDissolveImmediate();
}

void SlowDissolve::ForceDissolveImmediate() {
  // A restart reaches the idle views too, and the pool throws for those.
  if (node->IsActiveSelf()) CrackPiecePool::Instance->ReleaseView(view);
}

}  // namespace RuzEroded::Interactions
