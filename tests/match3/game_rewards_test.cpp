// The level counter and the replays, what a win pays whichever way the player leaves it, losses and restarts, and
// what an attempt keeps of itself.
#include "match3/match3_game_fixture.hpp"

#include <functional>
#include <limits>

#include "economy/offers/action_offer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "minigames/match3/back_button.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/engine/question.hpp"
#include "minigames/match3/feedback.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {
namespace {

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

// The win stops the game, and its page leaves the time as it stands while the card pops in on real time; a page that
// sets the time, the map's, starts it again, and so do Next, a level from the map and home.
TEST_F(Match3GameTest, TheWinStopsTheGameAndItsPageLeavesItStopped) {
  const auto stopped = [&] {
    Win();
    EXPECT_EQ(engine::Time::Scale(), 0);
    const float age = engine::Time::Now();
    RunSeconds(0.5);
    EXPECT_EQ(engine::Time::Now(), age) << "the game stands still";
    EXPECT_EQ(CPanel::uiAnimation, 0) << "while the card has popped in";
  };
  Open();
  stopped();
  game->OpenLevelMap();
  EXPECT_EQ(engine::Time::Scale(), 1) << "the map's page sets the time";
  game->PlayLevel(game->playedLvl);
  Begin();
  stopped();
  game->BtnNextLevelAfterWin();
  EXPECT_EQ(engine::Time::Scale(), 1);
  Begin();
  stopped();
  game->Leave();
  EXPECT_EQ(engine::Time::Scale(), 1) << "the hub's time runs";
}

// The video doubles the win's coins and crystals once, and Next pays the doubled amounts once.
TEST_F(Match3GameTest, TheDoubledWinIsPaidDoubledAndOnce) {
  Open();
  Win();
  const int crystals = Crystals().currentValue;
  const int coins = Coins().currency;
  const int plain = game->curRewardMoney;
  ASSERT_EQ(plain, 2 * game->board->Score());
  game->IncreaseMoney4Video();
  game->IncreaseMoney4Video();
  game->BtnNextLevelAfterWin();
  RunFrames();
  EXPECT_EQ(Coins().currency, coins + 2 * plain);
  EXPECT_EQ(Crystals().currentValue, crystals + 2 * 2 * Match3Game::kCrystalRewardValue);
}

// A win is stored as owed in the save that moves its counter, doubled with its video, and Next pays it and clears it
// at once. Left owed by a kill, it is paid by the next start, once.
TEST_F(Match3GameTest, AWinIsKeptOwedUntilPaidAndANewStartPaysWhatAKillLeftOnce) {
  Open();
  Win();
  EXPECT_EQ(Store::GetInt(Match3Game::kLevelKey), 2);
  EXPECT_EQ(Store::GetInt(Match3Game::kOwedCoinsKey, -1), game->curRewardMoney);
  EXPECT_EQ(Store::GetInt(Match3Game::kOwedCrystalsKey, -1), 2 * Match3Game::kCrystalRewardValue);
  game->IncreaseMoney4Video();
  const int coinsOwed = Store::GetInt(Match3Game::kOwedCoinsKey, -1);
  const int crystalsOwed = Store::GetInt(Match3Game::kOwedCrystalsKey, -1);
  EXPECT_EQ(coinsOwed, game->curRewardMoney);
  EXPECT_EQ(crystalsOwed, 2 * 2 * Match3Game::kCrystalRewardValue);
  game->BtnNextLevelAfterWin();
  EXPECT_FALSE(Store::Has(Match3Game::kOwedCoinsKey));
  EXPECT_FALSE(Store::Has(Match3Game::kOwedCrystalsKey));

  // What the store held had the app been killed on the win page.
  Store::SetInt(Match3Game::kOwedCoinsKey, coinsOwed);
  Store::SetInt(Match3Game::kOwedCrystalsKey, crystalsOwed);
  const int coins = Coins().currency;
  const int crystals = Crystals().currentValue;
  Open();
  EXPECT_EQ(Coins().currency, coins + coinsOwed);
  EXPECT_EQ(Crystals().currentValue, crystals + crystalsOwed);
  EXPECT_FALSE(Store::Has(Match3Game::kOwedCoinsKey));
  Match3Game::SettleOwedWin();
  EXPECT_EQ(Coins().currency, coins + coinsOwed);
  EXPECT_EQ(Crystals().currentValue, crystals + crystalsOwed);
}

// A stored win pays at most what the record's best score, doubled and doubled again by the video, can owe, and at
// most the doubled crystals; an amount beyond that or below 0 (a spoilt store) pays nothing.
TEST(Match3OwedWin, PaysOnlyWhatAWinOfTheRecordCanOwe) {
  User user;
  user.levels[3].bestScore = 100;
  user.levels[7].bestScore = 40;
  constexpr int kHuge = std::numeric_limits<int>::max();
  struct Case {
    OwedWin stored, paid;
    bool isNewPlayer = false;
  };
  for (const auto& [stored, paid, isNewPlayer] :
       {Case{{400, 4}, {400, 4}}, Case{{200, 2}, {200, 2}}, Case{{0, 0}, {0, 0}}, Case{{401, 5}, {0, 0}},
        Case{{-7, -7}, {0, 0}}, Case{{kHuge, kHuge}, {0, 0}}, Case{{400, 5}, {400, 0}}, Case{{10, 2}, {0, 2}, true}}) {
    const OwedWin owes = OwedToPay(stored, isNewPlayer ? User{} : user);
    EXPECT_EQ(owes.coins, paid.coins) << stored.coins;
    EXPECT_EQ(owes.crystals, paid.crystals) << stored.crystals;
  }
}

// A video that ends only after its page is gone grants nothing: not after Next, not after the more-moves window was
// closed, and not once the scene itself has gone.
TEST_F(Match3GameTest, AVideoThatEndsAfterItsPageIsGoneDoesNothing) {
  // The video of the doubled win asked for, and its page gone before it ends: the plain win alone is paid.
  const auto doubledWinGone = [&](const std::function<void()>& leave) {
    Open();
    Win();
    const int coins = Coins().currency;
    const int plain = game->curRewardMoney;
    game->doubleWinOffer->OnClick();
    leave();
    ads->Finish();
    RunFrames();
    EXPECT_EQ(Coins().currency, coins + plain);
    return plain;
  };
  {
    SCOPED_TRACE("the doubled win, after Next");
    const int plain = doubledWinGone([&] {
      game->BtnNextLevelAfterWin();
      RunFrames();
    });
    EXPECT_EQ(game->curRewardMoney, plain);
  }
  {
    SCOPED_TRACE("five more moves, after the window was closed");
    Open();
    ASSERT_NO_FATAL_FAILURE(SpendTheLastMove());
    game->moreMovesOffer->OnClick();
    game->SkipMoreMovesWindow();
    ads->Finish();
    for (int i = 0; i < 600 && !game->loseWindow->IsActiveSelf(); ++i) RunFrames();
    EXPECT_TRUE(game->loseWindow->IsActiveSelf());
    EXPECT_EQ(game->board->MovesLeft(), 0);
  }
  {
    SCOPED_TRACE("the doubled win, after the scene went");
    doubledWinGone([&] {
      game->node->Destroy();
      RunFrames(2);
    });
  }
}

// A restart while the level runs ends the attempt as a loss, once, and its saved record gives way to the new
// attempt's, written as it starts.
TEST_F(Match3GameTest, ARestartDuringPlayCountsOneLossAndDropsTheSavedAttempt) {
  Open();
  RunSeconds(1);
  ASSERT_TRUE(Store::Has(Match3Game::kSessionKey));
  const std::string played = Store::GetString(Match3Game::kSessionKey);
  game->RestartLevel();
  EXPECT_EQ(game->user.levels[1].failedCount, 1);
  EXPECT_EQ(game->user.levels[1].totalCount, 1);
  EXPECT_NE(Store::GetString(Match3Game::kSessionKey), played);
  EXPECT_EQ(Store::GetString(Match3Game::kSessionKey), game->board->SessionXml(false));
  EXPECT_TRUE(game->board->IsPlaying());
  game->RestartLevel();  // the new attempt, ended at once: one more loss, not two
  EXPECT_EQ(game->user.levels[1].failedCount, 2);
}

// Every tenth loss of a visit brings an interstitial, and a restart in play is a loss like any other.
TEST_F(Match3GameTest, EveryTenthLossBringsAnInterstitialRestartsInPlayAmongThem) {
  Open();
  RunSeconds(1);
  const int before = ads->interstitials;
  for (int loss = 1; loss <= 20; ++loss) {
    SCOPED_TRACE(loss);
    ASSERT_TRUE(game->board->IsPlaying());
    game->RestartLevel();
    EXPECT_EQ(ads->interstitials - before, loss / 10);
  }
  EXPECT_EQ(game->user.levels[1].failedCount, 20);
}

// Closing the more-moves window declines the moves: the level is lost, not left waiting.
TEST_F(Match3GameTest, ClosingTheMoreMovesWindowLosesTheLevel) {
  Open();
  ASSERT_NO_FATAL_FAILURE(SpendTheLastMove());
  const Handle<Node> close = game->moreMovesWindow->Find("window/close");
  ASSERT_TRUE(close);
  close->Get<Button>()->onClick.Raise();
  for (int i = 0; i < 600 && !game->loseWindow->IsActiveSelf(); ++i) RunFrames();
  EXPECT_TRUE(game->loseWindow->IsActiveSelf());
  EXPECT_FALSE(game->moreMovesWindow->IsActiveSelf());
  EXPECT_EQ(game->user.levels[1].failedCount, 1);
}

// Only a win marks the first pass: a loss leaves it unmarked.
TEST_F(Match3GameTest, OnlyAWinMarksTheFirstPass) {
  Open();
  game->board->Fail();
  for (int i = 0; i < 600 && !game->loseWindow->IsActiveSelf(); ++i) RunFrames();
  ASSERT_TRUE(game->loseWindow->IsActiveSelf());
  EXPECT_FALSE(Store::Get(Match3Game::kFirstPassKey).has_value());
  game->RestartLevel();
  Begin();
  Win();
  EXPECT_EQ(Store::GetInt(Match3Game::kFirstPassKey, 0), 1);
}

// The developers' unlock counts every level won once, and the record stays whole: its session count is the sum of
// the levels' totals, as a reading of it makes it.
TEST_F(Match3GameTest, UnlockingAllLevelsOpensEachAndKeepsTheRecordWhole) {
  Open();
  game->RestartLevel();  // one loss at level 1, kept beside the unlock's win
  game->UnlockAllLevels();
  for (int level = 1; level <= game->LevelCount(); ++level) {
    SCOPED_TRACE(level);
    EXPECT_FALSE(game->IsLocked(level));
    EXPECT_EQ(game->user.levels[level].successedCount, 1);
  }
  EXPECT_EQ(game->user.levels[1].failedCount, 1);
  const User stored = User::FromXml(Store::GetString(Match3Game::kUserKey));
  EXPECT_EQ(game->user.sessionCount, stored.sessionCount);
  EXPECT_EQ(game->user.sessionCount, game->LevelCount() + 1);
}

// Stored numbers that name no level still start one: a counter below 1 is 1, a replay number or pool outside the
// levels draws a level that exists.
TEST_F(Match3GameTest, StoredNumbersOutsideTheLevelsStillStartALevel) {
  const struct {
    const char* name;
    int counter, nextRandom;
    const char* pool;
  } cases[] = {
      {"a counter of 0", 0, 0, ""},
      {"a counter of -3", -3, 0, ""},
      {"no replay number", 1000, 0, ""},
      {"a replay number past the last level", 1000, 999, ""},
      {"a replay number past the last level and a pool of nothing valid", 1000, -2, "x_0_999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store::SetInt(Match3Game::kLevelKey, c.counter);
    Store::SetInt(Match3Game::kNextRandomLevelKey, c.nextRandom);
    Store::SetString(Match3Game::kFutureLevelsKey, c.pool);
    Open();
    ASSERT_TRUE(game->board);
    EXPECT_EQ(game->currentLvl, std::max(1, c.counter));
    EXPECT_GE(game->playedLvl, 1);
    EXPECT_LE(game->playedLvl, game->LevelCount());
    EXPECT_EQ(game->playedLvl, game->realLvl);
  }
}

// The replay pool holds each design from the fifth on once, or every design when there are fewer than five, and
// never starts with the one just played.
TEST(ReplayPool, HoldsEachReplayedDesignOnceAndNeverStartsWithTheOneJustPlayed) {
  const auto first = [](int) { return 0; };  // draws in order
  const struct {
    int levelCount, justPlayed;
    std::vector<int> pool;
  } cases[] = {
      {8, 1, {5, 6, 7, 8}},  // from the fifth on
      {8, 5, {8, 6, 7, 5}},  // drawn first, it changes places with the last
      {3, 2, {1, 2, 3}},     // fewer designs than the pool starts at: all of them
      {3, 1, {3, 2, 1}},     // and again never first the one just played
      {1, 1, {1}},           // the only one there is
      {0, 1, {1}},           // none loaded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} levels, {} just played", c.levelCount, c.justPlayed));
    EXPECT_EQ(ReplayPool(c.levelCount, c.justPlayed, first), c.pool);
  }
  std::vector<int> drawn = ReplayPool(20, 0, [](int count) { return count / 2; });
  std::ranges::sort(drawn);
  EXPECT_EQ(drawn, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

// Past the last level, a win takes the pool's next valid number for the next counter; what is not a number is dropped.
TEST_F(Match3GameTest, AWinPastTheLastLevelTakesThePoolsNextValidNumber) {
  Store::SetInt(Match3Game::kLevelKey, 1000);
  Store::SetInt(Match3Game::kNextRandomLevelKey, 6);
  Store::SetString(Match3Game::kFutureLevelsKey, "7_x_9");
  Open();
  EXPECT_EQ(game->playedLvl, 6);
  Win();
  EXPECT_EQ(Store::GetInt(Match3Game::kLevelKey), 1001);
  EXPECT_EQ(Store::GetInt(Match3Game::kNextRandomLevelKey), 7);
  EXPECT_EQ(Store::GetString(Match3Game::kFutureLevelsKey), "9");
}

// A level replayed from the map pays and moves the counter only when it is the counter's own; the label words read
// the level on the board.
TEST_F(Match3GameTest, AReplayFromTheMapMovesTheCounterOnlyAtItsOwnLevel) {
  const struct { int played, counterAfter; } cases[] = {{3, 7}, {7, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.played);
    Store::SetInt(Match3Game::kLevelKey, 7);
    Open();
    game->PlayLevel(c.played);
    Begin();
    EXPECT_EQ(DinaLabel::GameWords().at("CurrentLevel")(), std::to_string(c.played));
    EXPECT_EQ(DinaLabel::GameWords().at("RealLevel")(), "7");
    Win();
    EXPECT_TRUE(game->isRewardOwed);
    EXPECT_EQ(game->currentLvl, c.counterAfter);
    EXPECT_EQ(Store::GetInt(Match3Game::kLevelKey), c.counterAfter);
  }
}

// The attempt's own switch keeps its rests unwritten, but its start and its met goals are written all the same; the
// project's switch keeps every record unwritten.
TEST_F(Match3GameTest, AnAttemptIsKeptAtItsStartAndItsGoalsUnlessTheProjectSaysNo) {
  Open(true);
  const auto forget = [] {
    Store::Delete(Match3Game::kSessionKey);
    Store::Delete(std::string(Match3Game::kSessionKey) + "@");
  };
  game->settings.allowsToSave = false;
  forget();
  ASSERT_NO_FATAL_FAILURE(PlayBestMove());
  EXPECT_FALSE(Store::Has(Match3Game::kSessionKey));
  // The automatic player meets the goals; the record is written as they are met, before the bonus and the win.
  DebugPanel::Run("Run AI");
  ASSERT_TRUE(Question::main);
  Question::main->SetResult(0);
  for (int i = 0; i < 20000 && !game->targetBanner->IsActiveSelf() && game->board->IsPlaying(); ++i) RunFrames();
  ASSERT_TRUE(game->targetBanner->IsActiveSelf());
  EXPECT_TRUE(Store::Has(Match3Game::kSessionKey));

  game->RestartLevel();
  EXPECT_TRUE(Store::Has(Match3Game::kSessionKey));  // written as the attempt starts
  game->saveSessions = false;
  forget();
  game->RestartLevel();
  Begin();
  ASSERT_NO_FATAL_FAILURE(PlayBestMove());
  EXPECT_FALSE(Store::Has(Match3Game::kSessionKey));
}

// The pages after a level's end save the record online: it carries the network's time of the save.
TEST_F(Match3GameTest, TheWinPageSavesTheRecordOnline) {
  ProfileAssistant::saveAccess.Break();
  Open();
  ASSERT_TRUE(NetworkClock::IsKnown());
  EXPECT_FALSE(Match3Game::StoredUser().lastSave) << "no page so far asks for it";
  Win();
  const std::optional<int64_t> saved = Match3Game::StoredUser().lastSave;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved, game->user.lastSave);
  EXPECT_LE(*saved, *NetworkClock::now);
}

// Each level selected draws a run seed, and the board is dealt from it: the same seed deals the same board.
TEST_F(Match3GameTest, TheRunSeedDealsTheBoard) {
  Open();
  const auto deal = [](const Board& board) {
    std::vector<std::pair<int, int>> chips;  // slot, colour
    for (const auto& [id, chip] : board.Chips()) chips.emplace_back(chip.slot, static_cast<int>(chip.color));
    std::ranges::sort(chips);
    return chips;
  };
  for (const int level : {5, 12}) {
    for (int i = 0; i < 300 && CPanel::uiAnimation > 0; ++i) RunFrames();  // no panel moves
    game->PlayLevel(level);
    const int seed = Project::randomSeed;
    EXPECT_GE(seed, 9);
    EXPECT_LE(seed, 998);
    const LevelDesign& design = game->Designs()[level - 1];
    EXPECT_EQ(deal(Board(design, {.seed = static_cast<uint64_t>(seed)})), deal(*game->board)) << level;
    EXPECT_NE(deal(Board(design, {.seed = static_cast<uint64_t>(seed + 1)})), deal(*game->board)) << level;
  }
}

// A design that plays a mask of open colours draws them once: every later attempt at it in this run plays the same
// colours, all different.
TEST_F(Match3GameTest, AMasksOpenColoursAreDrawnOnceARun) {
  Open();
  LevelDesign& design = game->Designs()[0];
  design.randomizeColors = false;
  design.mask.assign(design.colorCount, ItemColor::Unknown);
  std::vector<std::vector<ItemColor>> played;
  for (int attempt = 0; attempt < 3; ++attempt) {
    game->PlayLevel(1);
    Begin();
    played.push_back(game->board->ColorMask());
  }
  std::vector<ItemColor> sorted = played[0];
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::unique(sorted).begin(), sorted.end()) << "no colour twice";
  EXPECT_TRUE(std::ranges::all_of(played[0], IsPhysicalColor));
  EXPECT_EQ(played[1], played[0]);
  EXPECT_EQ(played[2], played[0]);
}

}  // namespace
}  // namespace match3
