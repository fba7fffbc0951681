// Wrapping the slime in hand, step by step, and sharing its link.

#include "economy/achievements/achieve_manager.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/gifts/gift_box.hpp"
#include "hub/gifts/gift_windows.hpp"
#include "hub/gifts/slime_gift_controller.hpp"
#include "hub/gifts/slime_gift_res.hpp"
#include "hub/maker/slime_maker.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/bases/custom_particle.hpp"
#include "shell/internet_time.hpp"
#include "shell/links/dynamic_link_generator.hpp"

namespace hub {
namespace {

using enum SlimeGift_SendState;

// Steps are neighbouring values of the enum, so the order in which it declares them is the order
// of the wrapping.
SlimeGift_SendState Step(SlimeGift_SendState state, int by) {
  return static_cast<SlimeGift_SendState>(static_cast<int>(state) + by);
}

// Stops at the shorter list: with 8 buttons and 6 colours, buttons 6 and 7 keep the colour they
// had.
void Paint(const std::vector<Handle<UISprite>>& buttons, const std::vector<Color>& colors) {
  for (size_t i = 0; i < std::min(buttons.size(), colors.size()); ++i) buttons[i]->color = colors[i];
}

}  // namespace

void SlimeGiftController::ButtonSendGift() {
  if (!shell::InternetTime::CheckInternetConnection()) return SetPoppupShown(noConnectionPoppup, true);
  if (!curSendUI) {
    curSendUI = res->Instantiate_SendGiftUI();
    if (!curSendUI) return;
    OnSendGiftInit();
    // The new window marks the first of everything, whatever a received gift has left in the numbers.
    ResetUI();
  }
  slimeMaker->SetCanDeform(false);
  UpdateColors();
  ChangeState_Send(ChooseBox, false);
  res->sendGiftUI_parent->SetActive(true);
  shell::AnalyticsEventer::AddLog("MakeGift_Start");
}

void SlimeGiftController::UpdateColors() {
  Paint(curSendUI->boxesColorButtons, res->colorsBox);
  Paint(curSendUI->ribbonsColorButtons, res->colorsRibbon);
}

// A new box comes from the template in the first colours, so the maker's slime and the choices
// made so far are put on it again. The jar stays hidden until the box has slid in, when the
// onFinished of boxShowTween shows it.
void SlimeGiftController::SelectBox(int index) {
  ReplaceBox(index, curSendUI->boxParentUI);
  SetSlimeFromMaker();
  curBoxUI->DeactivateSlimeUI();
  Decorate(index_curBow, index_curColorBox, index_curColorRibbon);
}

void SlimeGiftController::SetSlimeFromMaker() { curBoxUI->slimeUI->InitSlime(slimeMaker->LookInHand()); }

void SlimeGiftController::ApplyItem() {
  if (sendState == None || sendState == Wait) return Log::Error("Wrong State");
  if (sendState == ChooseBox) PlaySound(showBoxSound);
  ChangeState_Send(Step(sendState, 1), false);
}

void SlimeGiftController::PrevItem() {
  if (sendState == None) return Log::Error("Wrong State");
  ChangeState_Send(Step(sendState, -1), true);
}

void SlimeGiftController::ChangeState_Send(SlimeGift_SendState newState, bool isPrev) {
  sendState = newState;
  // The reset comes before the closing, as SelectBox puts its box into curSendUI, which
  // CloseSendUI destroys.
  if (sendState == None) {
    ResetUI();
    return CloseSendUI();
  }
  const SlimeGift_SendGiftUI& window = *curSendUI;
  window.boxParentUI->SetActive(sendState != ChooseBox && sendState != ChooseRibbonBow);
  window.boxesSelect->SetActive(sendState == ChooseBox);
  window.boxesColorsSelect->SetActive(sendState == ChooseColorBox);
  window.bowsSelect->SetActive(sendState == ChooseRibbonBow);
  window.ribbonColorsSelect->SetActive(sendState == ChooseColorRibbon);
  window.nextButton->SetActive(sendState != Wait);
  window.shareButton->SetActive(sendState == Wait);
  ShowBackButton(sendState != Wait);

  if (sendState == ChooseRibbonBow) {
    // The box is hidden during this step, so the lid is opened at once; the next step can then
    // show it coming down with the chosen bow.
    curBoxUI->OpenBox(true);
  } else if (sendState == ChooseColorRibbon) {
    if (!isPrev) curBoxUI->CloseBox(false);
    PlaySound(closeBoxSound);
  } else if (sendState == Wait) {
    economy::AddProgress(economy::TypeAchive::MakeGift);
    winParticles->Play();
  }
}

void SlimeGiftController::ShowBackButton(bool isShown) {
  backButton->SetActive(isShown);
  sendMainMenuButton->SetActive(!isShown);
}

void SlimeGiftController::ResetUI() {
  // The indices are cleared first, since SelectBox decorates the new box from them.
  index_curBow = index_curColorBox = index_curColorRibbon = 0;
  SelectBox(0);
}

void SlimeGiftController::CloseSendUI() {
  // InitGetUI calls this whether or not a gift is being wrapped.
  if (!curSendUI) return;
  // The home button is the maker's own, lent by AddGifts, so it must be visible again before the
  // window goes.
  ShowBackButton(false);
  res->sendGiftUI_parent->SetActive(false);
  slimeMaker->SetCanDeform(true);
  // curSendUI is not cleared by hand: the checks in the other methods count on the handle reading
  // as empty once its node is destroyed.
  curSendUI->node->DestroyImmediate();
}

void SlimeGiftController::GenerateAndShareURL() {
  const auto links = shell::DynamicLinkGenerator::Instance;
  if (!links) return OnShortUrlFailed();
  curSendUI->generateURLLoading->SetActive(true);
  // The look is read from the jar in the box, where InitSlime put it; only the setting is asked of
  // the maker.
  const SlimeGift_SlimeUI& slime = *curBoxUI->slimeUI;
  const Gift gift{.boxIndex = index_curBox,
                  .bowIndex = index_curBow,
                  .boxColorIndex = index_curColorBox,
                  .ribbonColorIndex = index_curColorRibbon,
                  .slimeColorIndex = slime.currentColor,
                  .slimeTextureIndex = slime.currentTexture,
                  .slimeItemsIndex = slime.currentItems,
                  .slimeSettingsIndex = slimeMaker->currentSetting,
                  .slimeBigInt = NewSlimeId()};
  // The answer comes through the events that OnEnable joins: ShareGift on success,
  // OnShortUrlFailed otherwise. Either one takes the waiting dialog down.
  links->GenerateShortLink(gift.ToParameters());
  shell::AnalyticsEventer::AddLog("MakeGift_Finish");
}

void SlimeGiftController::ShareGift() {
  // A received gift may have closed the window while the link was on its way; then nothing is
  // shared.
  if (!curSendUI) return;
  curSendUI->generateURLLoading->SetActive(false);
  shell::DynamicLinkGenerator::Instance->Share();
}

void SlimeGiftController::OnShortUrlFailed() {
  if (!curSendUI) return;
  curSendUI->generateURLLoading->SetActive(false);
  SetPoppupShown(noConnectionPoppup, true);
}

}  // namespace hub
