#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "shell/date_time.hpp"

namespace shell {

using namespace engine;

enum class TimeCountType {
  InGame,   // play time
  Offline,  // no timer runs
  Both,     // calendar time since the first start or the last showing
};

// Decides when the player is asked for stars.
class RateDialog : public Single<RateDialog> {
 public:
  static constexpr const char* reminderLastDateProtoformName = "RateDialogReminderLastDate";
  static constexpr const char* reminderShowCountProtoformName = "RateDialogReminderShowCount";

  static bool isUserClickButtonRate();
  static void SetUserClickButtonRate(bool value);

  bool disableAll = true;
  TimeCountType timeCountType = TimeCountType::InGame;
  bool showOnce = true;
  float autoSaveTime = 30;
  float firstShowTime = 3600;
  float secondShowTime = 604800;
  Handle<Node> dialogContainer;  // only ever hidden
  bool canShowInRuntime = true;  // cleared by whatever must not be interrupted
  bool dialogOpened = false;
  bool isShowIfUserClickButtonRate = false;

  bool IsNeedShowRateDialog_InGame() const { return !IsSpent() && ingameTimer >= currentShowTime; }
  void TryShowDialog();
  void ShowDialog();
  void Rate();
  void CloseUserDialog();
  void CheckShowCounts();
  void CheckLastTimeOnStart();
  void CheckCurrentShowTime() { currentShowTime = showCounts >= 1 ? secondShowTime : firstShowTime; }
  void CheckRuntime();
  void UpdateInGameTimer();

  void Start() override;
  void Update() override { CheckRuntime(); }

 private:
  bool IsSpent() const { return showOnce && showCounts != 0; }
  void ShowIfCalendarIsDue();

  std::string rateUrl;
  int showCounts = 0;
  float currentShowTime = firstShowTime;
  DateTime currentDate, oldDate;
  double ingameTimer = 0;  // a float would stop growing by a frame long before a week is full
};

}  // namespace shell
