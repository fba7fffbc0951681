#pragma once

#include <string>

#include "economy/fwd.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace Zib {

// The piggy bank, which fills by the device's clock while the game is closed or in the background.
// Its node must stay active, to hear the game go.
class OfflineCashController : public Component {
 public:
  int currentMoney = 0;
  int maxMoney = 1000;
  int moneyPerHour = 1000;
  Handle<Label> moneyLabel;
  Handle<Button> takeButton;
  Handle<UISprite> moneySlider;
  int maxUpgradeLvl = 10;
  int currentUpgradeLvl = 1;  // the hours that it holds
  int upgradePrice = 1000;
  Handle<Node> upgradeButton;
  Handle<Label> upgradePriceLabel;
  Handle<Label> hoursLabel;
  Handle<UISprite> pig2DSprite;
  SpritePtr pigActiveSprite;
  SpritePtr pigInactiveSprite;
  std::string offlineCashUpgradePrefKey = "OfflineCashUpgradeValue";
  std::string offlineCashPrefKey = "OfflineCashValue";
  std::string offlineTimerPrefKey = "OfflineTimeValue";  // present only while an absence is unpaid
  Event<int> onCollected;
  Event<> onUpgraded;

  void CollectMoney();
  void UpgradeOfflineContainer();

  void Start() override { StartRoutine(Start_Cor()); }
  void OnResume() override { Accrue(); }
  void OnBackground() override { BeginAbsence(); }
  void OnQuit() override { BeginAbsence(); }

 private:
  Routine Start_Cor();
  void Accrue();
  void BeginAbsence();
  void LoadCapacity();
  void Draw();

  bool isLoaded = false;
};

}  // namespace Zib
