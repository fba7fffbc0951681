/*
 * Checks that locks open for the right price, in videos, coins or crystals, and that nothing is
 * counted or charged twice. The first two tests need no scene: they compare the index ranges and
 * the shop tables, because a shared index would mean a shared stored unlock. The others load the
 * hub, add a lock, open its dialog and answer it through the wallet controllers or by finishing a
 * video. Results are read from the lock itself and from its keys in Store.
 */
#include <map>

#include "economy/locks/custom_video_count_li.hpp"
#include "economy/locks/lock_indices.hpp"
#include "economy/shop/shop_table.hpp"
#include "economy/wallet/custom_currency_controller.hpp"
#include "economy_test.hpp"

namespace economy {

using LockTest = EconomyTest;

TEST(LockIndices, NoTwoRangesShareAnIndexOrAName) {
  for (const LockRange& a : locks::kAll) {
    for (const LockRange& b : locks::kAll) {
      if (&a == &b) continue;
      // Two ranges overlap exactly when one of them contains the other's first index. The loops
      // visit each pair in both orders, so testing `first` alone is enough.
      EXPECT_FALSE(a.Contains(b.first)) << a.name << " and " << b.name;
      EXPECT_NE(a.name, b.name);
    }
  }
  // Valid positions run from 0 to count - 1, so `count` itself is the first that has to throw.
  EXPECT_THROW(locks::kPaint[locks::kPaint.count], std::out_of_range);
}

TEST_F(LockTest, NoTwoShopsShareALock) {
  std::vector<std::string> tables = ShopTable::All();
  tables.push_back("economy/lab_shop");
  std::map<int, std::string> owners;
  for (const std::string& path : tables) {
    for (const ShopTab& tab : ShopTable::Load(path).tabs) {
      for (const ShopItem& item : tab.items) {
        // emplace keeps the existing entry when the index is taken, so `owner` still names the
        // table that had it first. An index repeated within one table fails as well.
        const auto [owner, isNew] = owners.emplace(item.lock.itemIndex, path);
        EXPECT_TRUE(isNew) << path << " and " << owner->second;
      }
    }
  }
}

TEST_F(LockTest, VideosAreCountedOnceEachAndAcrossReloads) {
  const LockInfo info{.typeLock = TypeOfLock::Simple, .itemIndex = 7, .startCountAds = 3};
  int unlocks = 0;
  // Registered once, before the first Load, so `unlocks` adds up over all three reloads.
  LockItem::OnLockItemUnlock.Add(this, [&] { ++unlocks; });
  for (const int left : {2, 1, 0}) {
    Load();
    const auto lock = Locked(info);
    // The lock is subscribed by hand on top of what its two dialogs do. One video must still take
    // just one off the count: 3 becomes 2, then 1, then 0 across the reloads.
    AdsManager::OnRewardedVideoShown.Add(lock, &LockItem::Unlock);
    lock->ShowLockDialog();
    lock->ShowLockDialog();
    WatchVideo();
    EXPECT_EQ(Store::GetInt("lockitem_7_CountAds"), left);
    EXPECT_EQ(lock->localLockUI->IsActiveSelf(), left > 0);
  }
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(Store::GetInt("lockitem_7"), 1);
}

TEST_F(LockTest, WithNoVideoLoadedALockWaitsForNoLaterOne) {
  Load();
  ads->isLoaded = false;
  Locked({.typeLock = TypeOfLock::Simple})->ShowLockDialog();
  // A lock left subscribed here would be opened by the next video shown for something else.
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.IsEmpty());
}

TEST_F(LockTest, ACountedLockTakesOneVideoAsOneAndNoneAfterItsDialogWasDeclined) {
  Load();
  const auto lock = screen->Add<CustomVideoCountLI>([&](CustomVideoCountLI& self) {
    self.lockOnStart = true;
    self.videosToUnlock = self.startCountAds = 2;
    self.localLockUI = screen->AddChild("overlay");
    self.currentCountAdsLabelUI = look::Label(self.localLockUI->AddChild("badge"), {}).label;
  });
  lock->ShowLockDialog();
  // After a declined dialog, a video started by someone else must leave the count at 2.
  Coins().SimpleLockDialogNo();
  AdsManager::ShowRewarded();
  WatchVideo();
  EXPECT_EQ(lock->videosLeft, 2);
  for (const int left : {1, 0}) {
    lock->ShowLockDialog();
    // Opening the dialog twice before one Yes still has to count a single video.
    lock->ShowLockDialog();
    Coins().SimpleLockDialogYes();
    WatchVideo();
    EXPECT_EQ(Store::GetInt("VideosLeft_ForItem0"), left);
    EXPECT_EQ(lock->available, left == 0);
  }
}

TEST_F(LockTest, CoinsBuyAtExactlyThePriceButNotOnceTheBalanceHasDropped) {
  Load();
  // The price equals the starting balance of 300. The dialog opens while the player can pay, then
  // one coin goes, so the balance has to be checked again at Yes: 299 is refused, 300 is accepted
  // and leaves 0.
  const auto lock = Locked({.itemIndex = 7, .price = 300});
  lock->ShowLockDialog();
  Coins().AddCurrency(-1, false, false);
  Coins().ShopLockDialogYes();
  EXPECT_FALSE(lock->available);
  Coins().AddCurrency(1, false, false);
  Coins().ShopLockDialogYes();
  EXPECT_EQ(Coins().currency, 0);
  EXPECT_EQ(Store::GetInt("lockitem_7"), 1);
  EXPECT_EQ(Store::GetInt("lockitem_7_ByUser"), 1);
}

TEST_F(LockTest, NothingIsChargedForAnItemThatIsGoneOrAlreadyBought) {
  Load();
  const auto dialogs = CustomCurrencyController::Instance;
  for (const CurrencyType currency : {CurrencyType::Money, CurrencyType::Crystals}) {
    const auto lock = Locked({.currencyType = currency, .price = 4});
    lock->ShowLockDialog();
    // The item is destroyed while its dialog is still waiting for an answer. Yes must then neither
    // charge nor reach the lost lock, in either currency.
    lock->node->DestroyImmediate();
  }
  Coins().ShopLockDialogYes();
  dialogs->BuyDialogYes();
  EXPECT_EQ(Coins().currency, 300);
  EXPECT_EQ(Crystals().currentValue, 10);

  Locked({.currencyType = CurrencyType::Crystals, .price = 4})->ShowLockDialog();
  dialogs->BuyDialogYes();
  // The second Yes comes after the purchase is done: 10 - 4 leaves 6, and a double charge would
  // leave 2.
  dialogs->BuyDialogYes();
  EXPECT_EQ(Crystals().currentValue, 6);
}

// A row may name coins or videos but not both. A row with neither is valid and describes an item
// that needs no lock.
TEST_F(LockTest, ATablesRowWithTwoPricesIsRefused) {
  EXPECT_THROW(ReadLock(Data::Parse(R"({"coins": 5, "videos": 1})", "row"), 0), DataError);
  EXPECT_FALSE(ReadLock(Data::Parse("{}", "row"), 0).IsLockable());
}

}  // namespace economy
