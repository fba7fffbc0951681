/*
 * Resets a scroll list, slides a drawer between two fixed places and sets the height of a widget's
 * bottom edge.
 */
#include "shell/scripts/layout_scripts.hpp"

#include "engine/input/input.hpp"

namespace shell {

void ResetOnEnable::OnEnable() {
  // The first enabling always resets, as wasReset is still false then; resetOnce only stops the
  // later ones.
  if (std::exchange(wasReset, true) && resetOnce) return;
  scroll->ResetPosition();
  if (isDelay) StartRoutine(Reset_Cor());
}

Routine ResetOnEnable::Reset_Cor() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  scroll->ResetPosition();
}

void UIControl::Update() {
  if (Input::KeyPressed(Key::P)) OpenPanel();
}

void UIControl::Slide(bool isOpen) {
  buttonOpen->SetActive(!isOpen);
  buttonClose->SetActive(isOpen);
  panel->Get<Anchor>()->position = {isOpen ? 5 : -215, -40};
}

void IOS_UIFix::Start() {
  if (!widget) widget = node->Get<Widget>();
  const auto anchor = widget ? widget->node->Get<Anchor>() : nullptr;
  if (!anchor) return;
  const Vec2 min = anchor->OffsetMin(), max = anchor->OffsetMax();
  anchor->anchorMin.y = 0;
  // Only the lower offset is new; the others are those read before the anchor moved.
  anchor->SetOffsets({min.x, bottomOffset}, max);
  anchor->Apply();
}

}  // namespace shell
