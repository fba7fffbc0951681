/*
 * Turns the shops' lists of locked items into one text file and reads that file back into
 * settings. Writing loads each table, lets PopulateData fill in its items and prints them row by
 * row; reading resolves the game's name first and then builds each item through ReadItem. The two
 * directions share the field names, the lock names and the numbers of the category enum, so a
 * change to one side has to be made on the other.
 */
#include "economy/locked_items/shop_prizes.hpp"

#include "economy/shop/shop_table.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/sprite.hpp"

namespace economy {

namespace {

// Clamping keeps a channel within two digits, as 1.2 would otherwise round to 306 and print as
// 132. Alpha is added only below 1: an opaque (1, 0.5, 0) gives ff8000, and with alpha 0.5 it
// gives ff800080.
std::string Hex(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp(channel, 0.f, 1.f) * 255)); };
  std::string text = fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  if (color.a < 1) text += fmt::format("{:02x}", byte(color.a));
  return text;
}

std::string_view LockName(const LIA_ItemData& item) {
  switch (item.lockType) {
    case TypeOfLock::Simple: return "videos";
    case TypeOfLock::VIP: return "vip";
    case TypeOfLock::Shop: return item.currencyType == CurrencyType::Crystals ? "crystals" : "coins";
    default: return "level";
  }
}

LIA_ItemData ReadItem(const Data& row, LIA_ItemType game) {
  LIA_ItemData item{.liIndex = row["index"].Int(), .gameItemType = game};
  item.spriteName = row["sprite"].String();
  item.tint = row["tint"].AsColor();
  item.liSprite = item.spriteName.empty() ? nullptr : LoadSprite(item.spriteName);
  item.category =
      static_cast<OptimItemInfo_Category>(row["category"].IntIn(0, static_cast<int>(OptimItemInfo_Category::None)));
  // The cases are positions in this list of names, so a name added or moved here shifts them.
  switch (row["lock"].OneOf({"coins", "crystals", "videos", "vip"})) {
    case 0: item.lockType = TypeOfLock::Shop; break;
    case 1: item.lockType = TypeOfLock::Shop, item.currencyType = CurrencyType::Crystals; break;
    case 2: item.lockType = TypeOfLock::Simple; break;
    default: item.lockType = TypeOfLock::VIP; break;
  }
  return item;
}

}  // namespace

std::string WriteShopPrizes(const std::vector<std::string>& tables) {
  std::string text =
      "// Written by `slime-design shop-prizes` from the tables under shops/: what of each starts locked.\n[\n";
  for (size_t t = 0; t < tables.size(); ++t) {
    LIA_SO_Data shop{ShopTable::Load(tables[t]).game, tables[t], {}};
    shop.PopulateData();
    text += fmt::format("  {{\"table\": \"{}\", \"game\": \"{}\", \"items\": [", shop.path, NameOf(shop.type));
    for (size_t i = 0; i < shop.itemsData.size(); ++i) {
      const LIA_ItemData& item = shop.itemsData[i];
      text += fmt::format(
          "{}\n    {{\"index\": {}, \"lock\": \"{}\", \"category\": {}, \"sprite\": \"{}\", \"tint\": \"{}\"}}",
          i ? "," : "", item.liIndex, LockName(item), static_cast<int>(item.category), item.spriteName, Hex(item.tint));
    }
    // An empty list closes on its own line as [], and the last table gets no comma.
    text += fmt::format("{}]}}{}\n", shop.itemsData.empty() ? "" : "\n  ", t + 1 < tables.size() ? "," : "");
  }
  return text + "]\n";
}

std::vector<LIA_SettingsData> ReadShopPrizes() {
  return Data::Load(kShopPrizesPath).Map([](const Data& table) {
    const std::optional<LIA_ItemType> game = ItemTypeNamed(table["game"].String());
    // Checked before game is dereferenced below, since ItemTypeNamed may find nothing.
    table["game"].Require(game.has_value(), "no such list of items");
    LIA_SettingsData shop{.name = table["table"].String(), .data = {*game, table["table"].String(), {}}};
    shop.data.itemsData = table["items"].Map([&](const Data& row) { return ReadItem(row, *game); });
    return shop;
  });
}

}  // namespace economy
