/*
 * Spins a three-reel machine with known contents and compares what it pays with what its reels
 * show. Each LoadMachine builds the panel anew over the same Store, so a second call within a test
 * acts as a reload. The usual pass is LoadMachine, a spin and ClaimRewards, after which the coins
 * and the locks' saved values are read. Waits are simulated: RunSeconds plays the animation, and
 * WallClock::Advance skips the hours between free rolls and videos.
 */
#include <gmock/gmock.h>

#include "bonus_test.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "economy/slot_machine/bsm_free_roll_button.hpp"
#include "economy/slot_machine/bsm_lamps_controller.hpp"
#include "economy/slot_machine/bsm_slot.hpp"
#include "economy/slot_machine/vip_point_tbi.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "shell/stored.hpp"

namespace economy {

class SlotMachineTest : public BonusTest {
 protected:
  static constexpr int kItem = 11, kVipItem = 12;

  // One locked item for each of the last two reels, and a short money list of 1, 2 and 3 coins.
  void LoadMachine() {
    HubLinks links;
    auto& cells = links.slimeLists.emplace_back().data;
    for (const int index : {kItem, kVipItem}) {
      LockableCell& cell = cells.emplace_back();
      cell.IsEnableItem = true;
      cell.itemIndex = index;
      cell.typeLock = index == kVipItem ? TypeOfLock::VIP : TypeOfLock::Shop;
    }
    LoadPanel([] {}, links);
    // The money list is replaced after the panel has loaded but before Init, so that the reels are
    // filled from the short list.
    Machine().slot1Items.assign(3, {});
    for (int i = 0; i < 3; ++i) Machine().slot1Items[i].value = i + 1;
    Machine().Init();
  }
  // 7.1 seconds bring the reels to rest; claiming is left to the caller.
  void Spin() {
    Machine().RollActiveSlots(false);
    RunSeconds(7.1);
  }
  static BSM_Core& Machine() { return *BSM_Core::Instance; }
  static BSM_FreeRollButton& FreeRoll() { return *Machine().freeRollButton; }

