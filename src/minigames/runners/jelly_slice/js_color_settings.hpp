// The road's looks: its surfaces, its glowing edge in the colour the jelly rides in, and the background's cubes.
#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace jelly_slice {

using namespace engine;

struct JS_ColorSettings_ColorSetting {
  std::vector<Color> road;
};

// The road wears the stored style from the start; controls choose another style or the colour the jelly rides in.
class JS_ColorSettings : public Single<JS_ColorSettings> {
 public:
  static constexpr const char* kRoadKey = "JS_ColorSettings_CurrentRoad";

  JS_ColorSettings_ColorSetting currentColorSettings;
  std::vector<JS_ColorSettings_ColorSetting> colorSettings;
  std::vector<MaterialPtr> roadMaterials;  // the styles of the road's surface
  MaterialPtr jumperArrow;
  MaterialPtr cubesMaterial;
  std::vector<Color> cubesColors;  // one a colour of the jelly's ride
  std::vector<Color> ringColors;
  MaterialPtr pinkThing;  // the road's edge
  int neonColor = 0;      // into ringColors
  int DebugColorIndex = 0;

  void SetSettings(int index);
  void SetSettings() { SetSettings(DebugColorIndex); }
  void ApplyCurrentSettings(bool isChangeRoad);
  void ChangeRoad(int roadNum);
  void SetCubesColor(int color);
  void SetType() {}

  void Start() override;
};

}  // namespace jelly_slice
