#pragma once

#include <string>
#include <vector>

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

class CustomCurrencyLI;
class SFG;
class SFG_ButtonSetActiveShop;
class SFG_SelectItem;

// Where a game finds the item that is selected in a tab of its shop; 0 when none is stored.
std::string SelectedItemKey(std::string_view shopPrefix, std::string_view shopType);

// One tab of a shop. It stays where it is in its shop's list, since the routine that fills it points at it.
class SFG_Shop_Info {
 public:
  std::string shopType;
  Handle<Node> objectShop;      // the page
  Handle<Node> itemsContainer;  // the page, when not set
  std::vector<Handle<SFG_SelectItem>> items;
  Handle<SFG_ButtonSetActiveShop> button;
  bool isShopItemsSpawned = false;
  std::string pathPrefix;  // of the cells' templates
  std::vector<std::string> shopItemsNames;
  std::vector<int> itemIndices;  // when given, a stored choice that is none of them counts as 0
  bool analylicsOnlyADS = false;

  int CurrentItemNum() const { return currentItemNum; }
  // Stores it and marks the cells.
  void SetCurrentItemNum(int index);

  void Init(SFG& owner, const std::string& categoryName, bool activateShopButton);
  // One cell a frame. The callback runs a second after the last, unless the cells were there already.
  Routine TrySpawnShopItems(Callback<> callback);
  void InitLockitems(const std::string& categoryName);
  void UpdateIndicator(Handle<CustomCurrencyLI> itemLI);
  void UpdateSelectedItem();
  void ShopSetActive(bool active);

 private:
  int currentItemNum = -1;
};

}  // namespace economy
