#pragma once

#include "engine/core/math.hpp"

namespace engine {

// Points are in the 720 x 1280 screen, origin bottom left.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  // since the last notice
  Vec2 start;  // where it came down
};

// For a component that answers the pointer: `class Tab : public Component, public PointerHandler`. The topmost widget
// under a finger takes it, and every enabled handler on that widget's node is told, in order. Each press is followed by
// one release, also when the widget is hidden or the input is blocked meanwhile.
class PointerHandler {
 public:
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnRelease(const PointerEvent&) {}
  // After the release, when the finger lifted on the widget, near where it came down, and scrolled nothing.
  virtual void OnClick() {}

  // In a scroll view a drag goes to the view, and releases the widget, unless one of its handlers keeps it.
  virtual bool KeepsDrag() const { return false; }
  virtual void OnDragStart(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  virtual void OnHover(bool /*isOver*/) {}

  // While any handler of a node says no, none of them hears of new presses or of clicks.
  virtual bool IsInteractable() const { return true; }
  // Instead of a click, where a handler said no: a sign for the player that the control is off for now.
  virtual void OnRefusedClick() {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
