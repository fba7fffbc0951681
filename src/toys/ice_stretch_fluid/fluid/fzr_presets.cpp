/*
 * Turns a data table into presets and copies one of them into the fluid. The choice travels
 * through the store: a button saves its index, and InitFluid reads it back.
 */
#include "toys/ice_stretch_fluid/fluid/fzr_presets.hpp"

#include "engine/assets/data.hpp"
#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/store.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_main_controller.hpp"

namespace Fluid_Zarn {

std::vector<FZR_Preset> LoadPresets() {
  const Data table = Data::Load("fluid/presets");
  table.Require(table.Size() > 0, "expected at least one preset");
  return table.Map([](const Data& row) {
    row["dyes"].Require(row["dyes"].Size() > 0, "expected at least one colour");
    const std::string name = row["name"].String();
    return FZR_Preset{name, row["force"].Float(), row["exponent"].FloatIn(1, 1e4f), LoadTexture("fluid/" + name),
                      row["dyes"].Colors()};
  });
}

void FZR_Presets::InitFluid() {
  currentPresetIndex = Store::GetInt(kIndexKey, -1);
  // A missing index reads as -1 and falls back to preset 0, as does one past the end: with 3
  // presets, 3 is refused. at() throws if there are no presets.
  const bool isKnown = currentPresetIndex >= 0 && currentPresetIndex < std::ssize(presets);
  if (!isKnown) Log::Error("WrongIndex");
  currentPreset = presets.at(isKnown ? currentPresetIndex : 0);

  Fluid& fluid = *mc->fluid;
  fluid.force = currentPreset.force;
  fluid.exponent = currentPreset.exponent;
  fluid.initial = currentPreset.image;
  fluid.dyes = currentPreset.dyes;
}

void FZR_ButtonLoadGame::LoadGame() {
  // Saved before the load begins, for InitFluid to read. It finds the index there if keystashKey
  // equals kIndexKey.
  Store::SetInt(keystashKey, index);
  ButtonLoadGame::LoadGame();
  if (menu) menu->SetActive(false);
}

}  // namespace Fluid_Zarn
