// What a room is made of, and the steps that upgrade it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/resources.hpp"

namespace SlimeShop {

using namespace engine;

enum class RoomUpgradeType { Floor, Walls, Door, Counter, Items };
enum class RoomUpgradeCurrencyType { Coins, Crystals, Custom };
enum class RoomItemName {
  Default,
  Barel,
  Chair1,
  Chair2,
  Chair3,
  Clock,
  Cupboard,
  Flower1,
  Flower2,
  Paint1,
  Paint2,
  Paint3,
  Paint4,
  Paint5,
  Paint6,
  Paint7,
  Shelves,
  ShowCase1,
  ShowCase2,
  Table1,
  Table2,
  Table3
};
std::string_view NameOf(RoomItemName name);
// Throws for a name that is none of them.
RoomItemName RoomItemNamed(std::string_view name);

struct RoomItem {
  RoomItemName itemName = RoomItemName::Default;
  SpritePtr itemSprite;
  int depthInHierarchy = 0;
};

struct RoomSkinData {
  int skinIndex = 0;
  RoomItem floorSprite, wallsSprite, doorClosedSprite, doorOpenedSprite, counterSprite;
  std::vector<RoomItem> itemsSprites;

  // The first item of that name, or none.
  const RoomItem* FindItemByName(RoomItemName name) const;
};

struct RoomUpgrade {
  int sortIndex = 0;
  RoomUpgradeType type = RoomUpgradeType::Floor;
  RoomItemName roomItemName = RoomItemName::Default;
  int upgradePrice = 0;
  RoomUpgradeCurrencyType upgradeCurrency = RoomUpgradeCurrencyType::Coins;
};

struct RoomUpgradesData {
  bool useSort = true;
  std::vector<RoomUpgrade> upgradeList;

  // By rising sortIndex; equal ones keep their order.
  void SortUpgrades();
};

struct RoomData {
  RoomSkinData defaultSkin;
  std::vector<RoomSkinData> skins;
  RoomUpgradesData upgrades;
};

struct RoomUpgradeCurrencySettings {
  RoomUpgradeCurrencyType currency;
  SpritePtr icon;
};

struct RoomUISettings {
  SpritePtr floorSprite, wallsSprite, doorSprite, counterSprite;
  std::vector<SpritePtr> itemsSprites;
  int itemsUpgradeLvl = 0;  // how many decorations show
};

// A saved room; nothing fills it yet.
struct RoomItemData {
  int skinIndex = 0;
  int roomItemIndex = -1;
};
struct RoomSettings {
  RoomItemData floorData, wallsData, doorData, counterData;
  std::vector<RoomItemData> itemsData;
};

// assets/rooms/rooms.json, with the pictures drawn from its colours.
RoomData LoadRoomData();

}  // namespace SlimeShop
