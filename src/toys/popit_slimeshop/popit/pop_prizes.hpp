// The prize bar that every press fills, the window of six gift boxes, the toy offer and the x4 boost.
#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace PopIt {

using namespace engine;

class PopPrizeManager;
class PopToyItem;

// ---- The rules, apart from the screen

// How many presses fill the bar, by the number of windows ever opened.
int BarMaximum(int openedReal);

struct BoxReward {
  bool isToy = false;
  int amount = 0;  // when not a toy: 5 is crystals, any other amount coins
};
// What the box opened k-th (from 0) in a window pays: `opened` windows so far, this one included.
BoxReward RewardOf(int opened, int k, bool isFair, const std::vector<int>& prizes);

// "4:59", "0:07".
std::string CountdownText(float seconds);

class PopPrize : public Component {
 public:
  int index = 0;
  bool isOpened = false, isAds = false;
  Handle<Node> opened, closedFree, closedAds, particle;
  Handle<Node> ttFrom, ttTo;
  Handle<PopPrizeManager> manager;

  void OnClick();
  void OpenFree();
  void OpenAds();
  void AfterAds();
  void SetAds();
  void ResetMe(Handle<PopPrizeManager> obj);
};

class PopPrizeManager : public Component {
 public:
  int prizeProgress = 0, prizeProgressMax = 100;
  Handle<UISprite> prizeFill;
  Handle<Node> readyFill;

  Handle<Node> myPopup;
  std::vector<Handle<PopPrize>> prizesItems;
  std::vector<int> prizes;  // one amount per box position
  int prizesCollected = 0;
  bool wasToy = false, isBusy = false;
  Handle<Node> labelGift, btnClose;
  float closeTimer = 2;

  int opened = 0, openedReal = 0;
  bool isFair = true;
  int streak = 0;

  Handle<PopToyItem> currentToy;
  Handle<UISprite> portrait, portrait2, prizePortrait;
  Handle<Node> titleCoins, bgPrize;

  Handle<Node> flyObjectUI;
  Handle<UISprite> flyIcon;
  SpritePtr coinSprite, crystalsSprite;
  Handle<Label> coinsLabel;
  Handle<Node> wonToy;
  // What fades as the won toy shrinks back: the glow behind it, the window's portrait of the toy, and the caption.
  Handle<Node> taBgPrize, taPortrait, taTitle;

  Handle<Node> btn;  // the toy offer during a game
  float maxTimer = 60, timer = 0;
  bool isActive = false;
  Handle<Node> prizePopup;

  void OnCreate() override { currentToy = {}; }
  void Start() override;
  void AddProgress(int val);
  void ActivateReadyFill();
  void TryOpen();
  void TryClose();
  void OpenPrize(Handle<PopPrize> prize);
  void ResetPrizes();
  void SetMax() { prizeProgressMax = BarMaximum(openedReal); }
  void FindToy();
  void UnlockCurrentToy();
  void GiveGold(Handle<PopPrize> prize, int amount);
  void TryGiveToy(Handle<PopPrize> prize);
  void GiveToy(Handle<PopPrize> prize);
  void ActivateMe();
  void HideMe();
  void Update() override;
  void PublicOnClick();
  void CloseRate();

 private:
  void ShowFill();
  void FlyCoin(Handle<PopPrize> prize, bool isCrystals);
  void FlyToy(Handle<PopPrize> prize);
  Routine FlyCoin_Cor(Handle<PopPrize> prize, bool isCrystals);
  Routine FlyToy_Cor(Handle<PopPrize> prize);
  Routine Close_Cor();
};

class PopX4 : public Component {
 public:
  float maxTimer = 300, timer = 0;
  bool isActive = false;
  Handle<Node> button;  // shown in a game while the boost is to be had or runs
  Handle<Node> dark;    // with the countdown, while the boost runs
  Handle<Node> ads;     // the video button, while it does not
  Handle<Label> labelTimer;

  void SetActive(bool f);
  void PublicOnClick();
  void ActivateMe();
  void Update() override;
};

}  // namespace PopIt
