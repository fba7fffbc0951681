/*
 * Builds a small shop from a JSON table, presses its buttons and checks the outcome in the nodes,
 * the time scale and Store. Saved values that steer a fresh shop go into Store before LoadShop,
 * since the shop takes them up as it loads. The last test leaves the fixture aside: it compares
 * the packaged list of locked items with one gathered on the spot from the real shop tables, first
 * as text and then field by field.
 */
#include "economy/locked_items/shop_prizes.hpp"
#include "economy/shop/sfg_select_item.hpp"
#include "economy/shop/shop_scene.hpp"
#include "economy/shop/slime_slot_view.hpp"
#include "economy_test.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/time.hpp"

namespace economy {

// Stands in for the view of a slime slot: a test sets hasSlime itself, and joins counts the calls
// so that a second join would show.
struct FakeSlot : SlimeSlotView {
  bool hasSlime = false;
  int joins = 0;
  bool HasSlime() const override { return hasSlime; }
  void JoinGameScene() override { ++joins; }
};

class ShopTest : public EconomyTest {
 protected:
  // Doubled braces come out of fmt as single ones, so only the lone pair in Balls takes `items`;
  // Roads holds one item with nothing set.
  static ShopTable Table(std::string_view items) {
    return ShopTable::Read(
        Data::Parse(fmt::format(R"({{"prefix": "Test", "game": "Maze", "locks": "developer", "tabs": [
      {{"type": "Balls", "items": [{}]}}, {{"type": "Roads", "items": [{{}}]}}]}})",
                                items),
                    "shop"));
  }

  // The balls are numbered 0, 3 and 20, so an item's number can be told from its position; each
  // call makes a new shop and repoints the handle.
  void LoadShop() {
    Load([&] {
      shop = screen->Add<SFG>();
      BuildShop(*shop, screen, Table(R"({}, {"index": 3}, {"slot": true, "index": 20})"),
                {.addSlotView = [](const look::CellView& cell) { return cell->Add<FakeSlot>(); }});
    });
  }

  SFG_SelectItem& Ball(int position) { return *shop->shopsInfos[0].items[position]; }

  Handle<SFG> shop;
};

TEST_F(ShopTest, AStoredChoiceIsAnItemsNumberAndAnUnknownOneIsTheFirstItem) {
  // 3 is the number of the ball at position 1; no ball is numbered 1 or -5, so both fall back to
  // position 0.
  for (const auto& [stored, position] : {std::pair{3, 1}, {1, 0}, {-5, 0}}) {
    Store::SetInt("Test_Shop_Balls_CurrentItemNum", stored);
    LoadShop();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ball(i).selectedObj->IsActiveSelf(), i == position) << stored;
  }
}

TEST_F(ShopTest, OpensAtTheLastTabAndStopsTheGameMeanwhile) {
  // 17 is past the two tabs, so the first one is expected.
  Store::SetInt("Test_Shop_LastShopIndex", 17);
  LoadShop();
  shop->BtnOpenShop();
  EXPECT_TRUE(shop->shopsInfos[0].objectShop->IsActiveInScene());
  EXPECT_EQ(Time::Scale(), 0);
  // With true, the call on an open shop closes it and lets time run again, yet Roads is
  // remembered: the unknown name Hats then shows that tab.
  shop->OpenShop("Roads", true);
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
  shop->OpenShop("Hats", false);
  EXPECT_TRUE(shop->shopsInfos[1].objectShop->IsActiveInScene());
  EXPECT_FALSE(shop->shopsInfos[0].objectShop->IsActiveInScene());
}

TEST_F(ShopTest, ASlotIsChosenOnlyWithASlimeAndGivenUpWithIt) {
  LoadShop();
  shop->BtnOpenShop();
  RunFrames();
  const auto slot = Ball(2).slimeSlot.As<FakeSlot>();
  EXPECT_EQ(slot->joins, 1);
  Ball(2).SelectThis();
  EXPECT_EQ(shop->GetCurrentItemNumByItemType("Balls"), 0);
  slot->hasSlime = true;
  Ball(2).SelectThis();
  EXPECT_EQ(Store::GetInt("Test_Shop_Balls_CurrentItemNum"), 20);
  EXPECT_TRUE(slot->slotSelected);

  // hasSlime stays true here, so the flag alone must take the choice from 20 back to 0.
  Store::SetInt("USER_SLIME_REMOVED_Test", 1);
  shop->BtnOpenShop();
  EXPECT_EQ(Store::GetInt("USER_SLIME_REMOVED_Test"), -1);
  EXPECT_EQ(Store::GetInt("Test_Shop_Balls_CurrentItemNum"), 0);
}

TEST_F(ShopTest, ATableWhoseLocksWouldClashOrNeverOpenIsRefused) {
  // The first pair clashes because an item without an index is numbered 0.
  for (const char* items : {R"({}, {"index": 0})", R"({"index": 100})", R"({"level": 5})"})
    EXPECT_THROW(Table(items), DataError) << items;
}

// The slot machine's list of what the games' shops lock is gathered ahead of time; it must be gathered anew whenever
// a table changes.
TEST(ShopPrizesTest, TheGatheredListMatchesTheShopTablesAndReadsBackAsGathered) {
  const std::vector<std::string> tables = ShopTable::All();
  const std::optional<std::string> file = Assets::Read(kShopPrizesPath, ".json");
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(*file, WriteShopPrizes(tables))
      << "assets/economy/shop_prizes.json no longer matches the tables under assets/shops/: run slime-design "
         "shop-prizes";

  const std::vector<LIA_SettingsData> shops = ReadShopPrizes();
  ASSERT_EQ(shops.size(), tables.size());
  size_t locked = 0;
  for (size_t t = 0; t < tables.size(); ++t) {
    LIA_SO_Data gathered{ShopTable::Load(tables[t]).game, tables[t], {}};
    gathered.PopulateData();
    const LIA_SO_Data& read = shops[t].data;
    EXPECT_EQ(read.path, tables[t]);
    EXPECT_EQ(read.type, gathered.type);
    // Asserted, as the loop indexes both lists with the same i.
    ASSERT_EQ(read.itemsData.size(), gathered.itemsData.size()) << tables[t];
    for (size_t i = 0; i < read.itemsData.size(); ++i) {
      const LIA_ItemData &a = read.itemsData[i], &b = gathered.itemsData[i];
      EXPECT_EQ(a.liIndex, b.liIndex);
      EXPECT_EQ(a.lockType, b.lockType);
      EXPECT_EQ(a.currencyType, b.currencyType);
      EXPECT_EQ(a.category, b.category);
      EXPECT_EQ(a.gameItemType, b.gameItemType);
      EXPECT_EQ(a.spriteName, b.spriteName);
      EXPECT_EQ(a.tint, b.tint) << a.spriteName;
      EXPECT_EQ(a.liSprite, b.liSprite) << a.spriteName;
    }
    locked += read.itemsData.size();
  }
  // Empty lists would pass the loops unnoticed, so a minimum is asked for.
  EXPECT_GT(locked, 20u) << "the shops lock most of what they sell";
}

}  // namespace economy
