#pragma once

#include <string>

#include "economy/locked_items/lia_item_data.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace economy {

class CustomCurrencyLI;
class LIA_IndicatorItem;
class SlimeSlotView;

// One cell of a mini-game's shop.
class SFG_SelectItem : public Component {
 public:
  enum class SFG_SelectItem_LockType { None, LevelReached, VIPContent };

  std::string itemType;  // its tab's
  int itemIndex = 0;
  SFG_SelectItem_LockType typeLock = SFG_SelectItem_LockType::None;
  float unlockValue = 0;  // the level to reach
  bool isLocked = false;
  bool isUseColorForItem = false;
  Color colorUnlocked;
  Color colorLocked;
  Handle<UISprite> spriteItem;
  Handle<Node> selectedObj;
  Handle<Node> lockedObj;  // shown while isLocked
  Handle<SlimeSlotView> slimeSlot;
  Handle<LIA_IndicatorItem> indicator;  // found among the children when not set
  Handle<CustomCurrencyLI> lockItem;    // likewise
  LIA_ItemType gameType = LIA_ItemType::Mode3;

  virtual void SetIsSelected(bool isSelected);
  virtual void SelectThis();
  // Prices are the lock item's business; this is for levels.
  virtual bool CheckIsLock() { return false; }
  virtual void ShowLockText();

  void OnEnable() override;
  void Start() override;
};

// A cell whose level lock opens by a game's stored level counter.
class SFG_LevelSelectItem : public SFG_SelectItem {
 public:
  std::string levelKey;

  bool CheckIsLock() override;
};

// Marks the cell of a slime slot.
class SFG_SelectItem_Slime : public Component {};

}  // namespace economy
