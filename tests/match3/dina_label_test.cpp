/*
 * Checks how DinaLabel::Fill puts live values into a label's text. A mask names a placeholder by
 * its key; the value comes from calling the word it names or, for an item mask, from the lookup
 * passed as the last argument. Since both are handed in, Fill is tested with fixed answers, and
 * the last test calls the real GameWords.
 */
#include <gtest/gtest.h>

#include "minigames/match3/dina_label.hpp"

namespace match3 {
namespace {

using Mask = DinaLabel::Mask;

std::optional<int> Tornadoes(ItemID item) { return item == ItemID::tornado ? std::optional(3) : std::optional(0); }

TEST(DinaLabel, FillsEveryPlaceholderOfEveryMaskWithItsWordOrItem) {
  const DinaLabel::Words words = {{"CurrentLevel", [] { return std::string("7"); }},
                                  {"CurrentMoves", [] { return std::string("12"); }}};
  EXPECT_EQ(DinaLabel::Fill("Level {L}", {{.key = "L", .value = "CurrentLevel"}}, words, Tornadoes), "Level 7");
  // Each occurrence; a placeholder that no mask names stays, and a word that holds its own placeholder is not filled
  // again.
  EXPECT_EQ(DinaLabel::Fill("{m}/{m} {L}", {{.key = "m", .value = "CurrentMoves"}}, words, Tornadoes), "12/12 {L}");
  const DinaLabel::Words echo = {{"Echo", [] { return std::string("<{e}>"); }}};
  EXPECT_EQ(DinaLabel::Fill("{e} {e}", {{.key = "e", .value = "Echo"}}, echo, Tornadoes), "<{e}> <{e}>");
  // An item key is "item:" and the item's name. A count of 0 is shown as 0, an unknown name after
  // the right prefix gives {WrongKey}, and another prefix or none gives {N/A}.
  const struct {
    const char* key;
    const char* shown;
  } items[] = {{"item:tornado", "3"},
               {"item:glove", "0"},
               {"item:tornados", "{WrongKey}"},
               {"coins:glove", "{N/A}"},
               {"tornado", "{N/A}"}};
  for (const auto& item : items) {
    const std::string text = std::string("{") + item.key + "}";
    EXPECT_EQ(DinaLabel::Fill(text, {{.key = item.key, .item = true}}, words, Tornadoes), item.shown) << item.key;
  }
}

TEST(DinaLabel, TheGameWordsAnswerWithoutAGame) {
  for (const auto& [name, word] : DinaLabel::GameWords()) EXPECT_NO_THROW(word()) << name;
  EXPECT_EQ(DinaLabel::GameWords().size(), 16u);
  EXPECT_EQ(DinaLabel::GameWords().at("ProductName")(), "Slime Toy");
}

}  // namespace
}  // namespace match3
