// The maker's three stages.

#include "hub/maker/slime_maker.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/paint/painter.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/make_tab.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slime/particles_on_slime.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "hub/slots/mssc.hpp"
#include "hub/slots/mssc_slot.hpp"
#include "shell/bases/custom_particle.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/review/gpp_review.hpp"

namespace hub {
namespace {

using economy::TypeAchive;
using enum SlimeMaker::StageMaking;

constexpr Color kUndyed{0.7f, 0.7f, 0.7f, 1};
constexpr float kBrushStrength = 0.01f;
constexpr float kDyedRefraction = 0.05f;
constexpr int kMiniItemsPoured = 300;

}  // namespace

void SlimeMaker::Start() {
  // The stage comes before SetProgress, which works out the bar's offset from it.
  stage = S0_DontStart;
  SetProgress(0);
  progressBar->SetActive(true);
}

void SlimeMaker::LoadSlimeCount() { currentSlimesCount = Store::GetInt(makeSlimeCountPrefKey); }

void SlimeMaker::BtnMakeSlime() {
  // The request is used up here, and isFromMinigame carries it on to FinishSlime, which then
  // offers the game instead of the usual buttons.
  if (MSSC_KeystashesFromGame::IsNeedOpenMaker()) {
    MSSC_KeystashesFromGame::ClearNeedOpenMaker();
    btnMainMenu->SetActive(false);
    btnBackToGame->SetActive(true);
    isFromMinigame = true;
  }
  particlesOnSlime->isEmit = true;
  for (const Handle<Node>& mark : progressNumbersUI) mark->SetActive(false);
  downButtons->SetActive(false);
  EnterStage(S1_ChangeTexture);
  ChangeTab_Textures(0);
}

void SlimeMaker::BtnBackToGame() {
  // The hub stays under the game, so a bar left filling would store the slime there.
  StopProgress();
  particlesOnSlime->isEmit = false;
  SetCanDeform(false);
  if (const auto slots = MSSC::Instance) return slots->ReturnToGame();
  shell::HubLink::ReturnToHub();
}

// Opens the picks of one stage and empties its part of the bar. The stage is assigned first,
// because both SetProgress and the three comparisons read it.
void SlimeMaker::EnterStage(StageMaking next) {
  stage = next;
  SetProgress(0);
  globalContainer->SetActive(true);
  S1_container->SetActive(stage == S1_ChangeTexture);
  S2_container->SetActive(stage == S2_ChangeColor);
  S3_container->SetActive(stage == S3_AddObjects);
}

void SlimeMaker::HideStages() {
  for (const Handle<Node>& container : {S1_container, S2_container, S3_container}) container->SetActive(false);
}

// All tabs close before one opens, so at most one is open. An index outside the list throws, with
// all of them closed by then.
void SlimeMaker::SwitchTabs(const std::vector<Handle<MakeTab>>& tabs, int tabIndex) {
  for (const Handle<MakeTab>& tab : tabs) tab->TabSetActive(false);
  if (tabIndex != kNoTab) tabs.at(tabIndex)->TabSetActive(true);
}

void SlimeMaker::ChangeTexture(int num) {
  yoxGame->slimeRenderer->SetMaterial(yoxSelect->GetMaterialLizunWhiteMode4(num));
  currentTexture = num;
}

void SlimeMaker::ChangePreset(int settingsNum) {
  currentSetting = settingsNum;
  SlimeSettings::Instance()->SetSettings(settingsNum);
  // SetSettings has just put the preset's spring gain in stretchFactor. The exchange saves it as
  // the goal and makes the slime stiff again. From 50 towards a preset of 20, half a bar gives 35.
  endSpringForce = std::exchange(SMD->stretchFactor, startSpringForce);
}

void SlimeMaker::ChangeColor(int num) {
  yoxSelect->TestEnableDrawing();
  Painter& painter = *Painter::Instance;
  painter.brushAlphaStrength = kBrushStrength;
  painter.brushSize = makeBrushSize;
  painter.useAdditiveColors = true;
  StartRoutine(LerpRefraction(kDyedRefraction));
  currentColor = num;
  Dye(*yoxGame->slimeRenderer->OwnMaterial(), num);
  // The alpha says how much of a gradient's picture shows where the colour has not been kneaded in.
  const bool isGradient = GradientIndex(num) >= 0;
  // Update reads this by progress: a plain colour goes from opaque grey to its tint, a gradient
  // from clear to white.
  grad.keys = {{0, kUndyed.WithAlpha(isGradient ? 0 : 1)}, {1, Tint(num)}};
}

// Here t is both the time in seconds and the value, so refraction climbs by 1 a second once t has
// passed the starting level. From 0.02 to 0.05 it holds still for 0.02 s, climbs for 0.03 s and
// then stays. The loop has no end of its own: it stops when the stage changes or the slime is
// gone, which is tested after each wait because either can happen during it.
Routine SlimeMaker::LerpRefraction(float valueTo) {
  const float from = SMD->refractionLevel;
  for (float t = 0;;) {
    co_await EndOfFrame();
    // A full bar is emptied for the next stage within its frame.
    if (stage != S2_ChangeColor || !SMD) co_return;
    t += Time::UnscaledDelta();
    SMD->refractionLevel = t < from ? from : std::min(t, valueTo);
  }
}

void SlimeMaker::ChangeItems(int num, bool is2d, bool isVip) {
  if (num == SlimeLook::kNoItem) {
    currentItems = num;
    // A full bar makes the next running Update finish the stage at once. Nothing is poured, since
    // the look has no item.
    return SetProgress(1);
  }
  // One number holds both kinds of item: solid ones are shifted up by kFirstSolidItem, while soc
  // gets the unshifted number and the kind.
  currentItems = is2d ? num : num + SlimeLook::kFirstSolidItem;
  soc->SetItem(num, is2d, isVip);
  soc->isVip = false;  // the sprite is chosen; left on, this would swap the items of gifts and slots too
  economy::AddProgress(TypeAchive::Make_AddItems);
  economy::AddProgress(TypeAchive::Daily_Make_AddItems);
}

void SlimeMaker::SetProgress(float value) {
  progress = Clamp01(value);
  // Half of the colour stage gives 0.5 * 0.22 + 0.4 = 0.51. The first stage ends at 0.22, so the
  // bar jumps to 0.4 when the second begins. A finished slime counts as two stages done, like the
  // third stage.
  const float stagesDone = stage <= S1_ChangeTexture ? 0 : stage == S2_ChangeColor ? 1 : 2;
  progressBarUI->fillAmount = progress * kStageShare + stagesDone * kStagePitch;
}

// Leaves progress as it is, so the full bar that ChangeItems sets for no item is not lost if that
// came first.
void SlimeMaker::StartProgress() {
  HideStages();
  globalContainer->SetActive(false);
  isProgress = true;
  // Update fills the bar by scaled time, so a scale of 0 would leave it standing still.
  Time::SetScale(1);
  if (const auto place = CurrentSettings().progressBarPosition) progressBar->SetPosition(place->Position());
}

void SlimeMaker::Update() {
  if (!isProgress) return;
  // At the default speeds a stage takes 20 seconds untouched, and 5 while the slime is squished
  // throughout.
  const float speed = speedProgressFill_Base + (yoxGame->isTouchAndMove ? speedProgressFill_Touch : 0);
  SetProgress(progress + speed * Time::Delta());
  if (stage == S1_ChangeTexture) SMD->stretchFactor = Lerp(startSpringForce, endSpringForce, progress);
  if (stage == S2_ChangeColor)
    yoxGame->slimeRenderer->OwnMaterial()->SetColor("_DissolveColor", grad.Evaluate(progress));
  if (stage == S3_AddObjects && LookInHand().HasItem()) PourItems();
  // Comes last, so the spring, the colour and the items get their values for a full bar before
  // NextStage empties it.
  if (progress >= 1) ProgressIsComplete();
}

// Keeps the number of items in step with the bar by making up the difference. At half a bar and a
// helping of 40, 20 are due; with 18 in the jar, 2 are added. A long frame is thus caught up in
// one go, and a full bar gives the whole helping.
void SlimeMaker::PourItems() {
  const int helping = soc->IsNewMiniItems(currentItems, true) ? kMiniItemsPoured
                      : LookInHand().HasSolidItem()           ? CurrentSettings().countSpawnItems3d
                                                              : CurrentSettings().countSpawnItems2d;
  const int missing = static_cast<int>(progress * static_cast<float>(helping)) - soc->GetCountItems();
  if (missing > 0) soc->CreateObjects(missing);
}

void SlimeMaker::ProgressIsComplete() {
  // The bar rests until StartProgress is called for the next pick.
  isProgress = false;
  finger->SetActive(false);
  particleEndStage->Play();
  NextStage();
}

void SlimeMaker::NextStage() {
  // The branches must exclude each other: EnterStage changes the stage, so separate tests would
  // run through all the stages in one call. Before the first stage and after the last, nothing
  // happens.
  if (stage == S1_ChangeTexture) {
    progressNumbersUI.at(0)->SetActive(true);
    EnterStage(S2_ChangeColor);
    ChangeTab_Colors(0);
  } else if (stage == S2_ChangeColor) {
    progressNumbersUI.at(1)->SetActive(true);
    EnterStage(S3_AddObjects);
    ChangeTab_Items(0);
    soc->InitItemsInJar();
  } else if (stage == S3_AddObjects) {
    progressNumbersUI.at(2)->SetActive(true);
    FinishSlime();
  }
}

void SlimeMaker::FinishSlime() {
  // From here NextStage does nothing, so the slime cannot be stored twice.
  stage = S4_Finished;
  SaveNewSlime(LookInHand(), currentSetting, NewSlimeId(), 0, 0);
  if (currentMakeMode == MakeMode::M0_JustSlime) {
    economy::AddProgress(TypeAchive::MakeSlime);
    economy::AddProgress(TypeAchive::Daily_MakeSlime);
  }
  particlesOnSlime->isEmit = false;
  if (isFromMinigame) {
    // The slime is stored now, so the way on is to play it.
    btnBackToGame->SetActive(false);
    playSelectedGameButton->SetActive(true);
    playSelectedGameButton->Get<Button>()->onClick.Add(this, [this] { SetCanDeform(false); });
  } else {
    downButtons->SetActive(true);
    progressBar->SetActive(false);
  }
  IncreaseSlimesCount();
}

void SlimeMaker::IncreaseSlimesCount() {
  currentSlimesCount = SaturatingAdd(currentSlimesCount, 1);
  // Equality, not "at least", so the question comes at the tenth slime by default and not at each
  // one after it. The count is of slimes made, and selling does not lower it.
  if (currentSlimesCount == slimesToShowReview) shell::AskForReview(false);
  Store::SetInt(makeSlimeCountPrefKey, currentSlimesCount);
}

}  // namespace hub
