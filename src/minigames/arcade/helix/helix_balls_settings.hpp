#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace helix {

using namespace engine;

// What an item of the shop makes of the ball.
struct HelixBallsSettings_Ball {
  int ballModel = 0;
  MaterialPtr material;             // none keeps the model's own
  bool isNeedUseBasicColor = true;  // the theme's colour, not `color`
  Color color;
  bool isUserSlime = false;
};

class HelixBallsSettings : public Component {
 public:
  std::vector<HelixBallsSettings_Ball> ballsSettings;

  // The first for an index that names none.
  const HelixBallsSettings_Ball& GetBallSettings(int index) const {
    return ballsSettings.at(index >= 0 && index < std::ssize(ballsSettings) ? index : 0);
  }
};

}  // namespace helix
