/*
 * Checks the tools that fill shop lists in bulk, the transfer of items between lists and the
 * strict reading of list files. The tools work in place on one list of records, so each call
 * builds on what the calls before it left there. Logged complaints are part of the result and are
 * counted.
 */
#include "hub/lists/fill_tools.hpp"

#include <gmock/gmock.h>

#include "support/engine_test.hpp"

namespace hub {
namespace {

using testing::ElementsAre;
using FillToolsTest = EngineTest;

template <class Record>
std::vector<int> Column(const std::vector<Record>& records, auto field) {
  std::vector<int> values;
  for (const Record& record : records) values.push_back(record.*field);
  return values;
}

TEST_F(FillToolsTest, NumbersAndPricesAWholeList) {
  using Record = OptimItemInfo_Make;
  FillTools<Record> tools;
  tools.Set_NUM();  // an empty list has no record 0
  tools.info.resize(3);
  tools.info[0].NUM = 100;
  // Counting starts from what record 0 already holds, here 100, upwards and then downwards.
  tools.Set_NUM();
  EXPECT_THAT(Column(tools.info, &Record::NUM), ElementsAre(100, 101, 102));
  tools.Set_NUM_Inverse();
  EXPECT_THAT(Column(tools.info, &Record::NUM), ElementsAre(100, 99, 98));

  tools.fe_startPrice = 150;
  tools.fe_additionalPrice = 25;
  tools.Set_Prices_StartAndAdditional();
  // The prices are 150, 175 and 200 before this; a quarter of each, rounded down, is 37, 43 and
  // 50.
  tools.HARD();
  EXPECT_THAT(Column(tools.info, &Record::price), ElementsAre(37, 43, 50));

  // A 0 keeps the price that is there, and the fourth entry has no record to go to, hence the log.
  tools.fe_pricesArray = {0, 7, 8, 9};
  tools.Set_PricesFromArray();
  EXPECT_THAT(Column(tools.info, &Record::price), ElementsAre(37, 7, 8));
  EXPECT_EQ(TakeLogged("Careful : Array sizes do not match"), 1);
}

TEST_F(FillToolsTest, TakesOverAHandBuiltGrid) {
  FillTools<OptimItemInfo_Select> tools;
  tools.fe_oldObjects = Data::Parse(R"([
    {"sprite": "old/pink", "button": {"mode": 6, "NUM": 4}, "lock": {"typeLock": "Simple", "itemIndex": 9}},
    null,
    {"active": false}])",
                                    "old")
                            .Items();
  tools.Set_TryCopySettingsFromOldObjects();
  // The names are taken while the sprites are still set: "old/pink" gives "pink".
  tools.Set_SpriteNames();
  tools.Set_DeleteAllSprites();
  tools.Transfer_to_SO();

  EXPECT_EQ(tools.infoSO.ToJson(), R"({"kind": "select", "resourceSpritesPath": "", "list": [
  {"IsEnableItem": true, "nameSprite": "pink", "mode": 6, "NUM": 4, "itemIndex": 9, "typeLock": "Simple"},
  {},
  {"IsEnableLockItem": false}
]}
)");
  EXPECT_EQ(TakeLogged("SelectLizun  Dont found"), 1);
}

TEST(OptimTransferTest, CountItemsIsWhereItStops) {
  struct Case {
    OptimTransfer transfer;
    std::vector<int> from, to;
  };
  // The second number is an exclusive end index: 2 to 5 moves items 2, 3 and 4, and 5 to 3 moves
  // nothing. With false the source keeps its items, and an end of 99 stops at the last one.
  for (const Case& expected : {Case{{true, 5, 3}, {0, 1, 2, 3, 4, 5}, {9}}, Case{{true, 2, 5}, {0, 1, 5}, {9, 2, 3, 4}},
                               Case{{false, 4, 99}, {0, 1, 2, 3, 4, 5}, {9, 4, 5}}}) {
    std::vector from{0, 1, 2, 3, 4, 5}, to{9};
    expected.transfer.Transfer(from, to);
    EXPECT_EQ(from, expected.from);
    EXPECT_EQ(to, expected.to);
  }
}

TEST(ListFileTest, RefusesWhatWouldSilentlyBecomeADefault) {
  // One fault each: the wrong kind, an unknown key, an unknown lock name.
  for (const char* text : {R"({"kind": "make", "list": []})", R"({"kind": "select", "list": [{"prise": 5}]})",
                           R"({"kind": "select", "list": [{"typeLock": "Vip"}]})"}) {
    EXPECT_THROW(OptimItemInfo_Select_List::Read(Data::Parse(text, "list")), DataError) << text;
  }
}

}  // namespace
}  // namespace hub
