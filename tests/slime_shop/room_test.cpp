#include "economy/locks/lock_info.hpp"
#include "economy/shop/shop_table.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"

namespace SlimeMaker_Zr {
namespace {

class SlimeShopRoomTest : public EngineTest {};

// The slot machine opens a shop item by its lock's key alone; the shop itself is never shown.
TEST_F(SlimeShopRoomTest, AnObjectWonElsewhereStandsInTheRoomFromTheStart) {
  const economy::ShopTable table = economy::ShopTable::Load("shops/slime_shop");
  const economy::ShopItem& teddy = table.tabs.at(0).items.at(1);
  ASSERT_TRUE(teddy.lock.IsLockable());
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
  shop->ShopSetActive(true);
  LoadScene("Elsewhere", [](Handle<Node>) {});
  EXPECT_FALSE(SFG_SlimeShop::Instance);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace SlimeMaker_Zr
