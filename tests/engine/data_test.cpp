/*
 * Checks that errors in JSON tables say where they arose and that asset lookups stay inside the
 * package.
 */
#include "engine/assets/data.hpp"

#include <gmock/gmock.h>

#include "engine/assets/assets.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using DataTest = EngineTest;

TEST_F(DataTest, ABadTableNamesItsFileAndField) {
  const Data table = Data::Parse(R"({"rows": [{"price": 5}, {"price": "five"}]})", "shop.json");
  const auto says = [](const char* text) { return testing::ThrowsMessage<DataError>(testing::StartsWith(text)); };
  EXPECT_EQ(table["rows"][0]["level"].Int(1), 1);
  // The default covers only a missing field, as `level` above; a value of the wrong type throws
  // even when a default is given.
  EXPECT_THAT([&] { table["rows"][1]["price"].Int(1); }, says("shop.json: rows[1].price: expected a whole number"));
  // Indexing past the end does not throw by itself; the error comes on reading the value, with the
  // whole path.
  EXPECT_THAT([&] { table["rows"][2]["price"].Int(); }, says("shop.json: rows[2].price: missing"));
  EXPECT_THAT([&] { table["rows"][0]["price"].IntIn(6, 9); }, says("shop.json: rows[0].price: 5 is not in 6..9"));
  EXPECT_THAT([] { Data::Parse("{", "cut.json"); }, says("cut.json: "));
}

TEST_F(DataTest, AResourcePathCannotLeaveThePackage) {
  const auto font = Assets::Find("fonts/main", {".ttf"});
  ASSERT_TRUE(font);
  // Going up and back down is refused even for a file that exists, and so is its full path.
  EXPECT_FALSE(Assets::Find("../assets/fonts/main", {".ttf"}));
  EXPECT_FALSE(Assets::Find(font->string(), {""}));
  EXPECT_FALSE(Assets::Read("fonts/other", ".ttf"));
  EXPECT_EQ(TakeLogged("fonts/other"), 1);
}

}  // namespace
}  // namespace engine
