/*
 * Checks the piggy bank that fills while the player is away. StayAway sends the engine to the
 * background, moves the wall clock and resumes; the bank then turns the time passed into coins, up
 * to the capacity of its level. The saved amount, the level and the time of leaving live in Store,
 * so reloads and quitting are checked too.
 */
#include "bonus_test.hpp"
#include "economy/piggy/offline_cash_controller.hpp"
#include "shell/stored.hpp"

namespace economy {

using Zib::OfflineCashController;

class PiggyTest : public BonusTest {
 protected:
  // Searched from the current screen at each call, so it finds the new bank after a reload.
  OfflineCashController& Bank() const { return *screen->Root()->GetInChildren<OfflineCashController>(); }

  // Negative hours stand for a clock that was set back.
  void StayAway(double hours) {
    engine->EnterBackground();
    WallClock::Advance(hours * kHour);
    engine->Resume();
  }
};

TEST_F(PiggyTest, AnAbsenceFillsItUpToItsCapacity) {
  const struct {
    int level, saved;
    double hours;
    // At level 1 half an hour brings 500, and three hours stop at the capacity of 1000. Time
    // running backwards adds nothing, but a saved 99999 is still cut to capacity. Level 99 counts
    // as 10. Three million hours are about 1.08e10 seconds, more than a 32-bit integer holds.
    int expected;
  } cases[] = {{1, 0, 0.5, 500}, {1, 0, 3, 1000},      {3, 2500, 1, 3000},
               {2, 70, -5, 70},  {1, 99999, -1, 1000}, {99, 0, 3e6, 10000}};
  for (const auto& [level, saved, hours, expected] : cases) {
    Store::SetInt("OfflineCashUpgradeValue", level);
    Store::SetInt("OfflineCashValue", saved);
    LoadPanel();
    StayAway(hours);
    EXPECT_EQ(Bank().currentMoney, expected) << hours;
    EXPECT_EQ(Bank().upgradeButton->IsActiveSelf(), level < 10);
  }
}

TEST_F(PiggyTest, AReloadDoesNotPayTheSameAbsenceAgain) {
  LoadPanel();
  StayAway(0.25);
  LoadPanel();
  // A quarter of an hour brings 250; paying the same absence again at the reload would make it
  // 500.
  EXPECT_EQ(Bank().currentMoney, 250);
}

TEST_F(PiggyTest, LeavingBeforeItIsLoadedLosesNothing) {
  Store::SetInt("OfflineCashValue", 400);
  // The date lies a quarter of an hour back, worth 250. The bank still shows 0 when the game is
  // left, and must save neither that 0 nor a new date: 400 + 250 gives 650.
  shell::StoreDate("OfflineTimeValue", shell::DateTime::Now().AddSeconds(-kHour / 4));
  LoadScene("early", [&](Handle<Node> root) {
    screen = look::Screen(root, "test", look::Layer::Hub);
    AddBonusPanel(root, screen);
  });
  ASSERT_EQ(Bank().currentMoney, 0);
  StayAway(0);
  EXPECT_EQ(Bank().currentMoney, 650);
}

TEST_F(PiggyTest, QuittingFromTheBackgroundKeepsTheTimeSpentThere) {
  LoadPanel();
  engine->EnterBackground();
  const std::string left = Store::GetString("OfflineTimeValue");
  WallClock::Advance(kHour);
  engine->Quit();
  // Quitting must not move the time of leaving forward, or the hour already spent in the
  // background would earn nothing.
  EXPECT_EQ(Store::GetString("OfflineTimeValue"), left);
}

}  // namespace economy
