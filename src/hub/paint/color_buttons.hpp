#pragma once

#include "engine/scene/component.hpp"
#include "hub/lists/optim_item_info.hpp"

namespace engine {
class UISprite;
}

namespace hub {

// A button of the palette for just drawing.
class ColorValue : public Component {
 public:
  static constexpr float kPaintAlpha = 0.5f;

  Color color;
  Handle<Node> activeIcon;  // optional: the palette's one marker, which moves to the button that was pressed last

  void OnClick();
  // The same in silence.
  void Select();
};

// A colour cell of the mixing game.
class Mode3_SelectColor : public Component {
 public:
  Color color;
  Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;
  Handle<UISprite> sprite;
  Handle<Node> activeColorSprite;

  // Takes the record's colour, and joins the row of its type.
  void Fill(const OptimItemInfo_Mode3& record);
  void OnClick() { SetThisColor(); }
  void SetThisColor();
  void Deselect();
  void UpdateColor();
};

}  // namespace hub
