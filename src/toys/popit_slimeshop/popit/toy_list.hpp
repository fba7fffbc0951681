// What the shelves offer, as the designers list it in popit/toys.json and popit/skins.json.
#pragma once

#include <string>
#include <vector>

#include "toys/popit_slimeshop/popit/toy_maker.hpp"

namespace PopIt {

// How an entry is paid for. Vip and Daily entries never unlock, so the shelves list none.
enum class PopPriceType { Coins = 0, Ads = 1, Vip = 2, Daily = 3, Crystals = 4 };

struct ShopEntry {
  bool isUnlocked = false;  // from the start
  PopPriceType priceType = PopPriceType::Coins;
  int price = 0;  // coins, crystals or videos
  std::string analythicName;
  std::string prefsName;
};

struct ToyDescription {
  ToyDesign design;
  ShopEntry entry;
};

enum class SkinPattern { Own, Dots, Stripes, Hearts, Checks, Stars, Waves };

struct SkinDescription {
  std::string name;
  SkinPattern pattern = SkinPattern::Own;
  std::vector<Color> colors;  // ground first
  ShopEntry entry;
};

// A room's look: the shelves' wood and the wallpaper behind them.
struct RoomLookDescription {
  std::string name;
  Color color, accent;
  ShopEntry entry;
};

std::vector<ToyDescription> LoadToyList();
std::vector<SkinDescription> LoadSkinList();
std::vector<RoomLookDescription> LoadShelfLooks();
std::vector<RoomLookDescription> LoadWallLooks();

}  // namespace PopIt
