#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_visualizer.hpp"

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"
#include "toys/ice_stretch_fluid/ice/crack_sound_player.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"

namespace RuzEroded::Views {

void MeshCrackVisualizer::Initialize(Handle<MeshCrackGenerator> generator) {
  meshCrackGenerator = generator;
  const IceSettings* look = settings->TryGetCurrentSettings();
  currentMaterial = look ? look->material : materialInitial;
  meshRenderer->SetMaterials({currentMaterial});
  StartRoutine(Appear_Cor());
}

Routine MeshCrackVisualizer::Appear_Cor() {
  CrackSoundPLayer::Instance->PlayFreeze();
  for (float t = 0; t < speedOfAppear; t += Time::Delta()) {
    Show(t / speedOfAppear);
    co_await NextFrame();
  }
  Show(1);
  // From here on it has a copy, so that it does not blink out when the next plate begins to fade in.
  meshRenderer->SetMaterial(CopyAsAuthored(*currentMaterial));
  OnAppear();
}

void MeshCrackVisualizer::Show(float share) {
  currentMaterial->SetColor(AuthoredColor(*currentMaterial) * share);
  if (covered) SetCoveredShare(*covered->meshRenderer->OwnMaterial(), share);
}

}  // namespace RuzEroded::Views
