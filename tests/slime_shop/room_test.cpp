#include "economy/locks/lock_info.hpp"
#include "economy/shop/shop_table.hpp"
#include "engine/store/store.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"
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

}  // namespace
}  // namespace SlimeMaker_Zr
