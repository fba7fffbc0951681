/*
 * Measures time in the current mode and reports it in periods of at least saveTime seconds. Update
 * grows curTimer until a period is full, passes it to the achievements, adds it to stored totals,
 * and logs an event when a total enters a new ten-second step. The store keys are built from mode
 * and slime names, so renaming one starts its total again from zero.
 */
#include "economy/play_time/time_counter.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "economy/wallet/balance.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

namespace {

using enum TimeCounterType;

// The names stand in the order of the enumerators, because NameOf looks them up by value.
constexpr auto kNames = engine::MakeEnumNames<TimeCounterType>(
    {"None",      "InSlime",    "InMake",          "InPlayMakeSlime", "InPhoto",      "InPaint",
     "InHelix",   "InSlimeHit", "InSlimeRoadJump", "InSlimeRoadRoll", "InHalfGlass",  "InPaintPop",
     "InMaze",    "InPinball",  "InMatch3",        "InVemo",          "InJellySlime", "InSlimeShop",
     "InPullPin", "InFluids",   "InPopIt",         "InStretch",       "InIceSlime"});
// This catches a missing name but not a swapped pair, and it must name the last enumerator when a
// mode is added at the end.
static_assert(kNames.All().size() == static_cast<size_t>(InIceSlime) + 1);

constexpr int kReportStep = 10;  // seconds

TimeCounterType ModeOf(std::string_view gameMode) {
  if (gameMode == "VemoSlime") return InVemo;
  if (gameMode == "PaintSlime") return InPaint;
  if (gameMode == "UserSlime") return InPlayMakeSlime;
  if (gameMode == "PhotoSlime") return InPhoto;
  if (gameMode == "IceSlime") return InIceSlime;
  // An unknown game mode counts as InSlime, the one type that also gets totals for each slime.
  return InSlime;
}

TypeAchive OwnAchievementOf(TimeCounterType mode) {
  switch (mode) {
    case InPopIt: return TypeAchive::PopIt_TimeInGame;
    case InStretch: return TypeAchive::Stretch_TimeInGame;
    case InIceSlime: return TypeAchive::IceSlime_TimeInGame;
    default: return TypeAchive::None;
  }
}

}  // namespace

std::string_view NameOf(TimeCounterType type) { return kNames[type]; }

void TimeCounter::ChangeType(TimeCounterType newType) {
  type = newType;
  curTimer = 0;
}

void TimeCounter::ChangeType_Slime(std::string gameMode, std::string category, std::string selectedItemIndex) {
  // ModeOf has to read gameMode before the next line moves it away.
  ChangeType(ModeOf(gameMode));
  slime_GameMode = std::move(gameMode);
  slime_Category = std::move(category);
  slime_SelectedItemIndex = std::move(selectedItemIndex);
}

void TimeCounter::Update() {
  if (type == None) return;
  curTimer += Time::Delta();
  const auto manager = AchieveManager::Instance;
  // Without a manager curTimer goes on growing, so the time is reported later as one longer
  // period, unless the mode changes first.
  if (curTimer < saveTime || !manager) return;

  for (const TypeAchive kind : {TypeAchive::TimeInGame, TypeAchive::Daily_TimeInGame, OwnAchievementOf(type)}) {
    manager->AddLevel(kind, curTimer);
  }
  const auto report = [this](const std::string& name) {
    if (AddToTotal(name)) AnalyticsEventer::AddLog(name);
  };
  if (type == InSlime) {
    const std::string slime = fmt::format("{}_{}_{}", slime_GameMode, slime_Category, slime_SelectedItemIndex);
    // The slime's own name is the store key, while the event name is shared and carries the slime
    // as a parameter.
    if (AddToTotal(slime)) AnalyticsEventer::AddLog("Time_InSlime_Specific", {{"Slime", slime}});
    if (slime_GameMode == "Slime10_crystals" && slime_Category == "VIP") report("Play_VIP_Slime");
  }
  report(fmt::format("Time_{}", NameOf(type)));
  // The reset comes last, since every AddToTotal above reads curTimer.
  curTimer = 0;
}

bool TimeCounter::AddToTotal(const std::string& name) const {
  // The cast drops the fraction: a period of 10.4 s adds 10.
  const int total = AddToBalance(Store::GetInt(name), static_cast<int>(curTimer));
  Store::SetInt(name, total);
  // Integer division rounds down to the step: a total of 37 gives 30, and totals from 30 to 39
  // share that key, so they log one event. A jump from 18 to 41 logs step 40 and passes over 20
  // and 30. The mark is stored, so a restart does not repeat the event.
  const std::string sentKey = fmt::format("{}_IsSend_{}", name, total / kReportStep * kReportStep);
  if (Store::GetInt(sentKey) == 1) return false;
  Store::SetInt(sentKey, 1);
  return true;
}

void CountTimeIn(TimeCounterType mode) {
  if (const auto counter = TimeCounter::Instance) counter->ChangeType(mode);
}

}  // namespace economy
