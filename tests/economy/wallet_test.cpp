/*
 * Covers the two currencies, coins and crystals, from their starting amounts to the ways of
 * spending them. Most tests load the economy, act through the controllers and read the balance
 * back, with a repeated Load standing for a new session over the same Store. Others call pure
 * functions for counting and time texts, or check the exchange rates in the packaged data.
 * Listeners, locks and dialogs share the loaded controllers, so the order of the calls within a
 * test matters.
 */
#include <gmock/gmock.h>
#include <limits>

#include "economy/exchange/currency_exchanger.hpp"
#include "economy/exchange/plus_currency.hpp"
#include "economy/wallet/coin_count.hpp"
#include "economy/wallet/custom_currency_controller.hpp"
#include "economy_test.hpp"
#include "engine/assets/data.hpp"

namespace economy {

using testing::ElementsAre;
using WalletTest = EconomyTest;

TEST_F(WalletTest, StartAmountsAreGrantedOnceEvenToAPlayerWhoSpentThem) {
  Load();
  EXPECT_EQ(Coins().currency, 300);
  EXPECT_EQ(Crystals().currentValue, 10);
  // Spending down to exactly 0 tells an empty purse from one that was never granted: the second
  // Load must not fill it again.
  Coins().AddCurrency(-300, true, true);
  Crystals().AddCustomCurrency(-10, true);
  Load();
  EXPECT_EQ(Coins().currency, 0);
  EXPECT_EQ(Crystals().currentValue, 0);
}

TEST_F(WalletTest, CoinsTellTheAmountBeforeAndCrystalsTheTotalAfter) {
  Load();
  std::vector<int> heard;
  RewardedVideoController::OnCurrencyChange.Add(this, [&](int amount) {
    // Records the balance as seen from inside the event: -500 is announced while the coins still
    // stand at 300, whereas crystals announce 10 + 5 = 15.
    heard.insert(heard.end(), {amount, Coins().currency});
  });
  CustomCurrencyData::OnCustomCurrencyChange.Add(this, [&](int total, bool) { heard.push_back(total); });
  Coins().AddCurrency(-500, true, true);
  Crystals().AddCustomCurrency(5, true);
  EXPECT_THAT(heard, ElementsAre(-500, 300, 15));
  // Coins may fall below zero, and a loss does not count towards CollectMoney.
  EXPECT_EQ(Store::GetInt("shopcurrency"), -200);
  EXPECT_EQ(Row(TypeAchive::CollectMoney).level, 0);
  EXPECT_EQ(Row(TypeAchive::CollectCrystal).level, 5);
}

TEST_F(WalletTest, AFullWalletDoesNotWrapIntoDebt) {
  // One below the largest int, so adding 100 must stop at the limit.
  Store::SetInt("shopcurrency", std::numeric_limits<int>::max() - 1);
  Load();
  Coins().AddCurrency(100, false, true);
  EXPECT_EQ(Coins().currency, std::numeric_limits<int>::max());
}

// The first gap is covered at 1,000,000 a second (31,250 in 1/32 s), 50,000 at 100,000 and 5000 at
// 10,000. For a small gap the third argument is the speed: 200 a second gives 25 in 1/8 s, and
// from 990 that step is cut short at 999. The times are powers of two, so floats hold them
// exactly.
TEST(CoinCount, SpeedFollowsTheGapAndNeverOvershoots) {
  EXPECT_EQ(CountTowards(0, 150'000, 100, 0.03125f), 31'250);
  EXPECT_EQ(CountTowards(0, 50'000, 100, 0.125f), 12'500);
  EXPECT_EQ(CountTowards(5000, 0, 100, 0.125f), 3750);
  EXPECT_EQ(CountTowards(0, 999, 200, 0.125f), 25);
  EXPECT_EQ(CountTowards(990, 999, 200, 0.125f), 999);
}

// Seconds are cut, not rounded, so 5.9 gives 05; exactly 3600 still reads as minutes, and from
// 3601 on hours replace the seconds.
TEST(SecondsToTime, TurnsToHoursOnlyAboveOneHour) {
  for (const auto& [seconds, text] :
       {std::pair{5.9f, "0m:05s"}, {3600, "60m:00s"}, {3601, "1h:00m"}, {7500, "2h:05m"}}) {
    EXPECT_EQ(RewardedVideoController::SecondsToTime(seconds), text);
  }
}

TEST_F(WalletTest, RegistryNumbersEveryLockAndPricesOnlyThoseForSale) {
  std::vector<Handle<LockItem>> locks;
  // Makes a lock, notes it in `locks` for the checks and wraps it for a shop list.
  const auto add = [&](TypeOfLock type) {
    locks.push_back(screen->Add<LockItem>());
    locks.back()->typeLock = type;
    locks.back()->localLockUI = screen->AddChild("overlay");
    return ListItem{locks.back()};
  };
  // The settings go in through Load's callback, because the numbers and prices already stand when
  // Load returns.
  Load([&] {
    const auto wallet = Unborn<RewardedVideoController>();
    wallet->noLockItems = wallet->dontUseMultipliers = false;
    wallet->autogenerateShopPrices = true;
    wallet->videoRewardAmount = 2000;
    wallet->freeRewardAmount = 500;
    wallet->itemsRewardMultiplier = {1, 1.25f, 1.25f, 2};
    using enum TypeOfLock;
    // Braced lists are evaluated from left to right, so `locks` keeps the order of the lists and
    // matches the expected values below.
    wallet->lockItems = {{"short", {add(Shop), add(Shop), add(Shop)}},
                         {"full", {add(Shop), add(Simple), add(Shop), add(VIP)}}};
  });
  std::vector<int> indices, prices;
  for (const auto& lock : locks) {
    indices.push_back(lock->itemIndex);
    prices.push_back(lock->price);
  }
  EXPECT_THAT(indices, ElementsAre(2, 3, 4, 101, 102, 103, 104));
  // The Simple and VIP locks are not for sale and stay at 100; the five Shop locks get generated
  // prices.
  EXPECT_THAT(prices, ElementsAre(2500, 4750, 6500, 1000, 100, 3000, 100));
  EXPECT_EQ(Coins().GetLockItemCategoryName(locks[4]), "full");
}

struct Plate : Component, PricedItem {
  // Purchases are appended, so a repeated one would show in the text.
  std::string boughtWith;
  void BuyForCoins() override { boughtWith += "coins"; }
  void BuyForCrystals() override { boughtWith += "crystals"; }
};

TEST_F(WalletTest, DialogsSellAToysPlateAndNotTheLockBeforeIt) {
  Load();
  const auto lock = Locked({.itemIndex = 7, .price = 1});
  const auto plate = screen->Add<Plate>();
  plate->priceCoins = 10;
  // The lock's dialog comes first and its price of 1 is affordable, so a lock item left over from
  // it would be bought in the plate's place.
  lock->ShowLockDialog();
  Coins().SetLockItem(plate);
  Coins().ShopLockDialogYes();
  const auto dialogs = CustomCurrencyController::Instance;
  dialogs->ShowBuyDialog(plate);
  dialogs->BuyDialogYes();
  // The second yes must buy nothing, as the first one has used up the item.
  dialogs->BuyDialogYes();
  EXPECT_EQ(plate->boughtWith, "coinscrystals");
  EXPECT_FALSE(lock->available);
}

TEST_F(WalletTest, PlusWindowPutsTheSlimeBackAsItFoundIt) {
  bool canDeform = true;
  HubLinks links;
  links.swapCanDeform = [&](bool now) { return std::exchange(canDeform, now); };
  Load([] {}, links);
  const auto helper = PlusCurrency_Helper::Instance;
  for (const bool before : {true, false}) {
    canDeform = before;
    // Both buttons are pressed before the window closes. If the second press saved the state
    // again, it would store the false set by the first, and the true case would not be restored.
    helper->buttons[0]->OnClick();
    helper->buttons[1]->OnClick();
    EXPECT_FALSE(canDeform);
    helper->CloseWindow();
    EXPECT_EQ(canDeform, before);
  }
}

TEST_F(WalletTest, NoRoundTripThroughTheExchangeMakesMoney) {
  const std::vector<Data> rates = Data::Load("economy/exchange").Items();
  for (const Data& there : rates) {
    for (const Data& back : rates) {
      if (there["pay"].String() == back["pay"].String()) continue;
      // Cross-multiplied to stay in whole numbers: paying 100 for 1 and getting 90 back for 1
      // would give 1 * 90 <= 100 * 1.
      EXPECT_LE(there["to"].Int() * back["to"].Int(), there["from"].Int() * back["from"].Int());
    }
  }
}

}  // namespace economy
