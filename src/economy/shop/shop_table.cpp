/*
 * Reads a shop's data into a ShopTable and checks it on the way, so that a bad row is reported at
 * loading. Each tab takes the next hundred of the table's lock range, and an item's number is its
 * offset in that hundred. Tab order and item numbers therefore decide which lock an item has.
 */
#include "economy/shop/shop_table.hpp"

#include <algorithm>

#include "economy/locks/lock_indices.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/sprite.hpp"

namespace economy {

namespace {

constexpr int kLocksPerTab = 100;

const LockRange& ReadRange(const Data& field) {
  const auto found = std::ranges::find(locks::kAll, field.String(), &LockRange::name);
  field.Require(found != locks::kAll.end(), "no such range of lock indices");
  // Relies on Require not returning when the name is unknown, since found would then be the end
  // iterator.
  return *found;
}

ShopItem ReadItem(const Data& row, int position, int firstLock, OptimItemInfo_Category category) {
  ShopItem item;
  item.index = row["index"].Int(position);
  // Item 20 of the second tab takes range[100] + 20; a number of 100 would run into the next tab's
  // hundred.
  row.Require(item.index >= 0 && item.index < kLocksPerTab, "an item's number is 0 to 99");
  item.sprite = row["sprite"].String("");
  item.tint = row["tint"].AsColor(kWhite);
  item.lock = ReadLock(row, firstLock + item.index, category);
  item.level = row["level"].Int(0);
  item.isSlimeSlot = row["slot"].Bool(false);
  item.row = row;
  return item;
}

}  // namespace

SpritePtr ShopItem::Picture() const { return sprite.empty() ? nullptr : LoadSprite(sprite); }

ShopTable ShopTable::Read(const Data& table) {
  const std::optional<LIA_ItemType> game = ItemTypeNamed(table["game"].String());
  table["game"].Require(game.has_value(), "no such list of items");
  const LockRange& range = ReadRange(table["locks"]);
  // Three tabs need a range of at least 300, even if they hold few items.
  table["tabs"].Require(table["tabs"].Size() * kLocksPerTab <= range.count,
                        "more tabs than the lock range has room for");

  ShopTable shop{
      table["prefix"].String(), *game, table["levelKey"].String(""), table["analyticsOnlyAds"].Bool(false), {}};
  for (const Data& page : table["tabs"].Items()) {
    const int number = static_cast<int>(shop.tabs.size());
    // The tab's place becomes its category, so reordering tabs also changes their categories.
    const auto category =
        HasCategories(*game) ? static_cast<OptimItemInfo_Category>(number) : OptimItemInfo_Category::None;
    ShopTab tab{page["type"].String(), page["title"].String(""), category, {}};
    for (const Data& row : page["items"].Items()) {
      const ShopItem item = ReadItem(row, static_cast<int>(tab.items.size()), range[number * kLocksPerTab], category);
      // Explicit numbers can clash with positions: if the first item has index 1, a second item
      // without an index also gets 1 and is refused.
      row.Require(std::ranges::count(tab.items, item.index, &ShopItem::index) == 0, "another item has this number");
      row.Require(item.level == 0 || !shop.levelKey.empty(), "a level lock needs the table's levelKey");
      tab.items.push_back(item);
    }
    shop.tabs.push_back(std::move(tab));
  }
  return shop;
}

std::vector<std::string> ShopTable::All() {
  std::vector<std::string> paths = Assets::List("shops", ".json");
  for (std::string& path : paths) path.insert(0, "shops/");
  return paths;
}

}  // namespace economy
