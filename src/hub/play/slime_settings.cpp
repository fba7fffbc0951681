/*
 * Applies a numbered preset in a fixed order: the working copy first, then the slime's feel, then
 * the notice to the game, which therefore finds both already changed. The slime and the game may
 * each be absent, and their steps are then skipped.
 */
#include "hub/play/slime_settings.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/templates.hpp"
#include "hub/play/lava.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"

namespace hub {
namespace {

constexpr int kSlowFrameRate = 30;

bool IsSlowMotion(int preset) { return preset == 116 || preset == 117; }
bool Glows(int preset) { return preset == 52 || preset == 53; }

}  // namespace

// OnCreate also sets `instance`, so a component already created in the scene is used and no second
// one is made.
Handle<SlimeSettings> SlimeSettings::Instance() {
  if (!instance) instance = Instantiate(Templates::Load(kTemplatePath))->Get<SlimeSettings>();
  return instance;
}

void SlimeSettings::Start() {
  if (isSceneMenu) SetSettings(startSettingsIndex);
}

void SlimeSettings::SetSettings(int num) {
  if (num < 0 || num >= std::ssize(slimeSettings)) {
    Log::Error("No slime preset {}", num);
    num = 0;
  }
  if (!yoxGame) yoxGame = YoxGame::Instance;
  // A copy, so that moving the sliders leaves the preset in the list unchanged.
  currentSettings = slimeSettings.at(num);
  if (IsSlowMotion(num)) Time::SetTargetFrameRate(kSlowFrameRate);
  if (const Handle<SlimeMeshDeformer> slime = SlimeMeshDeformer::Instance) {
    // Overwrites only the SlimeFeel part of the deformer; the rest of its state stays.
    static_cast<SlimeFeel&>(*slime) = currentSettings;
    if (currentSettings.isInitForces) slime->ApplyInitialForces();
  }
  if (!yoxGame) return;
  yoxGame->SettingsWasChanged();
  if (Glows(num) && yoxGame->slimeObj) yoxGame->slimeObj->Add<Lava>();
}

}  // namespace hub
