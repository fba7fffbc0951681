#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// Slides an upright scroll view from one place to another: from the machine to its list of prizes, or back.
class BSM_ScrollToRewardsButton : public Component {
 public:
  Handle<ScrollView> sv;
  float animationTimer = 5;
  bool isAnimated = false;
  Vec3 winItemStartPosition{};
  Vec3 resultWinItemPosition{};

  void OnClick();

  void OnEnable() override { isAnimated = false; }

 private:
  Routine Scroll_Cor();
};

}  // namespace economy
