#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class UISprite;
class Widget;
}  // namespace engine

namespace look {

using namespace engine;

// On every dialog. One that lies wholly under a dialog in front of it, card under card and title under title, is not
// drawn, and the dim of the next dialog drawn darkens as the two dims would have: a result window under the offer of a
// second chance, say. On the software driver a dim over the screen costs a millisecond a frame.
class DialogCover : public Component {
 public:
  Handle<UISprite> dim, card;
  Handle<Widget> title;  // its badge, which may be absent

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct DialogCovers;

  void Darken(float alpha);
  void Restore();

  Color ownDim_;  // while darkened
  bool isDarkened_ = false;
};

}  // namespace look
