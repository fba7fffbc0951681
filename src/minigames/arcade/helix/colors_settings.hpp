#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace helix {

using namespace engine;

// A theme.
struct ColorSetting {
  Color ballColor;
  Color towerColor;
  Color basicPartColor;
  MaterialPtr deathMaterial;
  Color backgroudGradientColorTop;
  Color backgroudGradientColorBottom;
};

// Paints the scene in one of its themes.
class ColorsSettings : public Single<ColorsSettings> {
 public:
  ColorSetting currentColorSettings;
  std::vector<ColorSetting> colorSettings;
  MaterialPtr cylinderTowerMaterial;
  Handle<Camera> backgroundGradientUI;   // its sky is the gradient
  MaterialPtr basicTransparentMaterial;  // of smashed parts
  int DebugColorIndex = 0;

  // An index that names no theme gives any of them.
  void SetSettings(int index);
  void SetSettings() { SetSettings(DebugColorIndex); }
  // Deadly parts that are built already keep their look.
  void ApplyCurrentSettings();
};

}  // namespace helix
