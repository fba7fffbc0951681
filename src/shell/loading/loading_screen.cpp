/*
 * Shows and hides the loading overlay and animates the dots after its label. Update watches the
 * scene system: it opens the overlay by itself only while the first scene is active, and closes it
 * when no load is running, unless isDisableHide is set. The dots are a routine that starts its own
 * successor after each step, under one name by which Hide can stop it.
 */
#include "shell/loading/loading_screen.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace shell {

namespace {
constexpr const char* kDotsRoutine = "LabelUpdate";
}

void LoadingScreen::OnCreate() {
  bgTexture = loadingScreen->Get<UISprite>();
  // Keeps the designed sprite, which SetDefaultBgSprite puts back after a custom one.
  if (bgTexture) defaultTexture = bgTexture->sprite;
  Settle();
}

void LoadingScreen::OnEnable() { LanguageChangerGlim::OnLanguageChange.Add(this, &LoadingScreen::UpdateLabel); }

void LoadingScreen::OnDisable() { LanguageChangerGlim::OnLanguageChange.RemoveAll(this); }

Routine LoadingScreen::Start_Cor() {
  co_await EndOfFrame();
  loadingLabel->node->SetActive(true);
  labelPerfix = loadingLabel->GetText();
  RestartDots();
}

void LoadingScreen::Update() {
  if (Scenes::IsLoading()) {
    if (!isShown && Scenes::Active() == HubLink::kFirstScene) Show();
  } else if (isShown && !isDisableHide) {
    Hide();
  }
}

void LoadingScreen::Show() {
  loadingScreen->SetActive(true);
  isShown = true;
  ShowDots(0);
}

void LoadingScreen::Hide() {
  loadingScreen->SetActive(false);
  isShown = false;
  ShowDots(0);
  StopRoutine(kDotsRoutine);
}

Routine LoadingScreen::LabelUpdate() {
  co_await RealSeconds(labelUpdateTime);
  // A caller's copy may outlast the load.
  if (!loadingScreen->IsActiveSelf()) co_return;
  // With maxPoints at 3 the label goes through 0, 1, 2 and 3 dots, then back to 0.
  ShowDots(currentPoints < maxPoints ? currentPoints + 1 : 0);
  RestartDots();
}

// Without the stop, each outside start of LabelUpdate would add another chain and the dots would
// run faster.
void LoadingScreen::RestartDots() {
  StopRoutine(kDotsRoutine);
  StartRoutine(LabelUpdate(), kDotsRoutine);
}

void LoadingScreen::ShowDots(int count) {
  currentPoints = count;
  loadingLabel->SetText(labelPerfix + std::string(count, '.'));
}

void LoadingScreen::UpdateProgress(float value) {
  if (value <= oldValue) return;
  oldValue = value;
  if (progressBarUI) progressBarUI->fillAmount = value;
}

void LoadingScreen::SetBgSprite(const SpritePtr& texture) {
  for (const auto& picture : {bgTexture, bgHelperTop, bgHelperBottom}) {
    if (picture) picture->sprite = texture;
  }
}

// Changes only the prefix; the label takes it up at the next ShowDots.
void LoadingScreen::UpdateLabel() {
  if (LocalizationAssistant::main) labelPerfix = LocalizationAssistant::main["common/loading"];
}

}  // namespace shell
