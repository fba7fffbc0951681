/*
 * Checks the offers that pay for a watched video and then cool down. Offer places one on the
 * screen, and Use takes it through its dialog, the Yes button and the video. The end of the
 * cool-down is kept in Store under the offer's index and measured by WallClock, so it goes on
 * across a Load.
 */
#include "economy/offers/action_offer.hpp"
#include "economy_test.hpp"
#include "engine/core/wall_clock.hpp"

namespace economy {

class OfferTest : public EconomyTest {
 protected:
  // The index and the reward are set before the first frame runs. A `customReward` of 0 leaves the
  // offer its usual amount.
  Handle<TimeBasedItem> Offer(int index, int customReward = 0) {
    const auto offer = screen->Add<TimeBasedItem>();
    offer->itemIndex = index;
    offer->customReward = customReward;
    offer->timeIndicator = look::Picture(screen, {}).sprite;
    RunFrames(2);
    return offer;
  }

  void Use(Handle<TimeBasedItem> offer) {
    offer->ShowUserDialog();
    Coins().RewardDialogYes();
    WatchVideo();
  }
};

TEST_F(OfferTest, AnOffersOwnAmountIsNotPaidByTheNextChest) {
  Load();
  Use(Offer(offers::kShopCoins, 7777));
  EXPECT_EQ(Coins().currency, 300 + 7777);
  EXPECT_EQ(Row(TypeAchive::OpenChest).level, 0);
  // The chest has to pay its own 1000, not the 7777 of the offer before it. It also counts for the
  // chest achievement, which the shop's coins do not.
  Use(Offer(offers::kCoinChest));
  EXPECT_EQ(Coins().currency, 300 + 7777 + 1000);
  EXPECT_EQ(Row(TypeAchive::OpenChest).level, 1);
}

TEST_F(OfferTest, TheCoolDownOutlivesAReloadAndEndsByTheWallClock) {
  Load();
  Use(Offer(offers::kCoinChest));
  EXPECT_EQ(Store::GetString("timebaseditem_0").front(), '-');
  WallClock::Advance(30 * 60);
  Load();
  const auto offer = Offer(offers::kCoinChest);
  // Half the indicator after 30 minutes means a cool-down of one hour. Using the offer now pays
  // nothing, so the balance stays at 300 + 1000.
  EXPECT_NEAR(offer->timeIndicator->fillAmount, 0.5f, 0.01f);
  Use(offer);
  EXPECT_EQ(Coins().currency, 1300);
  WallClock::Advance(30 * 60);
  RunFrames();
  EXPECT_TRUE(offer->available);
}

TEST_F(OfferTest, ADamagedDateDoesNotLockTheOfferAway) {
  // Text that cannot be read as a date counts as no cool-down at all.
  Store::SetString("timebaseditem_0", "yesterday");
  Load();
  EXPECT_TRUE(Offer(offers::kCoinChest)->available);
}

TEST_F(OfferTest, AGamesOfferActsOnceAndTakesTheVideoFromALock) {
  Load();
  int rewards = 0;
  const auto offer = screen->Add<ActionOffer>();
  offer->Setup(offers::kMazeSkip, 0, [&] { ++rewards; });
  const auto lock = Locked({.typeLock = TypeOfLock::Simple});
  // A lock is left waiting in the wallet, and the offer is subscribed once more by hand. The video
  // belongs to the offer alone: its action runs once and the lock stays closed.
  Coins().SetLockItem(lock);
  AdsManager::OnRewardedVideoShown.Add(offer, &TimeBasedItem::OnVideoShown);
  offer->OnClick();
  WatchVideo();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(lock->available);
  EXPECT_FALSE(offer->available);
  RunFrames();
  EXPECT_TRUE(offer->available) << "a cool-down of 0 ends in the next frame";
}

}  // namespace economy
