/*
 * Turns the matching tabs of a shop's table into one preset per item; when no tab matches, the
 * list is empty.
 */
#include "minigames/pouring/hg_colors.hpp"

#include "economy/shop/shop_table.hpp"

namespace pouring {

std::vector<HG_Colors> LoadColorPresets(std::string_view shopTable, std::string_view tabType) {
  std::vector<HG_Colors> presets;
  for (const economy::ShopTab& tab : economy::ShopTable::Load(shopTable).tabs) {
    if (tab.type != tabType) continue;
    for (const economy::ShopItem& item : tab.items) {
      presets.push_back({item.row["colors"].Colors()});
      // HG_TubeSprite::SetColors ignores an empty list, so a row must bring at least one colour.
      item.row.Require(!presets.back().colors.empty(), "needs \"colors\"");
    }
  }
  return presets;
}

}  // namespace pouring
