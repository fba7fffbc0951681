// The menu's shelves: toys, skins and the room's looks, each behind a lock plate until it is paid for.
#pragma once

#include <string>
#include <vector>

#include "economy/wallet/priced_item.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/popit/toy_list.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace PopIt {

using namespace engine;

class PopLockItem;
class PopToy;
class Door;

struct PopToyInfo {
  ToyDescription description;
  std::string folderName = "silicone";
  SpritePtr shopIcon;
};

class PopItem : public Component {
 public:
  int index = 0;
  bool isUnlocked = false;
  std::string analythicName, prefsName;
  Handle<PopLockItem> myLockItem;
  std::string what;
  Handle<Node> selectedMark;  // shown on the entry that is in use

  std::string GetName() const;
  void ResetStart();
  virtual void Unlock();
  virtual void Select() {}
  // A locked entry's taps go to its plate.
  void OnClick();
  void PublicOnClick() { OnClick(); }
  virtual SpritePtr Icon() const { return nullptr; }
};

class PopToyItem : public PopItem {
 public:
  PopToyInfo myInfo;
  Handle<Label> myTextMesh;
  Handle<UISprite> myCube;
  Handle<PopToy> myToy;
  Handle<Door> myDoor;
  Handle<UISprite> myPortrait;  // the toy's picture on the shelf

  void Unlock() override;
  void Select() override;
  void PlayTheToy();
  SpritePtr Icon() const override { return myInfo.shopIcon; }
  // While a painting of the toy is kept, the shelf and the gifts show the toy wearing it.
  void ShowKeptPicture();
};

class PopSkinItem : public PopItem {
 public:
  SkinDescription myInfo;
  TexturePtr texture;  // none for the toy's own look
  SpritePtr portrait;

  void Select() override { ApplySkinToCurrentToy(); }
  void ApplySkinToCurrentToy();
  SpritePtr Icon() const override { return portrait; }
};

class PopShelfItem : public PopItem {
 public:
  RoomLookDescription myInfo;
  void Select() override;
};

class PopWallItem : public PopItem {
 public:
  RoomLookDescription myInfo;
  void Select() override;
};

class PopLockItem : public Component, public economy::PricedItem {
 public:
  Handle<PopItem> myItem;
  PopPriceType lockType = PopPriceType::Coins;
  int priceAds = 1, adsLeft = 1;
  Handle<Node> plate;  // shown while the entry is locked
  Handle<Node> coinsContainer, adsContainer, vipContainer, dailyContainer;
  Handle<Label> priceCoinsTxt, priceAdsTxt;

  void UpdateUI();
  void OnClick();
  void TryToBuyByCoins();
  void TryToBuyByCrystals();
  void BuyForCoins() override;
  void BuyForCrystals() override;
  void WatchAds();
  void BuyForAds();
};

class PopShop : public Single<PopShop> {
 public:
  static constexpr int kUnlockedLook = 5, kPrizeLook = 6, kLookCount = 7;

  std::vector<Handle<PopToyItem>> popToysItems;
  std::vector<PopToyInfo> toysInfos;
  std::vector<Handle<UISprite>> cubes;
  std::vector<Handle<Label>> prices;
  std::vector<Handle<UISprite>> portraits;
  std::vector<Handle<PopToyItem>> popToysItemsVip, popToysItemsDailies;

  std::vector<Handle<PopSkinItem>> popSkinsItems;
  std::vector<Handle<PopSkinItem>> popSkinsItemsVip;
  std::vector<Handle<PopShelfItem>> popShelvesItems;
  std::vector<Handle<PopWallItem>> popWallsItems;
  Handle<Node> skinSelector, shelfSelector, wallSelector;
  // What the room's looks paint: the shelves' planks and the wallpaper.
  std::vector<Handle<UISprite>> shelves;
  Handle<UISprite> wall;
  Handle<UISprite> wallPattern;

  std::vector<Color> cubeLooks;  // by look: 0 to 4 a locked toy by its price type, 5 unlocked, 6 won as a prize
  Handle<Node> door;             // the template of the door before a locked toy

  void OnCreate() override;
  void Start() override;
  void SetCubeMeshAndMaterial(Handle<PopToyItem> item, int look);
  void ApplyShelfSkin(const RoomLookDescription& look, int i);
  void ApplyWallSkin(const RoomLookDescription& look, int i);
  Handle<PopToyItem> GetToyPrize() const;
  static bool IsToyForPrize(const PopToyItem& item);
  const PopToyInfo* GetToyInfoByIndex(int i) const;

 private:
  void MakeInfo();
};

}  // namespace PopIt
