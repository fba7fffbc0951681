#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/locks/lock_info.hpp"
#include "engine/core/color.hpp"

namespace economy {

// The list that an item belongs to. The names are part of the badges' keys.
enum class LIA_ItemType {
  Mode3,
  Slime,
  MakeItem,
  Maze,
  Helix,
  PaintPop,
  SlimeRoad,
  SR,
  HG,
  PinPull,
  Pinball,
  JellySlice,
  SlimeShop,
  MiniGamesItem,
  SlimeCategory,
};

std::string_view NameOf(LIA_ItemType type);
std::optional<LIA_ItemType> ItemTypeNamed(std::string_view name);
// Whether the kind's new items are counted tab by tab.
bool HasCategories(LIA_ItemType type);

// One item that is still locked.
struct LIA_ItemData {
  int liIndex = -1;
  SpritePtr liSprite;
  Color tint;  // of the picture
  std::string spriteName;
  TypeOfLock lockType = TypeOfLock::Simple;
  CurrencyType currencyType = CurrencyType::Money;
  LIA_ItemType gameItemType = LIA_ItemType::Mode3;
  OptimItemInfo_Category category = OptimItemInfo_Category::None;
};

// What the economy reads of a cell of the hub's lists, whose records derive from this.
struct LockableCell : LockInfo {
  bool IsEnableItem = false;
  std::string nameSprite;  // in the list's folder
  std::string customPath;  // wins over nameSprite
  SpritePtr selectSprite;  // the picture of a cell that names none
  Color tint;
};

}  // namespace economy
