#pragma once

#include <string>
#include <vector>

#include "economy/shop/sfg_shop_info.hpp"
#include "engine/core/log.hpp"

namespace economy {

// The item shop of a mini-game. A game overrides SelectItem to wear the item; AddShop (shop_scene.hpp) builds the rest.
//
//   void SFG_Maze::SelectItem(const std::string& type, int index, bool isStartItit) {
//     if (StoreSelection(type, index) && type == "Balls") ball->Wear(index);
//   }
class SFG : public Single<SFG> {
 public:
  std::string shopPrefix;
  Handle<Node> shopContainer;
  Handle<ScrollView> shopScrollView;
  Handle<Node> shopButton;  // hidden until the cells are made
  std::vector<SFG_Shop_Info> shopsInfos;
  bool isDebug = false;

  virtual void Init();
  // Also called for every tab at start, with the stored item and `isStartItit` on.
  virtual void SelectItem(const std::string& type, int index, bool isStartItit);
  virtual void SelectDefaultItem();
  // An empty or unknown type is the tab that was open last. A subclass that overrides one form of it
  // needs `using SFG::OpenShop;`.
  virtual void OpenShop(const std::string& type, bool initOnly);
  virtual void OpenShop(int index, bool initOnly);
  // The game's time stands still while the shop is open.
  virtual void ShopSetActive(bool active);
  virtual void CloseShop() { ShopSetActive(false); }

  bool IsOpen() const;
  // Both answer -1 for a type that no tab has.
  int GetShopIndex(std::string_view type) const;
  int GetCurrentItemNumByItemType(std::string_view type) const;
  void BtnOpenShop() { OpenShop(std::string(), false); }
  void ShowShopButton();
  void InitShopItems(int index);
  void ResetScrollView();
  Routine ResetScrollView_Cor();
  void DebugLog(std::string log, LogLevel level) const;

  void Start() override;

 protected:
  // Makes `index` the tab's current item. False for a type that no tab has.
  bool StoreSelection(std::string_view type, int index);

 private:
  std::string CategoryName() const { return "UnlockObject_" + shopPrefix; }
  std::string LastTabKey() const { return shopPrefix + "_Shop_LastShopIndex"; }
};

// Holds 1 when the slime that was a game's selected ball is gone: its shop then falls back to its first item.
std::string SlimeRemovedKey(std::string_view shopPrefix);

}  // namespace economy
