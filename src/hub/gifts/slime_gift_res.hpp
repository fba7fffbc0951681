#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace hub {
using namespace engine;

class SlimeGift_BoxUI;
class SlimeGift_GetGiftUI;
class SlimeGift_SendGiftUI;

// The gifts' windows, boxes, bows and colours. The numbers may come from a link, so any number will do.
class SlimeGiftRes : public Single<SlimeGiftRes> {
 public:
  std::string resPath;
  std::string sendGiftUI_path, getGiftUI_path, boxesPath, bowsPath;  // each follows resPath
  Handle<Node> sendGiftUI_parent, getGiftUI_parent;
  std::vector<Color> colorsBox, colorsRibbon;

  // Both log a missing template, and give none.
  Handle<SlimeGift_SendGiftUI> Instantiate_SendGiftUI() const;
  Handle<SlimeGift_GetGiftUI> Instantiate_GetGiftUI() const;
  // An unknown box or colour is the first one; an unknown bow is none.
  Handle<SlimeGift_BoxUI> GetBoxUI(int index, Handle<Node> parent) const;
  SpritePtr GetRibbonBowSprite(int index) const;
  Color GetColorBox(int index) const;
  Color GetColorRibbon(int index) const;
};

}  // namespace hub
