#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "shell/loading/button_load_game.hpp"

namespace Fluid_Zarn {

using namespace engine;

class FZR_MainController;

struct FZR_Preset {
  std::string name;  // "fluid/" + name is its picture and its phrase
  float force = 500;
  float exponent = 150;
  TexturePtr image;
  std::vector<Color> dyes;
};

// From assets/fluid/presets.json; at least one.
std::vector<FZR_Preset> LoadPresets();

// Hands the preset that was chosen in the hub to the fluid.
class FZR_Presets : public Component {
 public:
  static constexpr const char* kIndexKey = "FZR_Presets_CurrentPresetIndex";

  Handle<FZR_MainController> mc;
  std::vector<FZR_Preset> presets;
  int currentPresetIndex = 0;
  FZR_Preset currentPreset;

  void InitFluid();
};

// A hub button that opens the toy with one preset.
class FZR_ButtonLoadGame : public shell::ButtonLoadGame {
 public:
  int index = 0;
  std::string keystashKey;
  Handle<Node> menu;

  void LoadGame() override;
};

}  // namespace Fluid_Zarn
