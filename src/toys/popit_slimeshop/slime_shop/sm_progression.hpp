#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/shop/sfg.hpp"
#include "economy/shop/sfg_select_item.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_lock_list.hpp"

namespace engine {
class Label;
class TweenFill;
class UISprite;
}  // namespace engine

namespace SlimeMaker_Zr {

using namespace engine;

class SM_MainController;

class SM_LockController : public Component {
 public:
  static constexpr const char* kProgressKey = "SM_LockController_progressUnlock";

  Handle<SM_MainController> mc;
  std::vector<SM_LockList> lockLists;  // forms, colours, items
  std::vector<std::vector<SpritePtr>> sprites;
  std::vector<std::vector<Color>> colors;
  Handle<Node> windowProgress;
  Handle<Label> progressLabel;
  Handle<TweenFill> progressTween;
  float addPerSlime = 0.25f;
  Handle<Node> windowUnlock;
  Handle<UISprite> unlockedItemUI;
  int unlock_listIndex = -1;
  int unlock_itemindex = -1;

  float progressUnlock() const;
  void set_progressUnlock(float value);
  void SlimeMade();
  void OnTweenFillEnd();
  bool IsHaveLocked() const;
  bool TryGetRandomLockedItem(int& listIndex, int& itemIndex) const;
  void OpenWindowUnlock();
  void UnlockAfterAds();
  void BtnCloseUnlockWindow();
  Color GetColor(int list, int index) const;
};

struct SM_RoomUpgrader_UpgradeAnimation {
  int itemIndex = 0;
  std::vector<Handle<Node>> points;
};

class SM_RoomUpgrader : public Single<SM_RoomUpgrader> {
 public:
  static constexpr const char* kLevelKey = "SM_RoomUpgrader_curLevelUpgrade";
  static constexpr const char* kIndexesKey = "SM_RoomUpgrader_UnlockedIndexes";

  Handle<SM_MainController> mc;
  std::vector<Handle<Node>> upgradeObjects;
  std::vector<SM_RoomUpgrader_UpgradeAnimation> anims;
  Handle<Node> animProtoform;
  float destroyTime = 5;
  std::vector<int> playAnimationsList;
  std::vector<int> costsUpgrade;
  int currentCost = 0;
  Handle<Node> btnUpgrade;
  std::vector<Handle<Node>> tabs;  // on while the coins cover the cost
  Handle<Label> costLabelUI, levelLabelUI;
  Handle<Node> roomUpgradeForAdsWindow;
  bool isOpeningWindow = false;
  std::vector<int> unlockedIndexes;
  // The shop's room objects that a lock holds: the object's index, and the lock's.
  std::vector<std::pair<int, int>> shopLocks;

  int curLevelUpgrade() const;
  void set_curLevelUpgrade(int value);
  bool isMaxLevel() const;
  void LoadRoomData();
  void SaveRoomData() const;
  void Apply3d();
  void Apply() { Apply3d(); }
  void ApplyUI();
  void BtnUpgrade();
  void UpgradeAfterAds();
  void BtnCloseRoomUpgrade() { CloseRoomUpgrade(); }
  void CloseRoomUpgrade();
  void UpgradeByIndex(int newItemIndex);
  void PlayAnimations();
  const std::vector<Handle<Node>>& FindAnimPointsByIndex(int index) const;
  // Room objects that were opened elsewhere (the slot machine) but never placed.
  void AddMissingOpenItems(const std::vector<int>& openItems);
  void Init();
  // The room is laid out before any shop item starts, with every object whose lock is open.
  void OnCreate() override;

 private:
  Routine OpenWindow_Cor();
};

// A room object for sale in the shop: bought, won or reached, it stands in the room.
class SM_StoreItem : public economy::SFG_LevelSelectItem {
 public:
  int unlockItemIndex = 0;

  // Shown level (slimes made + 1) below the item's level.
  bool CheckIsLock() override;
  void SelectThis() override;
  void UnlockShopItem();
  void Start() override;
};

class SFG_SlimeShop : public Single<SFG_SlimeShop, economy::SFG> {
 public:
  std::vector<Handle<Node>> objectsForSetActive;

  void ShopSetActive(bool active) override;
  void SetActiveObjects(bool isActive);
  // Leaving from the open shop must not leave time stopped.
  void OnDestroy() override;
};

}  // namespace SlimeMaker_Zr
