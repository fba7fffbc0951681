/*
 * Builds a small shop room in code and checks which saved shelf and wall looks are back on its
 * sprites once it has loaded. Each test writes its Store keys first and calls Load afterwards,
 * because the looks are expected to be in place by the time Load returns. The results are read
 * from sprite colours through the shared shop handle.
 */
#include <gtest/gtest.h>

#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"

namespace PopIt {
namespace {

// A room of two shelf looks and two wallpapers, the second of each locked unless the store says otherwise.
class PopItShopTest : public EngineTest {
 protected:
  void Load() {
    LoadScene("PopIt", [&](Handle<Node> root) {
      shop = root->Add<PopShop>();
      shop->shelves = {root->AddChild("plank")->Add<UISprite>()};
      shop->wall = root->AddChild("wall")->Add<UISprite>();
      for (int i = 0; i < 2; ++i) {
        const ShopEntry entry{.isUnlocked = i == 0,
                              .priceType = PopPriceType::Coins,
                              .price = 300,
                              .analythicName = {},
                              .prefsName = fmt::format("Look_{}", i)};
        const auto shelf = root->AddChild("shelf")->Add<PopShelfItem>([&](PopShelfItem& item) {
          item.index = i;
          item.isUnlocked = entry.isUnlocked;
          // The prefix keeps a shelf and a wall of the same index apart in the store: index 1
          // gives Shelf_Look_1 and Wall_Look_1, so owning one does not unlock the other.
          item.prefsName = "Shelf_" + entry.prefsName;
          item.myInfo = {.name = "shelf", .color = kColors[i], .accent = kColors[i], .entry = entry};
        });
        const auto wall = root->AddChild("wall")->Add<PopWallItem>([&](PopWallItem& item) {
          item.index = i;
          item.isUnlocked = entry.isUnlocked;
          item.prefsName = "Wall_" + entry.prefsName;
          item.myInfo = {.name = "wall", .color = kColors[i], .accent = kColors[i], .entry = entry};
        });
        shop->popShelvesItems.push_back(shelf);
        shop->popWallsItems.push_back(wall);
      }
    });
  }

  static constexpr Color kColors[] = {{1, 0.8f, 0.5f, 1}, {0.6f, 0.9f, 0.8f, 1}};
  Handle<PopShop> shop;
};

TEST_F(PopItShopTest, TheRoomComesBackAsItWasLeftWhenThatLookIsStillOwned) {
  Store::SetInt("CurrentShelf", 1);
  Store::SetInt("Shelf_Look_1", 1);
  Store::SetInt("CurrentWall", 1);  // never bought: the wall stays as it was built
  Load();
  EXPECT_EQ(shop->shelves[0]->color, kColors[1]);
  EXPECT_NE(shop->wall->color, kColors[1]);
}

TEST_F(PopItShopTest, AStoredLookOutOfRangeIsIgnored) {
  Store::SetInt("CurrentShelf", 7);
  Store::SetInt("CurrentWall", -3);
  Load();
  // Index 7 lies past the two shelves, so neither look may appear, not even a clamped or wrapped
  // one. The stored 7 must also survive the load.
  EXPECT_NE(shop->shelves[0]->color, kColors[0]);
  EXPECT_NE(shop->shelves[0]->color, kColors[1]);
  EXPECT_EQ(Store::GetInt("CurrentShelf"), 7);
}

}  // namespace
}  // namespace PopIt
