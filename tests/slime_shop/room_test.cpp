/*
 * Loads the scenes SlimeShop and SlimeShopLab and checks how the room, the money labels, the item
 * shop and the game-over reward behave in them. Tests and scenes share state through the Store and
 * through static Instance handles, which the tests read after a load. What a scene must find at
 * its start is therefore written to the Store before LoadScene, and a later change is followed by
 * frames that let the components react. Buttons are pressed by calling their methods, so no
 * pointer input is involved.
 */
#include "economy/economy_scene.hpp"
#include "economy/locks/lock_info.hpp"
#include "economy/shop/shop_table.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_game_over.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"

namespace SlimeMaker_Zr {
namespace {

class SlimeShopRoomTest : public EngineTest {};

// The slot machine opens a shop item by its lock's key alone; the shop itself is never shown.
TEST_F(SlimeShopRoomTest, AnObjectWonElsewhereStandsInTheRoomFromTheStart) {
  // The teddy is the second item of the first tab. The table is read here so that the test gets
  // its lock and its index from the shop's own data.
  const economy::ShopTable table = economy::ShopTable::Load("shops/slime_shop");
  const economy::ShopItem& teddy = table.tabs.at(0).items.at(1);
  ASSERT_TRUE(teddy.lock.IsLockable());
  // This comes before the load, since the test is about what the room finds at its start. Nothing
  // tells the room of the unlock afterwards.
  economy::StoreUnlocked(teddy.lock.itemIndex);
  LoadScene("SlimeShop", BuildSlimeShopScene);
  const auto room = SM_RoomUpgrader::Instance;
  ASSERT_TRUE(room);
  EXPECT_EQ(room->unlockedIndexes, std::vector<int>{teddy.index});
  EXPECT_EQ(Store::GetString(SM_RoomUpgrader::kIndexesKey), "1");
  for (int i = 0; i < static_cast<int>(room->upgradeObjects.size()); ++i)
    EXPECT_EQ(room->upgradeObjects[i]->IsActiveInScene(), i == teddy.index) << "object " << i;
}

// A purchase in the item shop takes the coins behind the controller's back: the labels still follow.
TEST_F(SlimeShopRoomTest, TheMoneyLabelsFollowAChangeMadeElsewhere) {
  Store::SetInt(SM_MainController::kMoneyKey, 300);
  LoadScene("SlimeShopLab", BuildSlimeShopLabScene);
  const auto mc = SM_MainController::Instance;
  ASSERT_TRUE(mc && !mc->moneyLabels.empty());
  EXPECT_EQ(mc->moneyLabels.front()->GetText(), "300");
  // The write goes straight to the Store and no method of the controller is called, so the label
  // has one frame to notice the new amount by itself.
  Store::SetInt(SM_MainController::kMoneyKey, 100);
  RunFrames(1);
  EXPECT_EQ(mc->moneyLabels.front()->GetText(), "100");
}

// The item shop stops time while it is open, whether it is closed or the scene goes with it open.
TEST_F(SlimeShopRoomTest, TimeRunsAgainWhenTheItemShopClosesOrItsSceneGoes) {
  LoadScene("SlimeShop", BuildSlimeShopScene);
  const auto shop = SFG_SlimeShop::Instance;
  ASSERT_TRUE(shop);
  shop->ShopSetActive(true);
  EXPECT_EQ(Time::Scale(), 0);
  shop->ShopSetActive(false);
  EXPECT_EQ(Time::Scale(), 1);
  // The shop is left open here, so the next load begins with the time scale at 0 and nobody calls
  // ShopSetActive(false).
  shop->ShopSetActive(true);
  LoadScene("Elsewhere", [](Handle<Node>) {});
  EXPECT_FALSE(SFG_SlimeShop::Instance);
  EXPECT_EQ(Time::Scale(), 1);
}

// The upgrade button: refused without the coins, and gone at the top step with no offer of one more.
TEST_F(SlimeShopRoomTest, AnUpgradeNeedsTheCoinsAndTheTopStepHasNoButtonOrOffer) {
  Store::SetInt(SM_MainController::kMoneyKey, 100);
  LoadScene("SlimeShopLab", BuildSlimeShopLabScene);
  const auto room = SM_RoomUpgrader::Instance;
  ASSERT_TRUE(room);
  const int steps = static_cast<int>(room->costsUpgrade.size());
  ASSERT_GT(steps, 1);
  // Without this the refusal below would prove nothing: the 100 coins have to be too few for the
  // first step.
  ASSERT_GT(room->currentCost, 100);
  room->BtnUpgrade();
  EXPECT_EQ(TakeLogged("Open Window NO MONEY Here"), 1);
  RunSeconds(1.5);
  EXPECT_EQ(room->curLevelUpgrade(), 0);
  EXPECT_EQ(Store::GetInt(SM_MainController::kMoneyKey), 100);
  EXPECT_FALSE(room->roomUpgradeForAdsWindow->IsActiveSelf());

  Store::SetInt(SM_MainController::kMoneyKey, 100'000);
  // Two purchases below the top. With 5 steps the level starts at 3, the first purchase gives 4,
  // where the button and the offer still show, and the second gives 5, where both must be gone.
  room->set_curLevelUpgrade(steps - 2);
  room->BtnUpgrade();
  RunSeconds(1.5);
  EXPECT_EQ(room->curLevelUpgrade(), steps - 1);
  EXPECT_TRUE(room->btnUpgrade->IsActiveSelf());
  EXPECT_TRUE(room->roomUpgradeForAdsWindow->IsActiveSelf());
  // The offer is closed first, so that finding it inactive after the last step means it was not
  // opened again.
  room->BtnCloseRoomUpgrade();

  // Both are read before the press, because the check needs the money from before it and the price
  // that was then asked.
  const int money = Store::GetInt(SM_MainController::kMoneyKey);
  const int cost = room->currentCost;
  room->BtnUpgrade();
  RunSeconds(1.5);
  EXPECT_EQ(room->curLevelUpgrade(), steps);
  EXPECT_EQ(Store::GetInt(SM_MainController::kMoneyKey), money - cost);
  EXPECT_FALSE(room->btnUpgrade->IsActiveSelf());
  EXPECT_FALSE(room->roomUpgradeForAdsWindow->IsActiveSelf());
  // The direct call gets past the hidden button, so the method itself must refuse at the top and
  // leave the money alone.
  room->BtnUpgrade();
  EXPECT_EQ(Store::GetInt(SM_MainController::kMoneyKey), money - cost);
}

// The reward stays owed until it has been paid: it is still in the store while either wallet takes it.
TEST_F(SlimeShopRoomTest, AnOwedRewardIsStillOwedWhileItIsPaid) {
  LoadScene("SlimeShop", [](Handle<Node> root) {
    economy::AddEconomy(root);
    BuildSlimeShopScene(root);
  });
  const auto mc = SM_MainController::Instance;
  ASSERT_TRUE(mc && economy::RewardedVideoController::Instance && economy::CustomCurrencyData::Instance);
  // Takes one entry for each wallet event, telling whether that reward's key was still stored. Two
  // true entries mean one payment to each wallet with the debt still on record; a key erased too
  // early would give false, and a second payment a third entry.
  std::vector<bool> owedWhilePaid;
  economy::RewardedVideoController::OnCurrencyChange.Add(
      this, [&](int) { owedWhilePaid.push_back(Store::Has(SM_GameOver::kOwedCoinsKey)); });
  economy::CustomCurrencyData::OnCustomCurrencyChange.Add(
      this, [&](int, bool) { owedWhilePaid.push_back(Store::Has(SM_GameOver::kOwedCrystalsKey)); });
  const auto owe = [](int coins, int crystals) {
    Store::SetInt(SM_GameOver::kOwedCoinsKey, coins);
    Store::SetInt(SM_GameOver::kOwedCrystalsKey, crystals);
  };

  owe(80, 2);
  mc->gameOver->curReward = 80;
  mc->gameOver->curCrystalsReward = 2;
  mc->gameOver->BtnGetReward();
  EXPECT_EQ(owedWhilePaid, (std::vector<bool>{true, true}));
  EXPECT_FALSE(Store::Has(SM_GameOver::kOwedCoinsKey) || Store::Has(SM_GameOver::kOwedCrystalsKey));

  // Without clearing, the two entries of the button's payment would still be counted and the next
  // comparison would see four.
  owedWhilePaid.clear();
  owe(40, 1);
  SM_GameOver::SettleOwedReward();
  EXPECT_EQ(owedWhilePaid, (std::vector<bool>{true, true}));
  EXPECT_FALSE(Store::Has(SM_GameOver::kOwedCoinsKey) || Store::Has(SM_GameOver::kOwedCrystalsKey));
}

}  // namespace
}  // namespace SlimeMaker_Zr
