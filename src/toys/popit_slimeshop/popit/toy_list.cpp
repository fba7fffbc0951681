/*
 * Reads the tables of toys, skins and room looks into descriptions, checking each row as it goes.
 * ReadEntry handles the shop columns that the tables have in common, and each loader adds its own
 * columns around it. A loader owns the set of unlock names and hands it to ReadEntry for each row,
 * so a repeated name is caught within one table.
 */
#include "toys/popit_slimeshop/popit/toy_list.hpp"

#include <set>

#include "engine/assets/data.hpp"

namespace PopIt {
namespace {

ShopEntry ReadEntry(const Data& row, std::set<std::string>& names) {
  ShopEntry entry;
  entry.isUnlocked = row["unlocked"].Bool(false);
  // OneOf's position picks from this array instead of being cast, because the enum has a gap here:
  // "crystals" is position 2, but Crystals is 4.
  entry.priceType = std::array{PopPriceType::Coins, PopPriceType::Ads, PopPriceType::Crystals}.at(
      row["priceType"].OneOf({"coins", "ads", "crystals"}));
  entry.price = row["price"].IntIn(0, 100000);
  entry.prefsName = row["prefsName"].String();
  entry.analythicName = row["name"].String();
  // insert reports false in second when the name is already in the set.
  row["prefsName"].Require(names.insert(entry.prefsName).second, "another entry keeps its unlock under this name");
  row["price"].Require(entry.price > 0 || entry.priceType == PopPriceType::Coins, "only coins may cost nothing");
  return entry;
}

}  // namespace

std::vector<ToyDescription> LoadToyList() {
  std::set<std::string> names;
  return Data::Load("popit/toys").Map([&](const Data& row) {
    ToyDescription toy;
    toy.design.name = row["name"].String();
    // The position is cast straight to the enum, so the words must stay in BoardShape's order:
    // "egg" is position 7, and so is Egg.
    toy.design.shape = static_cast<BoardShape>(row["shape"].OneOf(
        {"square", "round", "heart", "hexagon", "flower", "star", "octagon", "egg", "cloud", "diamond"}));
    toy.design.columns = row["columns"].IntIn(2, 12);
    toy.design.rows = row["rows"].IntIn(2, 12);
    toy.design.colors = row["colors"].Colors();
    row["colors"].Require(!toy.design.colors.empty(), "a toy needs a colour");
    toy.entry = ReadEntry(row, names);
    return toy;
  });
}

std::vector<SkinDescription> LoadSkinList() {
  std::set<std::string> names;
  return Data::Load("popit/skins").Map([&](const Data& row) {
    SkinDescription skin;
    skin.name = row["name"].String();
    // Cast by position as well: keep these words in SkinPattern's order.
    skin.pattern = static_cast<SkinPattern>(
        row["pattern"].OneOf({"own", "dots", "stripes", "hearts", "checks", "stars", "waves"}));
    skin.colors = row["colors"].Colors();
    // Own may come without colours; SkinPicture then paints plain white.
    row["colors"].Require(skin.pattern == SkinPattern::Own || skin.colors.size() >= 2, "a pattern needs two colours");
    skin.entry = ReadEntry(row, names);
    return skin;
  });
}

namespace {

std::vector<RoomLookDescription> LoadLooks(std::string_view table) {
  std::set<std::string> names;
  return Data::Load(table).Map([&](const Data& row) {
    return RoomLookDescription{.name = row["name"].String(),
                               .color = row["color"].AsColor(),
                               .accent = row["accent"].AsColor(),
                               .entry = ReadEntry(row, names)};
  });
}

}  // namespace

std::vector<RoomLookDescription> LoadShelfLooks() { return LoadLooks("popit/shelves"); }
std::vector<RoomLookDescription> LoadWallLooks() { return LoadLooks("popit/walls"); }

}  // namespace PopIt
