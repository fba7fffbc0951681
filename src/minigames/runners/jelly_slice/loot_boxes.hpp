// Boxes that idle, come in one after another, and on a tap fly forward, turn, and show gold or a figure: the chest
// room's chests are drawn so. Also a second grid of boxes drawn by a camera of their own, opened by a tap on a box,
// with a set of openings more for a video, which stands ready for a scene that opens it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {
class Button;
class Camera;
class ParticleSystem;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

class LootBoxManager;

// Flies a selected box to before this object, then calls on.
class LootBoxSelectAnimation : public Component {
 public:
  Vec3 finishOffset{0, 0, -1};

  void SelectBox(Handle<Node> box, Callback<> then);
};

// The boxes come in one after another from an offset, turned and unseen, to their places.
class LootBoxShowAnimation : public Component {
 public:
  std::vector<Handle<Node>> boxes;
  std::vector<Vec3> positionsBoxes;
  Vec3 startOffset{0, -1, 0};
  Vec3 startAngle{0, 90, 0};
  float startDelay = 0.07f;
  float animationTime = 0.4f;
  float fanishScale = 0.8f;

  void Show();
  // Ends the box's entrance, or any flight of it, in its place: at once, or in `seconds`. False for a box not its own.
  bool Settle(Handle<Node> box, float seconds = 0);
  void OnEnable() override;

 private:
  void StartPose();
};

// One box: idles at its own pace, and on a tap flies forward, turns, and shows gold or a figure. Its clicks are
// refused meanwhile: those of its grid, or without one those of the chest room.
class LootBox : public Component {
 public:
  Handle<LootBoxSelectAnimation> lootBoxSelectAnimation;
  Handle<LootBoxManager> manager;
  Handle<Node> lid;     // what wobbles while the box idles
  Handle<Node> opened;  // where there is one, the open box, shown in place of `lid` once it has given what it holds
  Vec3 startPosition;
  Handle<Node> domino, gold, glowGold;
  Handle<ParticleSystem> effectGold;
  Handle<Node> effect;  // the opening's burst
  float delayIdle = 0.6f;
  bool isMoney = false;
  float speedIdle = 1;

  // The turn of the "show", from the flight's end to the reward.
  static constexpr float kShowTime = 0.45f;

  void Tap(bool money);
  void ShowRotateAnimation();
  void GetReward();
  void ShowMoney();
  void ShowDomino();
  void RestartEffects();
  void Idle();

  void Start() override;

 private:
  void SetBlock(bool isBlock);
};

class LootBoxManager : public Component {
 public:
  std::vector<Handle<LootBox>> lootBoxes;
  int adsAttempts = 3;
  Handle<Camera> camLootBox;
  Handle<LootBoxShowAnimation> lootBoxShowAnimation;
  Handle<Node> backgroundKeys;
  Handle<Button> buttonGetAttempts;
  int probabilityRewardSkin = 5;
  int firstSkinIndex = 0, lastSkinIndex = 0;
  int minRewardMoney = 50, maxRewardMoney = 100;
  std::vector<Handle<Node>> attemptsIcons;
  int countOpenings = 0;
  Handle<Node> background;
  bool IsBlock = false;
  bool IsShowBoxes = false;
  bool IsShowingAds = false;
  std::function<void()> UpdateCurrentAttemptsEvent, NewSkinEvent, ShowAdsEvent;

  int currentAttempts() const { return currentAttempts_; }
  void SetCurrentAttempts(int attempts);

  void ShowGrid(std::vector<Handle<Node>> viewPoints, int countAttempts, Handle<Node> keys, Handle<Button> button);
  void HideGrid();
  void ButtonGetAttempts() { GetAttempts(); }
  void GetAttempts();
  void UpdateViewAttempts();
  void SetCurrentAttemptsView() { UpdateViewAttempts(); }
  // An opening is counted; this grid gives nothing for it.
  void GetReward();
  void GetRandomSkin();
  int GetProbabilitySkin() const { return 0; }

  void OnCreate() override;

 private:
  int currentAttempts_ = 0;
};

// A tap on a box of the grid, through the grid's camera.
class LootBoxInput : public Component {
 public:
  Handle<Camera> camLootBox;
  Handle<LootBoxManager> lootBoxManager;

  void OnCreate() override;
  void Update() override;
};

}  // namespace jelly_slice
