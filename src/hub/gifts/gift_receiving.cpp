// Taking a gift's link, and the window in which it is unwrapped.

#include <fmt/ranges.h>

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "hub/gifts/gift_box.hpp"
#include "hub/gifts/gift_windows.hpp"
#include "hub/gifts/slime_gift_controller.hpp"
#include "hub/gifts/slime_gift_res.hpp"
#include "hub/maker/slime_maker.hpp"
#include "look/hints.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/bases/custom_particle.hpp"
#include "shell/links/dynamic_link_generator.hpp"

namespace hub {

bool SlimeGiftController::GiftRecieved() const {
  const auto links = shell::DynamicLinkGenerator::Instance;
  return links && !links->inputParameters.empty();
}

void SlimeGiftController::CheckForRecievedGift() {
  if (GiftRecieved()) GetRecievedGiftParameters(shell::DynamicLinkGenerator::Instance->inputParameters);
}

// The parameters come by value because CheckForRecievedGift passes the very vector that is cleared
// here; through a reference they would be gone before the gift is read.
void SlimeGiftController::GetRecievedGiftParameters(std::vector<std::string> inputParameters) {
  if (const auto links = shell::DynamicLinkGenerator::Instance) links->inputParameters.clear();
  const std::optional<Gift> gift = Gift::FromParameters(inputParameters);
  if (!gift || !IsKnownSlime(gift->AsRecord())) {
    // The player followed a link and must hear why no gift comes.
    look::Toast(Phrase("gifts/broken"), look::Icon("gift"));
    return Log::Warning("Not a gift: {:.120}", fmt::to_string(fmt::join(inputParameters, "_")));
  }

  const int record = gift->FindRecord();
  // No record means a slime that is new here, and only this case is logged. A record that exists
  // ends in the pop-up, with the current gift left as it was. A record found but not existing
  // takes over the gift's id, and the unwrapping goes on.
  if (record == SlimeRecords::kNone) {
    shell::AnalyticsEventer::AddLog("GiftRecieve");
  } else if (SlimeRecords::Exists(record)) {
    return SetPoppupShown(giftWarningPoppup, true);
  } else {
    SlimeRecords::SetId(record, gift->slimeBigInt);
  }
  currentRecievedGift = gift;
  InitGetUI();
}

void SlimeGiftController::InitGetUI() {
  // Both windows share curBoxUI, so the wrapping window goes first. Closing it turns deforming
  // back on, which is why SetCanDeform(false) has to come later.
  CloseSendUI();
  ResetGetSlimeUI();
  curGetUI = res->Instantiate_GetGiftUI();
  if (!curGetUI) return;

  const Gift& gift = currentRecievedGift.value();
  ReplaceBox(gift.boxIndex, curGetUI->boxParentUI);
  curBoxUI->slimeUI->InitSlime(gift.Look());
  // The end of the slide-in is what shows the jar; with the slide off, the jar has to be shown
  // here.
  curBoxUI->boxShowTween->SetEnabled(false);
  curBoxUI->ActivateSlimeUI();
  curBoxUI->ActivateBoxTop();
  curBoxUI->CloseBox(true);
  Decorate(gift.bowIndex, gift.boxColorIndex, gift.ribbonColorIndex);

  res->getGiftUI_parent->SetActive(true);
  slimeMaker->SetCanDeform(false);
  // With time already stopped, the scale read below would be 0, and ResumeTime would later restore
  // that 0 instead of, say, 1. OnGetGiftOpen is not repeated either.
  if (std::exchange(isTimeStopped, true)) return;  // this gift takes the place of one that was still open
  savedTimeScale = Time::Scale();
  Time::SetScale(0);
  OnGetGiftOpen();
}

void SlimeGiftController::ResetGetSlimeUI() {
  if (curGetUI) curGetUI->node->DestroyImmediate();
  getMainMenuButton->SetActive(false);
}

void SlimeGiftController::GetGift() {
  if (!currentRecievedGift) return;
  curBoxUI->PlayGetGiftAnimation();
  winParticles->Play();
  getMainMenuButton->SetActive(true);
  // The tap area lies inside giftBgUI, so hiding it keeps a second tap from saving the slime
  // again.
  curGetUI->giftBgUI->SetActive(false);
  curGetUI->giftAfterUI->SetActive(true);
  Log::Info("GetGift!");
  slimeMaker->SaveGiftedSlime(*currentRecievedGift);
}

void SlimeGiftController::GoToRecievedSlimeInInventory() {
  res->getGiftUI_parent->SetActive(false);
  ResetGetSlimeUI();
  slimeMaker->SetCanDeform(true);
  ResumeTime();
  slimeMaker->OpenLastAddedSlimePreview();
  OnGetGiftClose();
}

void SlimeGiftController::ResumeTime() {
  // The flag is cleared as it is read, so a second call, as from OnDisable after the window has
  // closed, leaves the scale alone.
  if (std::exchange(isTimeStopped, false)) Time::SetScale(savedTimeScale);
}

}  // namespace hub
