#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace slime_road {

using namespace engine;

struct SlimeRoad_ColorSettings_ColorSetting {
  Color ballColor;
  std::vector<Color> road;      // [0] and [1]
  std::vector<Color> takeRing;  // of the burst and the splash of a loss
};

// The level's theme, cycled by level: the ball, the road and the level track; and the road style of the shop.
class SlimeRoad_ColorSettings : public Single<SlimeRoad_ColorSettings> {
 public:
  static constexpr const char* kRoadKey = "SlimeRoad_ColorSettings_CurrentRoad";

  SlimeRoad_ColorSettings_ColorSetting currentColorSettings;
  std::vector<SlimeRoad_ColorSettings_ColorSetting> colorSettings;
  std::vector<MaterialPtr> roadMaterials;
  std::vector<MaterialPtr> jumper;
  int DebugColorIndex = 0;

  void SetSettings(int index);
  void SetSettings() { SetSettings(DebugColorIndex); }
  void ApplyCurrentSettings(bool isChangeRoad);
  void ChangeRoad(int roadNum);
};

}  // namespace slime_road
