#include "hub/maker/slime_record.hpp"

#include <gtest/gtest.h>

namespace hub {
namespace {

TEST(SlimeRecord, PriceFollowsTheLook) {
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

}  // namespace
}  // namespace hub
