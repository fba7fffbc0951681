#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class UISprite;

// A value in 0..1 along the widget on its node: left to right, or bottom to top.
class Slider : public Component, public PointerHandler {
 public:
  Handle<UISprite> fill;  // optional; its fill amount shows the value
  Handle<Node> thumb;     // optional; a child that is moved along the track
  float thumbInset = 0;   // how far from each end of the track the thumb stops
  bool isVertical = false;
  int steps = 0;  // the number of values it can take; 0 for any
  bool interactable = true;
  Event<float> onChange;

  float Value() const { return value_; }
  // Raises `onChange` if that is a change.
  void SetValue(float value);
  void SetValueQuietly(float value);

  void OnEnable() override { SetValueQuietly(value_); }
  void OnPress(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override;
  bool KeepsDrag() const override { return true; }
  bool IsInteractable() const override { return interactable; }

 private:
  // The thumb's two ends, in this node's space.
  std::pair<Vec2, Vec2> Travel() const;

  float value_ = 0;
};

}  // namespace engine
