/*
 * Fills one shop tab with cells and keeps its selected item in the store. Init starts the spawning
 * routine and restores the stored choice without waiting for the cells, so the marks are set again
 * once they exist. Selection goes by an item's number, not by its place in the list.
 */
#include "economy/shop/sfg_shop_info.hpp"

#include <algorithm>

#include "economy/badges/lia_indicators.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "economy/optional_parts.hpp"
#include "economy/shop/sfg.hpp"
#include "economy/shop/sfg_button_set_active_shop.hpp"
#include "economy/shop/sfg_select_item.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"

namespace economy {

std::string SelectedItemKey(std::string_view shopPrefix, std::string_view shopType) {
  return fmt::format("{}_Shop_{}_CurrentItemNum", shopPrefix, shopType);
}

void SFG_Shop_Info::Init(SFG& owner, const std::string& categoryName, bool activateShopButton) {
  owner.StartRoutine(TrySpawnShopItems({&owner, [this, categoryName, activateShopButton](SFG& shop) {
                                          InitLockitems(categoryName);
                                          if (activateShopButton) shop.ShowShopButton();
                                        }}));
  const int stored = Store::GetInt(SelectedItemKey(owner.shopPrefix, shopType));
  // With itemIndices 0, 1 and 20, a stored 7 falls back to 0 and that 0 is written to the store;
  // an empty list accepts whatever is stored.
  const bool isKnown = itemIndices.empty() || std::ranges::find(itemIndices, stored) != itemIndices.end();
  SetCurrentItemNum(isKnown ? stored : 0);
  owner.SelectItem(shopType, currentItemNum, true);
}

Routine SFG_Shop_Info::TrySpawnShopItems(Callback<> callback) {
  // The flag is set before the first wait, so a second call during spawning cannot make the cells
  // twice.
  if (std::exchange(isShopItemsSpawned, true)) {
    UpdateSelectedItem();
    co_return;
  }
  // Sized up front so that items[i] belongs to shopItemsNames[i]; a template that does not load
  // leaves a null, which the loops over items skip.
  items.assign(shopItemsNames.size(), nullptr);
  for (size_t i = 0; i < items.size(); ++i) {
    co_await EndOfFrame();
    const Handle<Node> protoform = Templates::TryLoad(pathPrefix + shopItemsNames[i]);
    const auto cell = protoform ? protoform->GetInChildren<SFG_SelectItem>(Inactive::Include) : nullptr;
    if (cell) items[i] = Instantiate(cell, itemsContainer ? itemsContainer : objectShop);
  }
  // Init chose the item while cells were still missing, so they get their marks here.
  UpdateSelectedItem();
  co_await Seconds(1);
  callback();
}

void SFG_Shop_Info::InitLockitems(const std::string& categoryName) {
  for (const auto& item : items) {
    const auto lock = item ? item->node->GetInChildren<CustomCurrencyLI>(Inactive::Include) : nullptr;
    if (!lock) continue;
    lock->analyticsOnlyADS = analylicsOnlyADS;
    lock->categoryName = categoryName;
    UpdateIndicator(lock);
  }
}

void SFG_Shop_Info::UpdateIndicator(Handle<CustomCurrencyLI> itemLI) {
  // The search starts at the lock's parent, so a badge beside the lock is found too.
  if (const auto badge = itemLI->node->Parent()->GetInChildren<LIA_IndicatorItem>(Inactive::Include)) {
    badge->Show(itemLI->itemIndex, badge->gameType, itemLI->category);
  }
}

void SFG_Shop_Info::SetCurrentItemNum(int index) {
  currentItemNum = index;
  Store::SetInt(SelectedItemKey(SFG::Instance->shopPrefix, shopType), index);
  UpdateSelectedItem();
}

void SFG_Shop_Info::UpdateSelectedItem() {
  for (const auto& item : items) {
    if (item) item->SetIsSelected(item->itemIndex == currentItemNum);
  }
}

void SFG_Shop_Info::ShopSetActive(bool active) {
  Show(objectShop, active);
  if (button) button->TabSetActive(active);
}

}  // namespace economy
