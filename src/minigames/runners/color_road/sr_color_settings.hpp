#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace color_road {

using namespace engine;

struct SR_ColorSettings_ColorSetting {
  std::vector<Color> road;  // [1] tints the road, the jump-off piece and the target
};

// The level's theme, cycled by level, and the road style that the shop sells.
class SR_ColorSettings : public Single<SR_ColorSettings> {
 public:
  static constexpr const char* kRoadKey = "SR_ColorSettings_CurrentRoad";

  SR_ColorSettings_ColorSetting currentColorSettings;
  std::vector<SR_ColorSettings_ColorSetting> colorSettings;
  std::vector<MaterialPtr> roadMaterials;  // the styles
  std::vector<MaterialPtr> jumper;         // the two of the jump-off piece
  MaterialPtr cubesMaterial;
  std::vector<Color> cubesColors;  // one a ball colour
  int DebugColorIndex = 0;

  void SetSettings(int index);
  void SetSettings() { SetSettings(DebugColorIndex); }
  void ApplyCurrentSettings(bool isChangeRoad);
  void ChangeRoad(int roadNum);
  void SetCubesColor(runners::SR_RoadGenerator_Colors color);
};

}  // namespace color_road
