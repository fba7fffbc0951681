/*
 * Reads the grey, the water presets and the pin pictures from the shop's table into lists, and
 * looks them up by index.
 */
#include "minigames/arcade/pull_pin/pp_looks.hpp"

#include "economy/shop/shop_table.hpp"
#include "minigames/arcade/pull_pin/sfg_pp.hpp"
#include "minigames/pouring/hg_colors.hpp"

namespace Zib {
namespace {

template <class T>
const T& ItemOrFirst(const std::vector<T>& items, int index) {
  // With four items, 2 gives the third, while -1 and 4 both give the first. An empty list has no
  // first item, and at() throws.
  return items.at(index >= 0 && index < std::ssize(items) ? index : 0);
}

}  // namespace

PP_SlimeColorsData PP_SlimeColorsData::Load() {
  PP_SlimeColorsData data;
  data.defaultSlimeColor.color = Data::Load(SFG_PP::kTable)["grey"].Colors();
  for (const pouring::HG_Colors& preset : pouring::LoadColorPresets(SFG_PP::kTable, SFG_PP::kWaterTab)) {
    data.slimeColors.push_back({DropsType::Active, preset.colors});
  }
  return data;
}

const std::vector<Color>& PP_SlimeColorsData::GetColorsByIndex(int index) const {
  return ItemOrFirst(slimeColors, index).color;
}

PP_PinData PP_PinData::Load() {
  PP_PinData data;
  for (const economy::ShopTab& tab : economy::ShopTable::Load(SFG_PP::kTable).tabs) {
    if (tab.type != SFG_PP::kPinsTab) continue;
    // Table order sets the indices, so moving an item changes which picture an index gives.
    for (const economy::ShopItem& item : tab.items) data.pinSprites.push_back(item.Picture());
  }
  return data;
}

SpritePtr PP_PinData::GetSkinByIndex(int index) const { return ItemOrFirst(pinSprites, index); }

}  // namespace Zib
