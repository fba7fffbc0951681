#pragma once

#include <string>
#include <vector>

#include "economy/locked_items/lia_item_data.hpp"
#include "engine/assets/data.hpp"

namespace economy {

// A mini-game's shop as data, under assets/shops/. The slot machine draws its prizes from every table there.
//
//   {
//     "prefix": "Helix",                     // of the stored keys
//     "game": "Helix",                       // a LIA_ItemType
//     "locks": "helix",                      // a range of lock_indices.hpp; each tab has a hundred of it
//     "levelKey": "HelixGame_CurrentLevel",  // only if an item has a "level"
//     "tabs": [{"type": "Balls", "title": "shop/balls", "items": [
//       {"sprite": "helix/ball", "tint": "ff7dbb"},
//       {"sprite": "emoji/melon", "coins": 500},   // or "crystals": 25, "videos": 2, "level": 10, "vip": true
//       {"slot": true, "index": 20}                // carries one of the player's slimes
//     ]}]
//   }
//
// An item's number is its "index", or else its position in its tab. Numbers and the order of tabs are saved data.
struct ShopItem {
  int index = 0;
  std::string sprite;
  Color tint;
  LockInfo lock;
  int level = 0;  // to reach, if above 0
  bool isSlimeSlot = false;
  Data row;  // for fields of the game's own

  SpritePtr Picture() const;
};

struct ShopTab {
  std::string type;
  std::string title;  // a phrase key
  OptimItemInfo_Category category = OptimItemInfo_Category::None;
  std::vector<ShopItem> items;
};

struct ShopTable {
  std::string prefix;
  LIA_ItemType game = LIA_ItemType::Mode3;
  std::string levelKey;
  bool analyticsOnlyAds = false;
  std::vector<ShopTab> tabs;

  // By resource path: "shops/helix".
  static ShopTable Load(std::string_view path) { return Read(Data::Load(path)); }
  static ShopTable Read(const Data& table);
  // The resource paths of all of them.
  static std::vector<std::string> All();
};

}  // namespace economy
