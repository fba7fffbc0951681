/*
 * Opens, hides and destroys the one rating window and takes its rating. A hidden window is reused,
 * while a destroyed one is built again at the next opening.
 */
#include "shell/review/stars_rate_controller.hpp"

#include "engine/scene/templates.hpp"
#include "platform/device.hpp"
#include "shell/review/rate_dialog.hpp"
#include "shell/review/star_rate.hpp"

namespace shell {

void StarsRateController::Start() {
  if (andoidURL.empty()) node->Destroy();
}

void StarsRateController::OpenRateWindow() {
  if (inactive) return;
  if (!rateWindow) rateWindow = Instantiate(Templates::Load(protoformPath), protoformParent);
  rateWindow->SetActive(true);
  isRated = false;
}

void StarsRateController::CloseRateWindow() {
  if (rateWindow) rateWindow->SetActive(false);
}

void StarsRateController::DestroyRateWindow() {
  CloseRateWindow();
  // The handle is emptied along with the node, so that the next opening builds a new window.
  if (rateWindow) std::exchange(rateWindow, {})->Destroy();
}

void StarsRateController::Rate(int value) {
  // The first tap counts; a later one would start a second run of SetActiveStars. OpenRateWindow
  // allows a rating again.
  if (isRated) return;
  if (rateWindow) rateWindow->GetInChildren<StarRate_Pref>(Inactive::Include)->Rate(value, minValue_OpenUrl);
  if (RateDialog::Instance) {
    RateDialog::Instance->dialogOpened = false;
    RateDialog::SetUserClickButtonRate(true);
  }
  isRated = true;
}

void StarsRateController::OpenUrl() const { platform::OpenUrl(andoidURL); }

}  // namespace shell
