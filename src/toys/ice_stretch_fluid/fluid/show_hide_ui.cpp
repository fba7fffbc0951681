#include "toys/ice_stretch_fluid/fluid/show_hide_ui.hpp"

#include "engine/input/input.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_input.hpp"

namespace Fluid_Zarn {

void ShowHideUI::Start() {
  // The list is of all scenes: the hub's may be gone by now, and an idle bob is no slide.
  for (const auto& tween : tweenPositions) {
    if (!tween || tween->from == tween->to || tween->style != Tween::Style::Once) continue;
    tweens.push_back({tween, tween->from, tween->to});
  }
}

void ShowHideUI::LateUpdate() {
  // A button must not run away from the finger that presses it.
  if (!isTouch && Input::PointerPressed() && !UIInput::IsPointerOver()) PlayTween(isTouch = true);
  if (isTouch && Input::PointerReleased()) PlayTween(isTouch = false);
}

void ShowHideUI::PlayTween(bool isHideUI) {
  for (const ShowHideUI_Tween& tween : tweens) tween.Play(isHideUI, speed);
}

}  // namespace Fluid_Zarn
