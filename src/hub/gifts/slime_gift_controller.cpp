// What sending and receiving share: the link service, the box and the pop-ups.

#include "hub/gifts/slime_gift_controller.hpp"

#include "engine/scene/node.hpp"
#include "hub/gifts/gift_box.hpp"
#include "hub/gifts/slime_gift_res.hpp"
#include "hub/maker/slime_maker.hpp"
#include "shell/links/dynamic_link_generator.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {

using Links = shell::DynamicLinkGenerator;

void SlimeGiftController::OnEnable() {
  Links::OnShortUrlGenerated.Add(this, &SlimeGiftController::ShareGift);
  Links::OnShortUrlFailed.Add(this, &SlimeGiftController::OnShortUrlFailed);
  Links::OnGetParameters.Add(this, &SlimeGiftController::GetRecievedGiftParameters);
}

void SlimeGiftController::OnDisable() {
  Links::OnShortUrlGenerated.RemoveAll(this);
  Links::OnShortUrlFailed.RemoveAll(this);
  Links::OnGetParameters.RemoveAll(this);
  // A load that was already under way may take the hub from under a gift. The next hub shows it, if it is still
  // wrapped.
  const bool isWrapped = isTimeStopped && currentRecievedGift->indexInSelect == SlimeRecords::kNone;
  // The gift can be read above because InitGetUI takes its value before it sets isTimeStopped. Its
  // parameters go back to the link service, where the Start of the next controller looks for them.
  if (isWrapped && Links::Instance) Links::Instance->inputParameters = currentRecievedGift->ToParameters();
  // The time scale is not part of the hub and has to be restored here. This comes last, as it
  // clears the flag that isWrapped depends on.
  ResumeTime();
}

// Takes a link that came before this controller was listening; later ones arrive through
// OnGetParameters.
void SlimeGiftController::Start() { CheckForRecievedGift(); }

void SlimeGiftController::ReplaceBox(int index, Handle<Node> parent) {
  index_curBox = index;
  // Each box is built anew, so the callers must put slime, bow and colours on it afterwards.
  if (curBoxUI) curBoxUI->node->DestroyImmediate();
  curBoxUI = res->GetBoxUI(index, parent);
}

void SlimeGiftController::Decorate(int bow, int boxColor, int ribbonColor) {
  SelectRibbon(bow);
  SelectColorBox(boxColor);
  SelectColorRibbon(ribbonColor);
  // The selections above only start a fade from the colours the box was built in; setting them
  // again instantly makes a new box appear already painted.
  curBoxUI->SetColorBox(curColorBox, true);
  curBoxUI->SetColorRibbon(curColorRibbon, true);
}

void SlimeGiftController::SelectRibbon(int index) {
  index_curBow = index;
  if (curBoxUI) curBoxUI->SetRibbonBow(res->GetRibbonBowSprite(index));
}

void SlimeGiftController::SelectColorBox(int index) {
  index_curColorBox = index;
  curColorBox = res->GetColorBox(index);
  // There may be no box, as when a test swatch is pressed with no gift window open; the choice is
  // then just remembered.
  if (curBoxUI) curBoxUI->SetColorBox(curColorBox, false);
}

void SlimeGiftController::SelectColorRibbon(int index) {
  index_curColorRibbon = index;
  curColorRibbon = res->GetColorRibbon(index);
  if (curBoxUI) curBoxUI->SetColorRibbon(curColorRibbon, false);
}

void SlimeGiftController::PlaySound(const AudioClipPtr& clip) const { shell::PlaySound(clip); }

void SlimeGiftController::SetPoppupShown(Handle<Node> poppup, bool isShown) {
  slimeMaker->SetCanDeform(!isShown);
  poppup->SetActive(isShown);
}

}  // namespace hub
