#pragma once

#include <vector>

#include "economy/shop/sfg.hpp"

namespace flipper {

// The hub's shop of the game's balls. The board stands still under it, and a choice closes it.
class SFG_TW : public economy::SFG {
 public:
  std::vector<engine::Handle<engine::Node>> objectsForSetActive;  // hidden while it is open

  void SelectItem(const std::string& type, int index, bool isStartItit) override;
  void ShopSetActive(bool active) override;
  void SetActiveObjects(bool isActive);
};

inline constexpr const char* kShopTable = "shops/flipper";

}  // namespace flipper

namespace engine {
class ScrollView;
class UISprite;
}  // namespace engine

namespace flipper {

using namespace engine;

enum class TW_SelectItem_Type { balls = 0 };
enum class TW_SelectItem_LockType { None = 0, LevelReached = 1 };

class TW_Shop;

// A cell of the older shop. Cells are never locked in this game.
class TW_SelectItem : public Component {
 public:
  TW_SelectItem_Type itemType = TW_SelectItem_Type::balls;
  int itemIndex = 0;
  Color color, colorUnlocked = kWhite, colorLocked = Color(0.5f, 0.5f, 0.5f, 1);
  Handle<UISprite> spriteBall;
  TW_SelectItem_LockType type = TW_SelectItem_LockType::None;
  bool isLocked = false;
  float unlockValue = 0;
  Handle<Node> selectedObj;

  void OnEnable() override;
  bool CheckIsLock() const { return false; }
  void SelectThis();
  void ShowLockText();
  void SetIsSelected(bool isSelected);
};

// A tab of the older shop: its cells are made from "TWOptimization/" + each name the first time it is shown.
struct TW_Shop_Info {
  std::string name;
  Handle<Node> objectShop;
  TW_SelectItem_Type type = TW_SelectItem_Type::balls;
  std::vector<Handle<TW_SelectItem>> items;
  bool isShopItemsSpawned = false;
  std::vector<std::string> shopItemsNames;

  int currentItemNum() const { return currentItemNum_; }
  void SetCurrentItemNum(int number);  // saved under the tab's key
  void Init(int tab);
  void TrySpawnShopItems();
  void UpdateSelectedItem();
  void ShopSetActive(bool isShown);
  std::string Key() const { return "TW_Shop_" + name + "_CurrentItemNum"; }

 private:
  int currentItemNum_ = -1;
};

// The stand-alone game's own ball shop, on its own keys. Nothing in the game opens it: its operations are for buttons.
class TW_Shop : public Single<TW_Shop> {
 public:
  static constexpr const char* kLastShopIndexKey = "TW_Shop_LastShopIndex";

  Handle<Node> shopContainer;
  Handle<ScrollView> shopScrollView;
  std::vector<TW_Shop_Info> shopsInfos;
  std::vector<Handle<Node>> objectsForSetActive;

  void Start() override;
  void Init();
  void SelectItem(TW_SelectItem_Type type, int index, bool isStartItit);
  void ShopSetActive(bool active);
  void SetActiveObjects(bool isActive);
  void BtnOpenShop();
  // A stored tab that names none opens the first.
  void OpenShop(int index);
  void OpenShop() { ShopSetActive(true); }
  void CloseShop() { ShopSetActive(false); }
  void OpenShop_Balls() { OpenShop(0); }
  void ResetScrollView();

 private:
  Routine ResetScrollViewAtFrameEnd();
};

}  // namespace flipper
