// After a win: the health left counted into coins, then the chest room, where keys open chests for coins and skins.
#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

class LootBox;
class LootBoxShowAnimation;

// On the win window: pays for the health left, once a win, and counts it up.
class CountWinMoney : public Component {
 public:
  Handle<UISprite> hpFill;
  Handle<Label> coinsAmount;
  Handle<Label> percents;
  float maxVolume = 1, curVolume = 1, hpLeft = 1;
  int coinsWon = 0;
  int curRewardMoney = 0;
  int coinValue = 2;

  // Each win has a number of its own: the window may be shown again for the same win, which pays nothing more.
  static inline int winNumber = 0;

  void OnEnable() override;

 private:
  Routine Count_Cor(int steps);
  int paidWin_ = -1;
};

// A chest of the room, drawn by a box view: the box flies over the others, turns, opens, and goes back to its place.
class Chest : public Component {
 public:
  Handle<LootBox> lootBox;
  Handle<Node> rewardGroup, groupCoin, groupSkin;
  Handle<Label> coinsAmount;
  Handle<UISprite> skinSprite;
  int coinsReward = 0;
  int skinIndex = 0;
  bool isOpened = false;  // this visit

  void OnClick();
  void Open();
  void GiveCoins();
  void GiveSkin();
  void Reset();
  // The box, back from its flight, among the others again.
  void ComeHome();

 private:
  void Reveal(bool isMoney);
  Handle<Node> Box() const;
};

// Opens for a video, not for a key.
class AdsChest : public Component {
 public:
  Handle<Node> chest, rewardGroup, groupCoin, groupSkin;
  Handle<Label> coinsAmount;
  Handle<UISprite> skinSprite;
  int coinsReward = 0;
  int skinIndex = 0;
  int startSkinIndex = 3200;  // the first of the jelly's lock indices

  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
  void AfterAds();
  void AbortedAds();
  void Open();
  void GiveCoins();
  void GiveSkin();
};

class ChestsManager : public Component {
 public:
  static constexpr int kKeysPerVisit = 3;
  // A box flies to it to open, and is drawn over the others meanwhile.
  Handle<Node> selectedPlace;
  Handle<LootBoxShowAnimation> lootBoxShowAnimation;

  Handle<Node> howMuchToOpenGroup;
  std::vector<Handle<Node>> miniChests;  // the keys left, shown lit
  Handle<Node> btnAddKeys, btnNoThanks;
  std::vector<Handle<Chest>> chests;
  bool adsUsed = false;
  bool gotSkinOnce = false;
  bool isBlock = false;
  int keys = kKeysPerVisit;
  MaterialPtr chestSlime, chestBubbles;  // of the jelly figure that a chest gives

  void OnEnable() override;
  void OnDisable() override;
  void ShowGrid();
  void HideGrid() {}  // the boxes are drawn with the room: no camera of their own to stop
  void AfterChestOpened();
  // The figure takes the tones of skin `skin`, and its bubbles those of its bubbles.
  void PaintFigure(int skin);
  // A chest has shown what it held.
  void AfterReveal();
  void ShowAds();
  void AfterAds();
  void AbortedAds();
  // "No thanks": on to the next level, from the menu.
  void Leave();

 private:
  Routine LeaveSoon_Cor();
};

}  // namespace jelly_slice
