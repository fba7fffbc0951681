#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UISprite;
}

namespace hub {

using namespace engine;

// A light that blinks, through a SpriteAnimation somewhere below it, and changes colour now and then.
class ChristmasLights : public Component {
 public:
  bool useLights = false;
  bool randomize = true;
  Vec2 fpsLimits{1, 2};
  std::vector<Color> colors;
  int currentFPS = 1;  // also the seconds between two colours

  void SetRandomColor();

  void OnCreate() override;

 private:
  Routine ChangeColors_Cor();

  Handle<UISprite> sprite;
};

}  // namespace hub
