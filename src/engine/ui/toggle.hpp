#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// A switch that a click on its node's widget flips.
class Toggle : public Component, public PointerHandler {
 public:
  Handle<Node> whenOn;  // each is shown only in its state; both are optional
  Handle<Node> whenOff;
  Event<bool> onChange;

  bool IsOn() const { return isOn_; }
  // Raises `onChange` if that is a change.
  void SetOn(bool isOn);
  void SetOnQuietly(bool isOn);

  void OnEnable() override { SetOnQuietly(isOn_); }
  void OnClick() override { SetOn(!isOn_); }

 private:
  bool isOn_ = false;
};

}  // namespace engine
