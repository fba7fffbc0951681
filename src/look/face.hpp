#pragma once

#include <string>

#include "engine/core/transient.hpp"

#include "engine/render/resources.hpp"
#include "look/element.hpp"

namespace engine {
class Button;
}

namespace look {

// The glossy art of a button. Give it to a button's sprite, and the text and the glyph follow.
SpritePtr ButtonSprite(Hue hue);
SpritePtr RoundSprite(Hue hue);
// Any other sprite counts as white.
Hue HueOf(const SpritePtr& sprite);

// Keeps an icon and a label centred on their node's widget, and coloured to suit its sprite, as the words, the size
// or the sprite change. A button that is not interactable turns grey.
class Face : public Component {
 public:
  Handle<UISprite> plate;  // each of the four is optional
  Handle<UISprite> icon;
  Handle<engine::Label> label;
  Handle<engine::Button> button;
  bool isGlyph = false;
  bool isStacked = false;  // the icon above the text
  bool isTight = false;    // the words may come nearer the ends, as on a tab, which is all words

  // Gives the widget a size, and the icon and the text the sizes that suit it.
  void Fit(Vec2 size);
  void Refresh();

  void OnEnable() override;
  void LateUpdate() override;
  // Lays out again if the words changed since the last layout.
  void RefreshIfChanged();

 private:
  friend class LateFaces;
  void GreyOutIfDisabled();
  void MatchPlate();
  void CenterRow();
  void FitRow(Vec2 size);
  void FitStack(Vec2 size);

  std::string laidOut_;               // the words of the last layout
  engine::Transient<bool> isListed_;  // among those laid out again at the frame's end
  SpritePtr matched_;                 // the sprite that the colours were chosen for
  SpritePtr whenEnabled_;             // set while it is greyed out
  float lift_ = 0;                    // of the face's middle over the widget's: the lip is below
};

}  // namespace look
