/*
 * Declares the two halves of upgrading: a chooser that shows options as buttons and knows nothing
 * of rooms, and a controller that knows the steps and builds the options. They meet in
 * ChooseOption, whose function carries out the change, and in the static event raised after each
 * choice.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "toys/popit_slimeshop/rooms/room_data.hpp"

namespace engine {
class Button;
class Label;
class ParticleSystem;
class UISprite;
}  // namespace engine

namespace SlimeShop {

class RoomUI;

struct ChooseOption {
  SpritePtr buttonIcon;
  // Runs before the window closes; an empty one is skipped.
  std::function<void()> buttonEvent;
};

class ChooseButton : public Component {
 public:
  Handle<UISprite> buttonIcon;
  Handle<Button> buttonScript;
  float iconSize = 200;

  void SetNewIcon(SpritePtr sprite);
};

class ChooseUpgradeController : public Single<ChooseUpgradeController> {
 public:
  Handle<Node> chooseWindow;
  std::vector<Handle<ChooseButton>> chooseButtons;
  // Hidden while the choice window is open.
  Handle<Node> upgradeButton;
  static inline Event<> OnUpgradeButtonClick;

  void InitButtons(std::vector<ChooseOption> options);
  void OpenChooseWindow();
  void CloseChooseWindow();
  void ClearButtons();

 private:
  void Chosen(int button);
  // Kept until the next InitButtons because the button handlers hold only an index into it.
  std::vector<ChooseOption> options_;
};

// Walks the room through its upgrade steps. It shows prices; it charges nothing.
class RoomUpgradeController : public Single<RoomUpgradeController> {
 public:
  Handle<RoomUI> currentRoomUI;
  // Points into currentRoomUI's own data; null until a room is set.
  RoomData* currentRoomData = nullptr;
  // Also the number of steps taken so far.
  int currentUpgradeIndex = 0;
  // A copy taken when the room is set, so later changes to the room's list do not reach it.
  std::vector<RoomUpgrade> upgradeList;
  std::vector<RoomUpgradeCurrencySettings> currencySettings;
  std::map<RoomUpgradeCurrencyType, SpritePtr> currencyIcons;
  Handle<Node> upgradeButton;
  Handle<Label> upgradePriceLabel;
  Handle<UISprite> upgradeCurrencySprite;
  Handle<ParticleSystem> upgradeParticle;
  std::vector<ChooseOption> options;

  // Steps 0 to 4 give 0, step 5 gives 1 and step 6 gives 2.
  int currentItemsUnlockedIndex() const { return std::max(currentUpgradeIndex - 4, 0); }
  void SetCuttentRoomUI(Handle<RoomUI> room);
  void UpdateUpgradeButton();
  void UpgradeRoom();
  void UpgradeFloor();
  void UpgradeWalls();
  void UpgradeDoor();
  void UpgradeCounter();
  void UpgradeItems(RoomItemName name);
  void OnUpgrade();
  void BlockUpgradeButton();
  void ActivateUpgradeButton();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsInsideList() const;
  void OfferSkins(const std::function<const RoomItem&(const RoomSkinData&)>& part,
                  void (RoomUI::*upgrade)(const RoomItem&));
  void PlayParticle();
};

}  // namespace SlimeShop
