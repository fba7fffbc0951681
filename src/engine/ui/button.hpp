#pragma once

#include "engine/core/event.hpp"
#include "engine/core/transient.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Makes the widget on its node something to press. How it looks meanwhile is up to the listeners.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;  // off: it still stops the pointer, but nothing on its node answers
  Event<> onClick;
  Event<bool> onPress;  // true when the first finger comes down on it, false when the last one lets go
  Event<bool> onHover;

  bool IsPressed() const { return *fingers_ > 0; }

  void OnDisable() override;
  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override;
  void OnClick() override { onClick.Raise(); }
  void OnHover(bool isOver) override { onHover.Raise(isOver); }
  bool IsInteractable() const override { return interactable; }

 private:
  Transient<int> fingers_;
};

}  // namespace engine
