// The preview of the slime in hand, and what its buttons do.

#include "economy/wallet/pay.hpp"
#include "engine/scene/node.hpp"
#include "hub/gifts/slime_gift_controller.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/select/current_game_screen.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub/slots/mssc.hpp"
#include "shell/loading/hub_link.hpp"

namespace hub {

// Loads the slime first, then copies the whole record into the current fields. The price, the
// deletion and the reload all work from those, so a field left out would still be that of the
// slime before. The make mode is not taken from the record.
void SlimeMaker::OpenSlimePreview(const SlimeRecord& slime, int indexPP) {
  yoxSelect->LoadGame_Mode4(slime.look.texture, slime.look.color, slime.look.items, slime.settings);
  yoxSelect->OpenSlimePreview();
  currentTexture = slime.look.texture;
  currentColor = slime.look.color;
  currentItems = slime.look.items;
  currentSetting = slime.settings;
  currentIndexPP = indexPP;
  currentBigInt = slime.bigInt;
  currentIsGift = slime.gift;
  globalContainer->SetActive(true);
  progressBar->SetActive(false);
  HideStages();
  if (currentIsGift == 1) ShowGiftButtons();
}

// A gift is neither sold nor passed on. Every way to another slime reloads the hub, which brings the buttons back.
void SlimeMaker::ShowGiftButtons() {
  for (const Handle<Node>& button : {btnSell, btnSharing}) {
    // The handles are tested because a second gift may be previewed before a reload, when these
    // buttons are already gone.
    if (button) button->DestroyImmediate();
  }
  btnRemoveGift->SetParent(downButtons, Node::Keep::LocalPose);
  btnRemoveGift->SetActive(true);
}

void SlimeMaker::OpenInPreview(const Gift& gift) { OpenSlimePreview(gift.AsRecord(), gift.indexInSelect); }

void SlimeMaker::OpenLastAddedSlimePreview() {
  if (CurrentGameScreen::CanOpenPreviewSlime()) OpenInPreview(lastGiftedSlime);
}

void SlimeMaker::HideMakerContainers() {
  for (const SettingsForMakeMode& mode : settingsForMakeMode) mode.makerContainer->SetActive(false);
}

void SlimeMaker::SetCanDeform(bool canDeform) {
  if (SMD) SMD->canDeform = canDeform;
}

void SlimeMaker::BtnPlay() {
  // Only this mode loads a game here; in the other, the button just hides the maker's containers.
  if (currentMakeMode == MakeMode::M0_JustSlime) yoxSelect->LoadGame(Mode::kUserSlime, -1, 0, false, kNoItems);
  HideMakerContainers();
}

void SlimeMaker::BtnSharing() {
  if (const auto gifts = SlimeGiftController::Instance) gifts->ButtonSendGift();
}

void SlimeMaker::BtnPlayInGame() {
  // Kneading stays off while a game is being chosen; BtnBackFromGameSelect turns it on again.
  SetCanDeform(false);
  MSSC::Instance->PreviewContainer_BtnPlayInGame();
}

void SlimeMaker::OpenWindowSelling() {
  // Fixes the price in sellingNowCost, which is the sum paid on Yes. Selling without opening this
  // window first would pay whatever was left there.
  GetSlimeSellPrice();
  sellWindow->SetActive(true);
}

void SlimeMaker::GetSellMoneyAndRemoveSlime() {
  // The record is struck off before the coins are paid, so a second press of Yes finds it no
  // longer listed and pays nothing.
  if (!SlimeRecords::IsListed(currentIndexPP)) return;
  DeleteCurrentSlimeFromPP();
  economy::PayCoins(sellingNowCost);
}

void SlimeMaker::BtnSell_Yes() {
  GetSellMoneyAndRemoveSlime();
  sellWindow->SetActive(false);
  ReloadWithoutSlimeInHand();
}

void SlimeMaker::BtnSell_No() { sellWindow->SetActive(false); }

void SlimeMaker::BtnRemoveGift() { removeWindow->SetActive(true); }

// Takes the same way as a sale, but pays no coins.
void SlimeMaker::BtnRemove_Yes() {
  DeleteCurrentSlimeFromPP();
  removeWindow->SetActive(false);
  ReloadWithoutSlimeInHand();
}

void SlimeMaker::BtnRemove_No() { removeWindow->SetActive(false); }

void SlimeMaker::ReloadWithoutSlimeInHand() {
  // The mini-games' slots are told first, while currentIndexPP still names the deleted record. The
  // reload then takes the slime off the table and the shelves.
  if (const auto slots = MSSC::Instance) slots->UpdateGamesSlotsAfterDeleteInSelect(currentIndexPP);
  shell::HubLink::ReturnToHub();
}

}  // namespace hub
