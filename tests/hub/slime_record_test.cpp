/*
 * Checks what a slime sells for by its look, and that records stay readable when their stored
 * count is damaged.
 */
#include "hub/maker/slime_record.hpp"

#include "engine/store/store.hpp"
#include "support/engine_test.hpp"

namespace hub {
namespace {

TEST(SlimeRecord, PriceFollowsTheLook) {
  // Items lift the plain 50 to 80, and colour 29 earns 170 while colour 30 is back at 50.
  const struct {
    SlimeLook look;
    int price;
  } cases[] = {
      {{0, 0, -1}, 50},   {{0, 0, 0}, 80},   {{0, 29, -1}, 170}, {{0, 30, -1}, 50},   {{10, 5, -1}, 110},
      {{30, 0, -1}, 170}, {{31, 0, -1}, 50}, {{36, 0, -1}, 50},  {{0, 35, 130}, 100}, {{0, 0, -10}, 80},
  };
  for (const auto& [look, price] : cases) {
    EXPECT_EQ(SellPrice(look), price) << look.texture << ", " << look.color << ", " << look.items;
  }
}

using SlimeRecordsTest = engine::EngineTest;

TEST_F(SlimeRecordsTest, ADamagedCountNeitherHidesNorOverwritesARecord) {
  SlimeRecords::Append({.look = {7, 7}});
  // Record 0 exists already, so the five damaged counts must yield 1 to 5, and Count then gives 6.
  int next = 1;
  for (const int damaged : {-1, -2'000'000'000, 0, 1, 2'147'483'647}) {
    engine::Store::SetInt("CountUserSlimes", damaged);
    EXPECT_EQ(SlimeRecords::Append({}), next++) << damaged;
  }
  engine::Store::SetString("CountUserSlimes", "many");
  EXPECT_EQ(SlimeRecords::Count(), next);
  EXPECT_EQ(SlimeRecords::Read(0).look.texture, 7);
}

}  // namespace
}  // namespace hub
