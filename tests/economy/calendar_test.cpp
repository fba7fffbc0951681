/*
 * Checks the daily reward calendar as its window is opened, claimed from and left open while the
 * wall clock moves. LoadPanel builds the hub with the bonus panel, Open shows the window, and
 * Claim presses its button. Which day is due depends on the stored day, the stored date of the
 * last claim and the current calendar date. Tests therefore prepare Store before LoadPanel and
 * advance WallClock between two Opens.
 */
#include "bonus_test.hpp"
#include "economy/daily/claim_button.hpp"
#include "economy/daily/daily_cells.hpp"
#include "economy/daily/daily_reward_item_mono.hpp"
#include "economy/daily/daily_rewards_controller.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/table.hpp"

namespace economy {

using namespace Zib;

class CalendarTest : public BonusTest {
 protected:
  // Looked up again at each call, because LoadPanel replaces the scene and with it the controller.
  static DailyRewardsController& Calendar() { return *DailyRewardsController::Instance; }

  // Two frames run after each action, so the window and the claim have settled before anything is
  // read.
  void Open() {
    Calendar().OpenRewardsWindow();
    RunFrames(2);
  }
  void Claim() {
    Calendar().claimButton->OnClick();
    RunFrames(2);
  }
};

TEST_F(CalendarTest, TheRunGoesOnOnlyWithinTheNextDay) {
  // Day `claimed` was taken at noon, so the next falls due in 12 hours.
  const struct {
    int claimed;
    double hoursLater;
    int day;
    // Midnight counts, not 24 hours. From noon, 11.9 hours is still the same day; 12.1 and 35.9
    // both fall on the next one; 36.1 is a day too late and restarts at day 0. Day 6 is the last,
    // so the day after it is 0 again. A clock set back 48 hours neither advances nor restarts the
    // run.
    bool canClaim;
  } cases[] = {{0, 11.9, 0, false}, {0, 12.1, 1, true},  {0, 35.9, 1, true}, {3, 36.1, 0, true},
               {5, 24, 6, true},    {6, 11.9, 6, false}, {6, 24, 0, true},   {2, -48, 2, false}};
  for (const auto& [claimed, hoursLater, day, canClaim] : cases) {
    SCOPED_TRACE(fmt::format("day {}, {} hours later", claimed, hoursLater));
    WallClock::Simulate(std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12));
    // Every case starts from an empty store, so no claim or date of the previous case is carried
    // over.
    Store::DeleteAll();
    Store::SetInt("DailyRewardDay", claimed);
    LoadPanel();
    Open();
    Claim();
    WallClock::Advance(hoursLater * kHour);
    Open();
    EXPECT_EQ(Calendar().currentRewardDay, day);
    EXPECT_EQ(Calendar().claimButton->isEnabled, canClaim);
    // The mark of the claimed day stays while the run goes on and is gone once a new run begins,
    // which is the case of day 0 being claimable.
    EXPECT_EQ(Store::Has(fmt::format("DailyRewardDay_{}", claimed)), day >= claimed && !(day == 0 && canClaim));
  }
}

TEST_F(CalendarTest, AStoredDayOutsideThePeriodOrWithNoDateStartsANewRun) {
  // -1 and 7 lie outside the week of days 0 to 6. The stored 0 is in range, but its claim mark has
  // no date beside it, so day 0 has to be open again.
  for (const int stored : {-1, 7, 0}) {
    Store::SetInt("DailyRewardDay", stored);
    Store::SetInt("DailyRewardDay_0", 1);
    LoadPanel();
    Open();
    EXPECT_TRUE(Calendar().dailyRewards[0].rewardActive);
  }
}

TEST_F(CalendarTest, TwoRequestsInFlightPayOnce) {
  LoadPanel();
  Open();
  const int before = Coins().currency;
  // No frame runs between the two calls, so the second is made before the first has been answered.
  Calendar().ClaimCurrentDailyReward();
  Calendar().ClaimCurrentDailyReward();
  RunFrames(2);
  EXPECT_EQ(Coins().currency - before, Calendar().dailyRewards[0].Amount());
}

TEST_F(CalendarTest, AnOpenWindowTurnsTheDayAtMidnight) {
  // The test clock starts at noon, so this leaves five seconds to midnight. The six seconds run
  // later pass it without the window being opened again.
  WallClock::Advance(12 * kHour - 5);
  LoadPanel();
  Open();
  Claim();
  EXPECT_FALSE(Calendar().claimButton->isEnabled);
  RunSeconds(6);
  EXPECT_TRUE(Calendar().dailyRewards[1].rewardActive);
  EXPECT_TRUE(Calendar().claimButton->isEnabled);
}

TEST_F(CalendarTest, ARetryWaitsForAVideoAndThenOpensWithTheNewDate) {
  LoadPanel();
  Open();
  Claim();
  platform::Network::isCutOff = true;
  ads->isLoaded = false;
  WallClock::Advance(24 * kHour);
  Open();
  platform::Network::isCutOff = false;
  // The network is back but no video is loaded, so the offline dialog has to stay. Once a video is
  // there, 2.1 seconds are enough for the retry to open the calendar on the new day.
  RunSeconds(5);
  EXPECT_TRUE(Calendar().offlineDialog->IsActiveSelf());

  ads->isLoaded = true;
  RunSeconds(2.1);
  EXPECT_TRUE(Calendar().dailyRewardContainer->IsActiveSelf());
  EXPECT_EQ(Calendar().currentRewardDay, 1);
  EXPECT_TRUE(Calendar().claimButton->isEnabled);
}

// The stored day 13 counts from 0, so it is the 14th cell, and the row has to be centred on it.
// The names are listed by days counted from 1, hence `day - 1`.
TEST_F(CalendarTest, AGeneratedMonthHasOneCellADayAndCentresOnToday) {
  Store::SetInt("DailyRewardDay", 13);
  LoadPanel();
  Calendar().rewardsPeriod = DailyRewardsPeriod::Month;
  Calendar().generateDailyRewards = true;
  DailyCells& cells = *Calendar().cells;
  cells.useUIGenerator = cells.useTable = true;
  cells.rewardItemProtoform = Instantiate(cells.rewardItemsMono[0], Templates::Create(screen, "day"));
  cells.itemsScrollView = screen->AddChild("row")->Add<ScrollView>();
  cells.itemsScrollView->axis = ScrollView::Axis::Horizontal;
  cells.rewardItemsContainer = cells.itemsScrollView->Content();
  cells.uiTableScript = cells.rewardItemsContainer->Add<Table>();
  Open();
  // The second Open has to reuse the generated cells: there must still be 28 children, not 56.
  Open();

  EXPECT_EQ(cells.rewardItemsContainer->ChildCount(), 28);
  EXPECT_EQ(cells.itemsScrollView->Centered(), cells.rewardItemsMono[13]->node);
  const std::pair<int, const char*> days[] = {{1, "Money_100"},  {3, "Money_250"},     {7, "Crystals_100"},
                                              {8, "Money_1150"}, {14, "Crystals_150"}, {28, "Crystals_400"}};
  for (const auto& [day, name] : days) EXPECT_EQ(Calendar().dailyRewards[day - 1].name, name);
}

}  // namespace economy