  // The coins in the cells that stand in the window.
  static int CoinsShown() {
    int coins = 0;
    for (const auto& reel : Machine().slots) {
      for (const auto& cell : reel->itemsContainer->GetAllInChildren<BSM_Item>()) {
        // A cell counts when its height is within 1 of its reel's own, which leaves out the cells
        // above and below the window.
        if (std::abs(cell->node->Position().y - reel->node->Position().y) < 1) coins += cell->prize.value;
      }
    }
    return coins;
  }
};

TEST_F(SlotMachineTest, OnceEverythingIsWonAllReelsPayTheCoinsThatTheyShow) {
  LoadMachine();
  Spin();
  Machine().ClaimRewards();
  EXPECT_EQ(Store::GetInt(LockKey(kItem)), 1);
  EXPECT_EQ(Store::GetInt(LockKey(kVipItem)), 1);

  // The first of these draws among 20 cells, and then finds the reels refilled with 3.
  for (int spin = 0; spin < 4; ++spin) {
    Spin();
    // Read after the spin, so the difference covers the claims alone; the second claim must add
    // nothing.
    const int before = Coins().currency;
    // Three reels show at least 1 coin each.
    EXPECT_GE(CoinsShown(), 3);
    Machine().ClaimRewards();
    Machine().ClaimRewards();
    EXPECT_EQ(Coins().currency - before, CoinsShown());
  }
}

// The confetti of a win is drawn before the cabinet, so it never covers what the pay line shows.
TEST_F(SlotMachineTest, AWinsConfettiBurstsFromBehindTheCabinet) {
  LoadMachine();
  const Handle<Node> cabinet = panel->Find("cabinet");
  ASSERT_TRUE(cabinet);
  const Handle<Node> stage = cabinet->Parent();
  Handle<ParticleSystem> confetti;
  for (const Handle<Node>& child : stage->Children()) {
    if (const auto particles = child->Get<ParticleSystem>()) confetti = particles;
  }
  ASSERT_TRUE(confetti) << "beside the cabinet";
  EXPECT_LT(confetti->node->SiblingIndex(), cabinet->SiblingIndex());
}

// The second press and the claim come one second into the spin and must change nothing. The reload
// then finds one of the two starting points spent and pays that spin: 1 to 3 coins from the first
// reel, and the VIP item's lock.
TEST_F(SlotMachineTest, APointIsSpentOnlyOnASpinAndAReloadStillPaysIt) {
  LoadMachine();
  const int before = Coins().currency;
  Machine().UseVipPoint();
  RunSeconds(1);
  Machine().UseVipPoint();
  Machine().ClaimRewards();
  EXPECT_EQ(Coins().currency, before);

  LoadMachine();
  EXPECT_EQ(Machine().vipPoints, 1);
  EXPECT_THAT(Coins().currency - before, testing::AnyOf(1, 2, 3));
  EXPECT_EQ(Store::GetInt(LockKey(kVipItem)), 1);
}

TEST_F(SlotMachineTest, TheFreeRollComesBackAtMidnightAndPointsServeMeanwhile) {
  LoadMachine();
  FreeRoll().MakeFreeRoll();
  RunSeconds(7.2);
  Machine().ClaimRewards();
  // The next free roll is due at the coming midnight, not a full day after the claim.
  EXPECT_EQ(shell::StoredDate("RealTimeLastClaimDate_0")->ToString("dd HH:mm:ss"), "11 00:00:00");
  EXPECT_TRUE(Machine().vipSpinButton->IsActiveInScene());

  // Two points less three leaves -1, which is stored as it is; with neither a point nor a free
  // roll the disabled state shows.
  Machine().AddVipPoints(-3);
  EXPECT_EQ(Store::GetInt("BSM_VipPoints"), -1);
  EXPECT_TRUE(Machine().disabledUI->IsActiveInScene());

  // Twelve hours carry the clock past that midnight, and the free roll returns in spite of the
  // negative points.
  WallClock::Advance(12 * kHour);
  RunFrames(3);
  EXPECT_TRUE(Machine().freeSpinButton->IsActiveInScene());
  EXPECT_FALSE(Store::Has("RealTimeClaim_0"));
}

TEST_F(SlotMachineTest, TheLastVideoGivesAPointAndTheCountComesBackAfterTheRest) {
  LoadMachine();
  const auto offer = panel->GetInChildren<VIPPoint_TBI>();
  // Videos 1 to 4 leave the two starting points alone, the fifth adds one, and the sixth click
  // adds nothing because no videos are left.
  for (int video = 1; video <= 6; ++video) {
    offer->OnClick();
    WatchVideo();
    EXPECT_EQ(Machine().vipPoints, video < 5 ? 2 : 3) << video;
  }
  EXPECT_EQ(Store::GetInt("VideosLeft_ForVipPoint9"), 0);
  WallClock::Advance(offer->timeBetweenOperations);
  LoadMachine();
  EXPECT_EQ(Store::GetInt("VideosLeft_ForVipPoint9"), 5);
}

TEST_F(SlotMachineTest, TheLampsFlashFiveTimesAndThenChaseFromTheSecond) {
  LoadMachine();
  BSM_LampsController& ring = *BSM_LampsController::Instance;
  // A lamp counts as lit while its alpha tween is enabled.
  const auto lit = [&] {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(ring.lamps); ++i) {
      if (ring.lamps[i]->alphaTween->IsEnabled()) indices.push_back(i);
    }
    return indices;
  };
  ring.StartWinAnimation();
  // The moments looked at are 1.15 s, when all the lamps are lit, 1.5 s, when only lamp 1 is, and
  // 2 s, when the chase has moved on to lamp 2.
  RunSeconds(1.15);
  EXPECT_EQ(lit().size(), ring.lamps.size());
  RunSeconds(0.35);
  EXPECT_THAT(lit(), testing::ElementsAre(1));
  RunSeconds(0.5);
  EXPECT_THAT(lit(), testing::ElementsAre(2));
}

}  // namespace economy
