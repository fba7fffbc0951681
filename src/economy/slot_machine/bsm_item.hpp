#pragma once

#include "economy/fwd.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace economy {

enum class BSM_ItemType { Money, Crystals, Item };

// A prize of the slot machine.
struct BSM_ItemData {
  BSM_ItemType itemType = BSM_ItemType::Money;
  int value = 0;  // of coins or crystals
  int id = -1;    // an item's lock index
  SpritePtr sprite = {};
  Color tint = {};

  void Pay() const;
  bool operator==(const BSM_ItemData&) const = default;
};

// One cell of a reel.
class BSM_Item : public Component {
 public:
  BSM_ItemData prize;
  Handle<UISprite> itemSprite;
  Handle<Label> quantityLabel;

  void Init(const BSM_ItemData& slotData);
  void AddItem() { prize.Pay(); }
};

}  // namespace economy
