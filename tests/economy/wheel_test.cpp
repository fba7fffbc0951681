/*
 * Plays the prize wheel through its offer button and checks the draw, the cycle of free, video and
 * crystal spins, and the payment. The offer decides how a spin is paid for, the wheel holds the
 * sector drawn, and the prize lands in coins or crystals. Loading again mid-test stands for a
 * restart, with saved state carried over.
 */
#include "bonus_test.hpp"
#include "economy/wheel/custom_time_based_item.hpp"
#include "economy/wheel/roulette.hpp"
#include "economy/wheel/roulette_manager.hpp"
#include "economy/wheel/roulette_prize.hpp"

namespace economy {

using State = CustomTimeBasedItem::RouletteState;

class WheelTest : public BonusTest {
 protected:
  void LoadWheel() {
    LoadPanel();
    RouletteManager::Instance->Init();
  }
  void Spin() {
    // Read before the click, which may change the state.
    const bool needsVideo = Offer().state == State::Video;
    Offer().OnClick();
    if (needsVideo) WatchVideo();
    RunSeconds(5);
  }
  CustomTimeBasedItem& Offer() const { return *panel->GetInChildren<CustomTimeBasedItem>(); }
  static Roulette& Wheel() { return *Roulette::Instance; }
  // Adds both currencies, so a prize counts whichever one it comes in.
  static int Purse() { return Coins().currency + Crystals().currentValue; }
};

TEST_F(WheelTest, DrawsFollowTheChancesAndTheRestGoesToTheFirstSector) {
  LoadPanel();
  RouletteManager& manager = *RouletteManager::Instance;
  // LoadPanel is used without LoadWheel so that the chances can be set before Init.
  manager.useRandomValues = false;
  manager.items.resize(3);
  manager.items[0].chance = 50;
  manager.items[1].chance = 30;
  manager.items[2].chance = 16;
  manager.Init();
  // A second Init must replace the three prizes, not add three more.
  manager.Init();
  EXPECT_EQ(Wheel().roulettePrizes.size(), 3);
  // The chances add up to 96: 0 to 49 is the first sector, 50 to 79 the second, 80 to 95 the
  // third, and 96 falls back to the first.
  const std::pair<int, int> draws[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {95, 2}, {96, 0}};
  for (const auto& [draw, sector] : draws) EXPECT_EQ(Wheel().SectorOf(draw), sector) << draw;
}

TEST_F(WheelTest, ACycleSurvivesReloadsAndBeginsAgainAfterTheCoolDown) {
  for (const auto expected : {State::Free, State::Video, State::Video, State::Video, State::Crystals}) {
    LoadWheel();
    ASSERT_EQ(Offer().state, expected);
    Spin();
  }
  EXPECT_EQ(Offer().state, State::Crystals);
  WallClock::Advance(kHour);
  RunFrames();
  EXPECT_EQ(Offer().state, State::Free);
  EXPECT_EQ(Wheel().coins, 4);
}

TEST_F(WheelTest, ASecondPressInMidSpinCostsNothing) {
  LoadWheel();
  // Uses up the free spin and the three videos, so the next one costs crystals.
  for (int i = 0; i < 4; ++i) Spin();
  Crystals().AddCustomCurrency(100, false);
  const int before = Purse();
  Offer().OnClick();
  RunFrames();
  Spin();
  EXPECT_EQ(Purse() - before, Wheel().roulettePrizes[Wheel().destination]->num - Wheel().crystalPrice);
}

TEST_F(WheelTest, AReloadInMidSpinPaysThePrizeOnce) {
  LoadWheel();
  Offer().OnClick();
  // The sector is already drawn at the click; it is read now because the reload builds a new
  // wheel.
  const int expected = Purse() + Wheel().roulettePrizes[Wheel().destination]->num;
  LoadWheel();
  RunSeconds(5);
  EXPECT_EQ(Purse(), expected);
}

}  // namespace economy
