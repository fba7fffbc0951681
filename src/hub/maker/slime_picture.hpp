#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/resources.hpp"
#include "hub/maker/slime_record.hpp"

namespace engine {
class Node;
class UISprite;
}  // namespace engine

namespace hub {
using namespace engine;

// Whether the hub has this texture, colour and item. Stored and received looks are tested before they are used.
bool IsKnownLook(const SlimeLook& look);
// And its preset.
bool IsKnownSlime(const SlimeRecord& slime);

// The still picture of a slime, as a collection cell, a slot and a gift box show it.
struct SlimePicture {
  Handle<UISprite> spriteUI;
  Handle<UISprite> gradientSpriteUI;
  std::vector<Handle<UISprite>> itemsUI;
  Handle<Node> giftIcon;  // optional

  // The look must be a known one.
  void UpdateSlimeUI(const SlimeLook& look, bool isGift = false, MakeMode makeMode = MakeMode::M0_JustSlime) const;
  void SetSlime(SpritePtr texture, Color tint, const SpritePtr& item, bool isNeedChangeColor) const;
  // None hides it.
  void SetGradient(SpritePtr gradient) const;
};

}  // namespace hub
