#pragma once

#include "hub/play/slime_show_hide_ui.hpp"

namespace Fluid_Zarn {

using namespace engine;

using ShowHideUI_Tween = hub::SlimeShowHideUI_Tween;

// Slides the controls out of the way while a finger is down.
class ShowHideUI : public Component {
 public:
  std::vector<Handle<TweenPosition>> tweenPositions;  // each from its shown place to its hidden one
  float speed = 1;

  void PlayTween(bool isHideUI);

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<ShowHideUI_Tween> tweens;
  bool isTouch = false;
};

}  // namespace Fluid_Zarn
