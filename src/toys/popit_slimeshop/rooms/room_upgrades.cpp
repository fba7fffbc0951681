/*
 * Runs the upgrade loop. UpgradeRoom turns the current step into one option per skin that can
 * supply it, and ChooseUpgradeController puts the options on its buttons and opens the window. A
 * choice applies the option, closes the window and raises an event, on which RoomUpgradeController
 * moves to the next step and refreshes the price button. SetCuttentRoomUI supplies the room and
 * its steps; before that the list is empty and UpgradeRoom returns at once.
 */
#include "toys/popit_slimeshop/rooms/room_upgrades.hpp"

#include "engine/core/log.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "toys/popit_slimeshop/rooms/room_ui.hpp"

namespace SlimeShop {

void ChooseButton::SetNewIcon(SpritePtr sprite) {
  // Read before the sprite is moved away; the sprite must not be null. The longer side becomes
  // iconSize and the other keeps the proportion: at 150, a 1000 x 360 floor becomes 150 x 54 and a
  // 180 x 300 door 90 x 150.
  const Vec2 size = sprite->size;
  buttonIcon->sprite = std::move(sprite);
  buttonIcon->size =
      size.y > size.x ? Vec2(iconSize * size.x / size.y, iconSize) : Vec2(iconSize, iconSize * size.y / size.x);
}

void ChooseUpgradeController::InitButtons(std::vector<ChooseOption> newOptions) {
  options_ = std::move(newOptions);
  for (int i = 0; i < static_cast<int>(chooseButtons.size()); ++i) {
    const auto& button = chooseButtons[i];
    // Two options on three buttons hide the third; options beyond the last button are not offered.
    const bool used = i < static_cast<int>(options_.size());
    button->node->SetActive(used);
    if (!used) continue;
    button->SetNewIcon(options_[i].buttonIcon);
    // This adds a handler and does not replace one, so ClearButtons must run before the buttons
    // are filled again, or one press would count twice. Chosen sees to that.
    button->buttonScript->onClick.Add(Callback<>(this, [i](ChooseUpgradeController& self) { self.Chosen(i); }));
  }
  OpenChooseWindow();
}

void ChooseUpgradeController::Chosen(int button) {
  // A copy, so the action stays whole even if running it replaces options_.
  const std::function<void()> action = options_.at(button).buttonEvent;
  if (action) action();
  CloseChooseWindow();
  ClearButtons();
  // This comes last because closing the window shows the upgrade button again, and the listener
  // may then hide it when no step is left. Raised earlier, the button would stay on screen after
  // the last upgrade.
  OnUpgradeButtonClick.Raise();
}

void ChooseUpgradeController::OpenChooseWindow() {
  upgradeButton->SetActive(false);
  chooseWindow->SetActive(true);
}

void ChooseUpgradeController::CloseChooseWindow() {
  chooseWindow->SetActive(false);
  upgradeButton->SetActive(true);
}

void ChooseUpgradeController::ClearButtons() {
  for (const auto& button : chooseButtons) button->buttonScript->onClick.Clear();
}

// ---- The steps

void RoomUpgradeController::OnEnable() {
  // If a currency is listed twice, the later icon wins.
  for (const auto& setting : currencySettings) currencyIcons[setting.currency] = setting.icon;
  ChooseUpgradeController::OnUpgradeButtonClick.Add(this, &RoomUpgradeController::OnUpgrade);
}

void RoomUpgradeController::OnDisable() {
  ChooseUpgradeController::OnUpgradeButtonClick.Remove(this, &RoomUpgradeController::OnUpgrade);
}

bool RoomUpgradeController::IsInsideList() const {
  return currentUpgradeIndex >= 0 && currentUpgradeIndex < static_cast<int>(upgradeList.size());
}

void RoomUpgradeController::SetCuttentRoomUI(Handle<RoomUI> room) {
  currentRoomUI = room;
  currentRoomData = &room->roomData;
  // Sorting comes before the copy, since the steps are walked from upgradeList and not from the
  // room's own list.
  if (currentRoomData->upgrades.useSort) currentRoomData->upgrades.SortUpgrades();
  upgradeList = currentRoomData->upgrades.upgradeList;
  UpdateUpgradeButton();
}

void RoomUpgradeController::UpdateUpgradeButton() {
  // An empty list, or a step past its end, has no button.
  upgradeButton->SetActive(IsInsideList());
  if (!IsInsideList()) return;
  Log::Info("Check if enougth money for upgrade!");
  const RoomUpgrade& step = upgradeList[currentUpgradeIndex];
  upgradePriceLabel->SetText(std::to_string(step.upgradePrice));
  // A currency without an icon leaves the previous picture in place.
  if (const auto icon = currencyIcons.find(step.upgradeCurrency); icon != currencyIcons.end())
    upgradeCurrencySprite->sprite = icon->second;
}

void RoomUpgradeController::PlayParticle() {
  if (upgradeParticle) upgradeParticle->Play();
}

// Offers the same piece from every skin except the default: part picks the piece out of a skin,
// and upgrade is the RoomUI method that puts it on.
void RoomUpgradeController::OfferSkins(const std::function<const RoomItem&(const RoomSkinData&)>& part,
                                       void (RoomUI::*upgrade)(const RoomItem&)) {
  options.clear();
  for (const RoomSkinData& skin : currentRoomData->skins) {
    // Copied so that the action can keep its own item until the button is pressed.
    const RoomItem item = part(skin);
    options.push_back({item.itemSprite, [this, item, upgrade] {
                         ((*currentRoomUI).*upgrade)(item);
                         PlayParticle();
                       }});
  }
  ChooseUpgradeController::Instance->InitButtons(options);
}

void RoomUpgradeController::UpgradeFloor() {
  OfferSkins([](const RoomSkinData& skin) -> const RoomItem& { return skin.floorSprite; }, &RoomUI::UpgradeFloor);
}
void RoomUpgradeController::UpgradeWalls() {
  OfferSkins([](const RoomSkinData& skin) -> const RoomItem& { return skin.wallsSprite; }, &RoomUI::UpgradeWalls);
}
void RoomUpgradeController::UpgradeDoor() {
  OfferSkins([](const RoomSkinData& skin) -> const RoomItem& { return skin.doorClosedSprite; }, &RoomUI::UpgradeDoor);
}
void RoomUpgradeController::UpgradeCounter() {
  OfferSkins([](const RoomSkinData& skin) -> const RoomItem& { return skin.counterSprite; }, &RoomUI::UpgradeCounter);
}

void RoomUpgradeController::UpgradeItems(RoomItemName name) {
  if (currentItemsUnlockedIndex() >= static_cast<int>(upgradeList.size())) return;
  options.clear();
  // Fixed now and captured, so the choice fills the place meant for this step: step 5 gives widget
  // 1.
  const int widget = currentItemsUnlockedIndex();
  for (const RoomSkinData& skin : currentRoomData->skins) {
    const RoomItem* item = skin.FindItemByName(name);
    // A skin without this decoration just gives no button, so fewer choices than skins can appear.
    if (!item) {
      Log::Info("RoomItem with name {} not found!", NameOf(name));
      continue;
    }
    options.push_back({item->itemSprite, [this, widget, sprite = item->itemSprite] {
                         currentRoomUI->UpgradeItems(widget, sprite);
                         PlayParticle();
                       }});
  }
  ChooseUpgradeController::Instance->InitButtons(options);
}

void RoomUpgradeController::UpgradeRoom() {
  if (!IsInsideList()) return;
  // Steps 0 to 3 are taken to be the floor, walls, door and counter, the same 4 that
  // currentItemsUnlockedIndex subtracts. At the first decoration step its place has to be shown
  // before the choice opens.
  if (currentUpgradeIndex == 4) currentRoomUI->InitFirstItem();
  const RoomUpgrade& step = upgradeList[currentUpgradeIndex];
  switch (step.type) {
    case RoomUpgradeType::Floor: UpgradeFloor(); break;
    case RoomUpgradeType::Walls: UpgradeWalls(); break;
    case RoomUpgradeType::Door: UpgradeDoor(); break;
    case RoomUpgradeType::Counter: UpgradeCounter(); break;
    case RoomUpgradeType::Items: UpgradeItems(step.roomItemName); break;
  }
}

// The index may come to equal the list's size; that is the finished state, and the button is then
// hidden.
void RoomUpgradeController::OnUpgrade() {
  ++currentUpgradeIndex;
  UpdateUpgradeButton();
}

// Unlike hiding the node, this leaves the button on screen.
void RoomUpgradeController::BlockUpgradeButton() { upgradeButton->Get<Button>()->interactable = false; }
void RoomUpgradeController::ActivateUpgradeButton() { upgradeButton->Get<Button>()->interactable = true; }

}  // namespace SlimeShop
