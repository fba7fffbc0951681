#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/ui_texture.hpp"

namespace engine {

// A field of colours to press or drag on: the hues from left to right, pale at the top and deep at the bottom.
class ColorPicker : public UITexture, public PointerHandler {
 public:
  Handle<Node> marker;  // optional; a child that is kept on the picked colour
  Event<Color> onChange;

  ColorPicker();

  Color Picked() const;
  // Moves to the nearest colour that the field has, without raising `onChange`.
  void SetPicked(Color wanted);

  void OnEnable() override { PlaceMarker(); }
  void OnPress(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override;
  bool KeepsDrag() const override { return true; }

 private:
  void PlaceMarker();

  Vec2 spot_ = Pivot::kCenter;
};

}  // namespace engine
