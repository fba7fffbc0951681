// The controller over the board: what a win pays, whichever way the player leaves it.
#include "minigames/match3/match3_game.hpp"

#include "economy/economy_test.hpp"
#include "minigames/match3/match3_scene.hpp"

namespace match3 {
namespace {

class Match3GameTest : public economy::EconomyTest {
 protected:
  // Opens the game at its counter's level, past the loading card and the boosters menu.
  void Open() {
    Store::SetInt("TutorialComplete4Level_1", 1);
    Load([&] { BuildMatch3Scene(screen->Root()); });
    game = Match3Game::Instance;
    RunSeconds(1);
    game->StartLevel();
    RunFrames();
  }

  void Win() {
    game->board->Complete();
    for (int i = 0; i < 600 && !game->winWindow->IsActiveSelf(); ++i) RunFrames();
    ASSERT_TRUE(game->winWindow->IsActiveSelf());
  }

  Handle<Match3Game> game;
};

// The scene may go without the home button (a scene loaded over it): a win on show is paid all the same, and once.
TEST_F(Match3GameTest, AWinOnShowIsPaidOnceHoweverTheSceneGoes) {
  for (const bool isHomeFirst : {false, true}) {
    SCOPED_TRACE(isHomeFirst ? "home, then the scene goes" : "the scene goes");
    Open();
    Win();
    const int crystals = Crystals().currentValue;
    const int coins = Coins().currency;
    const int owed = game->curRewardMoney;
    if (isHomeFirst) game->Leave();
    game->node->Destroy();
    RunFrames(2);
    EXPECT_EQ(Crystals().currentValue, crystals + 2 * Match3Game::kCrystalRewardValue);
    EXPECT_EQ(Coins().currency, coins + owed);
  }
}

// A restart while the level runs ends the attempt as a loss, once, and its saved record goes.
TEST_F(Match3GameTest, ARestartDuringPlayCountsOneLossAndDropsTheSavedAttempt) {
  Open();
  RunSeconds(1);
  ASSERT_TRUE(Store::Has(Match3Game::kSessionKey));
  game->RestartLevel();
  EXPECT_EQ(game->user.levels[1].failedCount, 1);
  EXPECT_EQ(game->user.levels[1].totalCount, 1);
  EXPECT_FALSE(Store::Has(Match3Game::kSessionKey));
  EXPECT_TRUE(game->board->IsPlaying());
  game->RestartLevel();  // the new attempt, ended at once: one more loss, not two
  EXPECT_EQ(game->user.levels[1].failedCount, 2);
}

}  // namespace
}  // namespace match3
