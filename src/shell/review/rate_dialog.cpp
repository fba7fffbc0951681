/*
 * Counts the time until the player is next asked for stars, in seconds of play or by the calendar,
 * and opens the window through StarsRateController. Start reads the stored count of showings
 * first, since it selects the wait, and then the stored time; Update goes on from there. Play time
 * and calendar share one store key, which holds seconds for the one and a date for the other.
 */
#include "shell/review/rate_dialog.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "platform/device.hpp"
#include "platform/settings.hpp"
#include "shell/review/stars_rate_controller.hpp"
#include "shell/stored.hpp"

namespace shell {

namespace {
constexpr const char* kRatedKey = "IsUserClickButtonRate";
}

bool RateDialog::isUserClickButtonRate() { return Store::GetInt(kRatedKey) != 0; }

void RateDialog::SetUserClickButtonRate(bool value) { Store::SetInt(kRatedKey, value); }

void RateDialog::Start() {
  rateUrl = platform::Settings::Get().StorePage();
  // Comes before the disableAll check, so the container is hidden even where the reminder is off.
  CloseUserDialog();
  if (disableAll) return;
  CheckShowCounts();
  CheckLastTimeOnStart();
}

void RateDialog::CheckShowCounts() {
  showCounts = Store::GetInt(reminderShowCountProtoformName);
  CheckCurrentShowTime();
  // On the very first start the calendar has nothing to count from, so the present moment becomes
  // its beginning.
  if (showCounts == 0 && timeCountType == TimeCountType::Both && !StoredDate(reminderLastDateProtoformName)) {
    StoreDate(reminderLastDateProtoformName, DateTime::Now());
  }
}

void RateDialog::CheckLastTimeOnStart() {
  if (timeCountType == TimeCountType::InGame)
    ingameTimer = std::max(0.f, Store::GetFloat(reminderLastDateProtoformName));
  if (timeCountType != TimeCountType::Both) return;
  oldDate = StoredDate(reminderLastDateProtoformName).value_or(DateTime::Now());
  if (oldDate != DateTime::Now()) ShowIfCalendarIsDue();
}

void RateDialog::CheckRuntime() {
  if (disableAll) return;
  if (timeCountType == TimeCountType::InGame) UpdateInGameTimer();
  if (timeCountType == TimeCountType::Both && !dialogOpened && canShowInRuntime) ShowIfCalendarIsDue();
}

void RateDialog::ShowIfCalendarIsDue() {
  currentDate = DateTime::Now();
  if ((currentDate - oldDate).TotalSeconds() >= currentShowTime) ShowDialog();
}

void RateDialog::UpdateInGameTimer() {
  if (IsSpent()) return;
  // The timer is saved only when it enters a new period: with autoSaveTime at 30, going from 29.99
  // to 30.01 changes the floor from 0 to 1. Play since the last save does not survive a restart.
  const double period = std::floor(ingameTimer / autoSaveTime);
  ingameTimer += Time::Delta();
  if (std::floor(ingameTimer / autoSaveTime) != period) Store::SetFloat(reminderLastDateProtoformName, ingameTimer);
  if (canShowInRuntime) TryShowDialog();
}

void RateDialog::TryShowDialog() {
  if (!dialogOpened && ingameTimer >= currentShowTime) ShowDialog();
}

void RateDialog::ShowDialog() {
  if (IsSpent() || (isUserClickButtonRate() && !isShowIfUserClickButtonRate)) return;
  Log::Info("ShowDialog");
  dialogOpened = true;
  showCounts = SaturatingAdd(showCounts, 1);
  currentShowTime = secondShowTime;
  oldDate = currentDate;
  StoreDate(reminderLastDateProtoformName, currentDate);
  Store::SetInt(reminderShowCountProtoformName, showCounts);
  // The date was just written under this same key, so the zero has to come after it.
  if (timeCountType == TimeCountType::InGame) {
    ingameTimer = 0;
    Store::SetFloat(reminderLastDateProtoformName, 0);
  }
  if (StarsRateController::Instance) StarsRateController::Instance->OpenRateWindow();
}

void RateDialog::Rate() {
  SetUserClickButtonRate(true);
  platform::OpenUrl(rateUrl);
  CloseUserDialog();
}

void RateDialog::CloseUserDialog() {
  dialogOpened = false;
  if (dialogContainer) dialogContainer->SetActive(false);
}

}  // namespace shell
