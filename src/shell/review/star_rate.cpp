/*
 * Passes a tapped star's value to StarsRateController, which calls back into StarRate_Pref to show
 * the thanks, light the stars and end the window.
 */
#include "shell/review/star_rate.hpp"

#include "shell/localization/localization_assistant.hpp"
#include "shell/review/stars_rate_controller.hpp"

namespace shell {

namespace {

constexpr float kThanksTime = 2;

// The English text stands in where no phrase service exists.
Text PhraseOr(const char* key, const char* english) {
  return LocalizationAssistant::main ? Text(Phrase(key)) : english;
}

}  // namespace

void StarRate::OnClick() {
  if (StarsRateController::Instance) StarsRateController::Instance->Rate(value);
}

void StarRate::SetActiveStar(bool active) {
  activeStar->SetActive(active);
  if (active) tweenAlpha->Restart();
}

void StarRate_Pref::Start() { textRate->SetText(PhraseOr("common/rate_text", "Rate")); }

void StarRate_Pref::ShowThanks() {
  textAfterRate->SetText(PhraseOr("common/rate_thanks", "Thanks"));
  textAfterRate->node->SetActive(true);
  textRate->node->SetActive(false);
}

// With a pause of 0.15 seconds, a rating of 3 lights three stars in 0.45 seconds, leaves the
// thanks up for 2 more and ends the window. A rating that reaches minValue opens the store page
// instead of waiting.
Routine StarRate_Pref::SetActiveStars(int count, bool isShowUrl) {
  ShowThanks();
  for (int i = 0; i < count && i < std::ssize(stars); ++i) {
    stars[i]->SetActiveStar(true);
    co_await Seconds(deltaEnableStar);
  }
  // A reference, so the check after the wait sees the Instance of that moment.
  const auto& controller = StarsRateController::Instance;
  if (isShowUrl && controller) {
    controller->OpenUrl();
  } else {
    co_await Seconds(kThanksTime);
  }
  if (controller) controller->DestroyRateWindow();
}

void StarRate_BtnClose::OnClick() {
  if (const auto controller = StarsRateController::Instance) {
    isJustClose ? controller->CloseRateWindow() : controller->DestroyRateWindow();
  }
}

}  // namespace shell
