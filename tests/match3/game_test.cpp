// The controller over the board: the level counter and the replays, what a win pays whichever way the player leaves
// it, restarts, the gift window's silence, the labels' words and the developers' actions.
#include "minigames/match3/match3_game.hpp"

#include <functional>
#include <limits>

#include "economy/economy_test.hpp"
#include "economy/offers/action_offer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "minigames/match3/audio_assistant.hpp"
#include "minigames/match3/back_button.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/chip_animation_event.hpp"
#include "minigames/match3/colored_background.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/question.hpp"
#include "minigames/match3/feedback.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/match3_debug.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/match3/network_clock.hpp"
#include "minigames/match3/object_tag.hpp"
#include "minigames/match3/panel.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/iads.hpp"
#include "shell/localization/localization_assistant.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {
namespace {

class Match3GameTest : public economy::EconomyTest {
 protected:
  // Opens the game at its counter's level, past the loading card and the boosters menu.
  void Open(bool isLab = false) {
    for (int level = 1; level <= 4; ++level) Store::SetInt(fmt::format("TutorialComplete4Level_{}", level), 1);
    Load([&] { (isLab ? BuildMatch3LabScene : BuildMatch3Scene)(screen->Root()); });
    game = Match3Game::Instance;
    Begin();
  }

  // Past the loading card and the boosters menu of the level just loaded, until the board has slid into place.
  void Begin() {
    RunSeconds(1);
    game->StartLevel();
    RunSeconds(0.5);
    for (int i = 0; i < 120 && !game->view->IsFramed(); ++i) RunFrames();
  }

  // The developers' win: three stars' score, then the win.
  void Win() {
    game->board->SetScoreQuietly(game->board->Design().thirdStarScore);
    game->board->Complete();
    for (int i = 0; i < 600 && !game->winWindow->IsActiveSelf(); ++i) RunFrames();
    ASSERT_TRUE(game->winWindow->IsActiveSelf());
  }

  // The board down to its last move, played by the best player, until the window offering more moves shows.
  void SpendTheLastMove() {
    game->board->GrantMoves(1 - game->board->MovesLeft());
    RandomSource random(1);
    const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
    ASSERT_TRUE(move);
    ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
    for (int i = 0; i < 1200 && !game->moreMovesWindow->IsActiveSelf(); ++i) RunFrames();
    ASSERT_TRUE(game->moreMovesWindow->IsActiveSelf());
  }

  // Every sound heard from here to the end of the test.
  void Listen() {
    if (!shell::SoundPlayer::Instance) Node::Create("sounds")->Add<shell::SoundPlayer>()->AddSources();
    RunFrames();  // it learns its clips as it starts
    AudioSystem::OnHeard.Add(this, [this](const std::string& clip) { heard.push_back(clip); });
  }
  void TearDown() override {
    AudioSystem::OnHeard.RemoveAll(this);
    economy::EconomyTest::TearDown();
  }

  // The best move, swapped by hand, and three seconds for the board to settle.
  void PlayBestMove() {
    RandomSource random(1);
    const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
    ASSERT_TRUE(move);
    ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
    RunSeconds(3);
  }

  int Bombs() const {
    return static_cast<int>(std::ranges::count_if(
        game->board->Chips(), [](const auto& entry) { return IsBomb(entry.second.kind) && !entry.second.destroying; }));
  }

  Handle<Match3Game> game;
  std::vector<std::string> heard;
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

// Every booster says its first message over the board while it plays, a surprise as what it turned out to be; only a
// booster that waits for its cell offers the cancel, and the ask and the cancel go once the cell is picked, when the
// tornado says it mixes.
TEST_F(Match3GameTest, EveryBoosterSaysItsFirstMessageAndOnlyOneThatWaitsForACellOffersTheCancel) {
  Open();
  for (const BoosterKind kind :
       {BoosterKind::ExtraMoves, BoosterKind::Surprise, BoosterKind::Tornado, BoosterKind::Firework}) {
    SCOPED_TRACE(BoosterOf(kind).name);
    RunSeconds(2);
    game->SelectBooster(kind);
    RunFrames(2);
    ASSERT_TRUE(game->IsBoosterRunning());
    EXPECT_TRUE(game->boosterOverlay->IsActiveSelf());
    // On a swap level a surprise is always the extra moves.
    const BoosterKind said = kind == BoosterKind::Surprise ? BoosterKind::ExtraMoves : kind;
    EXPECT_EQ(game->boosterMessage->GetText(), Phrase(BoosterPhraseKey(BoosterOf(said), "1message")).Resolve());
    EXPECT_EQ(game->boosterCancel->IsActiveSelf(), BoosterOf(kind).multipleUse);
    if (BoosterOf(kind).multipleUse) {
      ASSERT_TRUE(game->IsPickingCell());
      game->TapCell(game->board->Slots()[0].position);
      RunSeconds(0.3);
      EXPECT_FALSE(game->boosterCancel->IsActiveSelf());
      // The ask goes with the pick; the tornado says it mixes, and no shuffle banner says it again.
      const bool isTornado = kind == BoosterKind::Tornado;
      EXPECT_EQ(game->boosterOverlay->IsActiveSelf(), isTornado);
      if (isTornado) {
        EXPECT_EQ(game->boosterMessage->GetText(), Phrase("booster/item/tornado/mixing").Resolve());
      }
      EXPECT_FALSE(game->feedbackBanner->IsActiveSelf());
    }
    for (int i = 0; i < 600 && game->IsBoosterRunning(); ++i) RunFrames();
    EXPECT_FALSE(game->IsBoosterRunning());
    EXPECT_FALSE(game->boosterOverlay->IsActiveSelf());
  }
}

// A booster that waits for its cell lights every candidate; a cancel puts them out, and they die away; a restart, or
// another level, while it waits leaves no booster behind: nothing is paid, no cell glows and the new board takes a
// drag again.
TEST_F(Match3GameTest, ABoosterWaitingForItsCellLightsItsCandidatesAndDiesWithTheAttempt) {
  Open();
  const auto waitForCell = [&] {
    RunSeconds(2);
    game->SelectBooster(BoosterKind::Glove);
    for (int i = 0; i < 300 && !game->IsPickingCell(); ++i) RunFrames();  // at the board's next wait
    ASSERT_TRUE(game->IsPickingCell());
  };
  waitForCell();
  int candidates = 0;
  for (const Slot& slot : game->board->Slots()) candidates += IsPhysicalColor(game->board->CellColor(slot.position));
  EXPECT_EQ(std::ssize(game->view->LitCells()), candidates);
  RunSeconds(0.3);
  EXPECT_EQ(std::ssize(game->view->GlowingCells()), candidates);
  game->CancelBooster();
  RunSeconds(0.2);
  EXPECT_FALSE(game->IsBoosterRunning());
  EXPECT_TRUE(game->view->LitCells().empty());
  RunSeconds(0.3);
  EXPECT_TRUE(game->view->GlowingCells().empty()) << "they die away";
  const int gloves = game->Count(ItemID::glove);
  for (const bool isRestart : {true, false}) {
    SCOPED_TRACE(isRestart ? "restart" : "another level");
    waitForCell();
    if (isRestart) {
      game->RestartLevel();
    } else {
      game->PlayLevel(2);
    }
    Begin();
    RunSeconds(2);
    EXPECT_FALSE(game->IsBoosterRunning());
    EXPECT_TRUE(game->view->GlowingCells().empty());
    EXPECT_EQ(game->Count(ItemID::glove), gloves);
    // A drag by the finger swaps.
    const std::vector<Move> moves = game->board->FindMoves();
    ASSERT_FALSE(moves.empty());
    const int movesLeft = game->board->MovesLeft();
    Input::Feed::FingerDown(0, game->view->CellScreenPoint(moves[0].from));
    RunFrames(2);
    const Vec2 from = game->view->CellScreenPoint(moves[0].from), to = game->view->CellScreenPoint(moves[0].to);
    for (int i = 1; i <= 6; ++i) Input::Feed::FingerMove(0, from + (to - from) * (i / 6.f)), RunFrames();
    Input::Feed::FingerUp(0);
    RunSeconds(1);
    EXPECT_EQ(game->board->MovesLeft(), movesLeft - 1);
  }
}

// Hiding the wheel while it turns ends that spin (its prize was paid before it turned), and the wheel spins again.
TEST_F(Match3GameTest, TheWheelHiddenMidSpinSpinsAgainWhenItIsBack) {
  Open();
  game->GiveBooster(ItemID::spin, 2);
  game->OpenWheel();
  game->Spin();
  RunSeconds(0.5);
  EXPECT_TRUE(game->spinnig);
  game->CloseWheel();
  EXPECT_FALSE(game->spinnig);
  game->OpenWheel();
  ASSERT_FALSE(game->wheelPrize->IsActiveSelf());
  game->Spin();
  bool isShown = false;  // the prize, once the wheel stops on it
  for (int i = 0; i < 900 && !isShown; ++i) RunFrames(), isShown = game->wheelPrize->IsActiveSelf();
  EXPECT_TRUE(isShown);
  EXPECT_FALSE(game->spinnig);
}

// The daily spin's task starts once a visit, on the record of the moment: clearing the player's data mid-visit gives
// the new record its own start, and the old one is never written back over it.
TEST_F(Match3GameTest, TheDailySpinTaskRunsOnTheCurrentRecordOnly) {
  Open();
  RunSeconds(1);
  ASSERT_TRUE(game->user.dailySpinTime) << "the clock is known and the task started";
  game->GiveBooster(ItemID::glove, 5);
  const int64_t next = *game->user.dailySpinTime;
  game->ClearData();
  RunSeconds(1);
  EXPECT_EQ(game->Count(ItemID::glove), 2);
  ASSERT_TRUE(game->user.dailySpinTime) << "the new record's task started";
  EXPECT_EQ(*game->user.dailySpinTime, next);
  User stored = User::FromXml(Store::GetString(Match3Game::kUserKey));
  EXPECT_EQ(stored.Count(ItemID::glove, Match3Game::kFirstStartInventory), 2) << "the old record was not written back";
  // A second visit the same day grants nothing more.
  const int spins = game->Count(ItemID::spin);
  game->node->Destroy();
  RunFrames(2);
  Open();
  RunSeconds(1);
  EXPECT_EQ(game->Count(ItemID::spin), spins);
}

// Stored numbers that name no level still start one: a counter below 1 is 1, a replay number or pool outside the
// levels draws a level that exists.
TEST_F(Match3GameTest, TheBackdropTakesTheChainsColourAndGoesBackWhenItIsLetGo) {
  Store::SetInt("TutorialComplete4Level_40", 1);
  Store::SetInt(Match3Game::kLevelKey, 40);
  Open();
  ASSERT_TRUE(game->board);
  ASSERT_TRUE(ColoredBackground::Instance);
  const Handle<UISprite> image = ColoredBackground::Instance->image;
  EXPECT_FALSE(image->node->IsActiveSelf()) << "clear while no chain is drawn";
  Board& board = *game->board;
  ASSERT_TRUE(board.StartChain());
  const Int2 first = board.Slots()[0].position;
  ASSERT_TRUE(board.AddToChain(first));
  RunSeconds(0.15);
  const Color halfway = image->color;
  RunSeconds(0.3);
  const Color chain = DisplayColor(board.ChainColor());
  EXPECT_GT(halfway.a, 0.05f);
  EXPECT_LT(halfway.a, image->color.a) << "it fades in";
  EXPECT_NEAR(image->color.r, chain.r, 1e-3f);
  EXPECT_NEAR(image->color.g, chain.g, 1e-3f);
  EXPECT_NEAR(image->color.b, chain.b, 1e-3f);
  EXPECT_GT(image->color.a, 0.2f);
  board.ReleaseChain();
  RunSeconds(0.5);
  EXPECT_FALSE(image->node->IsActiveSelf());
}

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

// The boosters fold away as the level starts, behind their open button; the panel and its button stand aside while
// the more-moves window asks, come back folded with the extra moves, go when the level is lost, and are back, folded,
// for the next attempt.
TEST_F(Match3GameTest, TheBoosterPanelFoldsAndGivesWayToTheMoreMovesWindowAndToALoss) {
  Open();
  Match3BoosterPanel& panel = *game->boosterPanelScript;
  const auto shown = [&] {
    return std::array{panel.openButton->IsActiveSelf(), panel.closeButton->IsActiveSelf(),
                      game->boosterRow->IsActiveSelf()};
  };
  using Shown = std::array<bool, 3>;  // open, close, the boosters
  EXPECT_EQ(shown(), (Shown{true, false, false}));
  panel.OpenPanel();
  EXPECT_EQ(shown(), (Shown{false, true, true}));
  ASSERT_NO_FATAL_FAILURE(SpendTheLastMove());
  EXPECT_EQ(shown(), (Shown{false, false, false}));
  game->MoreMoves4Video();
  EXPECT_EQ(shown(), (Shown{true, false, false}));
  RunSeconds(3);
  game->board->GrantMoves(1 - game->board->MovesLeft());
  ASSERT_NO_FATAL_FAILURE(PlayBestMove());  // the last move again: no second offer, the level is lost
  for (int i = 0; i < 600 && !game->loseWindow->IsActiveSelf(); ++i) RunFrames();
  ASSERT_TRUE(game->loseWindow->IsActiveSelf());
  EXPECT_EQ(shown(), (Shown{false, false, false}));
  game->RestartLevel();
  Begin();
  EXPECT_EQ(shown(), (Shown{true, false, false}));
}

// The opened boosters fold as the player turns to the board: a finger on it outside their tray, whose swap plays all
// the same, and a swap that no finger made. A booster waiting for its cell takes the touch, and the boosters come back
// folded only once it has played.
TEST_F(Match3GameTest, TheOpenedBoostersFoldAtATouchOfTheBoardOrASwap) {
  Open();
  Match3BoosterPanel& panel = *game->boosterPanelScript;
  const auto shown = [&] {
    return std::array{panel.openButton->IsActiveSelf(), panel.closeButton->IsActiveSelf(),
                      game->boosterRow->IsActiveSelf()};
  };
  using Shown = std::array<bool, 3>;  // open, close, the boosters
  const auto trayTop = [&] {
    const Rect tray = game->boosterRow->GetInChildren<UISprite>()->ScreenRect();
    return tray.y + tray.height;
  };
  RunSeconds(2);
  // A move of the finger's, above the tray.
  std::optional<Move> move;
  panel.OpenPanel();
  RunFrames();
  for (const Move& candidate : game->board->FindMoves()) {
    if (std::min(game->view->CellScreenPoint(candidate.from).y, game->view->CellScreenPoint(candidate.to).y) >
        trayTop() + 20) {
      move = candidate;
      break;
    }
  }
  ASSERT_TRUE(move);
  const int movesLeft = game->board->MovesLeft();
  const Vec2 from = game->view->CellScreenPoint(move->from), to = game->view->CellScreenPoint(move->to);
  Input::Feed::FingerDown(0, from);
  RunFrames(2);
  EXPECT_EQ(shown(), (Shown{true, false, false})) << "folded at the touch";
  for (int i = 1; i <= 6; ++i) Input::Feed::FingerMove(0, from + (to - from) * (i / 6.f)), RunFrames();
  Input::Feed::FingerUp(0);
  RunSeconds(3);
  EXPECT_EQ(game->board->MovesLeft(), movesLeft - 1) << "and the touch swapped";

  // A finger on the tray is the tray's: the boosters stay open.
  panel.OpenPanel();
  RunFrames();
  const Rect tray = game->boosterRow->GetInChildren<UISprite>()->ScreenRect();
  Input::Feed::FingerDown(0, {tray.x + 6, tray.y + tray.height / 2});
  RunFrames(2);
  Input::Feed::FingerUp(0);
  RunFrames(2);
  EXPECT_EQ(shown(), (Shown{false, true, true}));

  // A swap made by no finger.
  RandomSource random(1);
  move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
  RunFrames(2);
  EXPECT_EQ(shown(), (Shown{true, false, false})) << "folded as the swap began";
  RunSeconds(3);

  // The glove from the open tray waits for its cell; the touch on the board is its pick.
  panel.OpenPanel();
  game->SelectBooster(BoosterKind::Glove);
  for (int i = 0; i < 300 && !game->IsPickingCell(); ++i) RunFrames();
  ASSERT_TRUE(game->IsPickingCell());
  const int gloves = game->Count(ItemID::glove);
  Input::Feed::FingerDown(0, game->view->CellScreenPoint(game->view->LitCells().back()));
  RunFrames(2);
  Input::Feed::FingerUp(0);
  RunFrames();
  EXPECT_EQ(shown(), (Shown{false, false, false})) << "the touch went to the booster";
  for (int i = 0; i < 600 && game->IsBoosterRunning(); ++i) RunFrames();
  EXPECT_EQ(game->Count(ItemID::glove), gloves - 1);
  EXPECT_EQ(shown(), (Shown{true, false, false}));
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

// The map's buttons come from templates of the registry that carry a level button.
TEST_F(Match3GameTest, TheMapsButtonTemplatesAreLevelButtons) {
  Open();
  const LevelMapDisplayer& map = *game->levelMapView;
  for (const ContentSelector* selector : {&map.openButton, &map.currentButton, &map.lockedButton}) {
    EXPECT_TRUE(selector->IsValid()) << selector->name;
    EXPECT_EQ(selector->Options().size(), 3u) << "the sign of levels to come is no button";
  }
}

// The developers' panel shows the mode that the board is in, under the session, and counts the frames of each half
// second of real time.
TEST_F(Match3GameTest, TheDevelopersPanelShowsTheSessionsModeAndTheFrameRate) {
  Open(true);
  ASSERT_EQ(game->board->Mode(), PlayingMode::Wait);
  RunSeconds(1.2f);
  const auto text = [](const std::string& key) {
    const auto line = DebugPanel::messages.find(key);
    if (line == DebugPanel::messages.end() || !line->second.display) return std::string("(none)");
    return line->second.display->GetInChildren<Label>(Inactive::Include)->GetText();
  };
  EXPECT_EQ(text("Session_Mode"), "Mode: Wait");
  EXPECT_EQ(text("System_FPS"), "FPS: 60");
  EXPECT_EQ(text("System_DeviceID").size(), std::string("DeviceID: ").size() + 32);
}

// One score event can pass two stars: a level whose first two stars both stand at one point passes them with the
// first chip it clears, and the win shows both, from the score and not from a count of star events.
TEST_F(Match3GameTest, AScoreEventThatPassesTwoStarsShowsBothAtTheWin) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  ASSERT_EQ(design.goals.front().type, "ColorCollectionGoal");
  design.goals.front()["count_0"].SetInt(1);  // the first match wins
  design.firstStarScore = 1;
  design.secondStarScore = 1;
  design.thirdStarScore = 1 << 20;
  game->PlayLevel(game->playedLvl);
  Begin();
  ASSERT_EQ(game->board->Score(), 0);
  engine::RandomSource random(5);
  ASSERT_TRUE(PlayOneMove(*game->board, AiSelector::Best, random));
  std::vector<int> stars;  // the stars announced in the step that scored the first point
  for (int i = 0; i < 600 && game->board->Score() == 0; ++i) {
    game->board->Step(1.f / 60);
    for (const BoardEvent& event : game->board->TakeEvents()) {
      if (event.type == BoardEvent::Type::StarReached) stars.push_back(event.value);
    }
  }
  EXPECT_EQ(stars, (std::vector<int>{1, 2}));
  for (int i = 0; i < 60 * 120 && !game->winWindow->IsActiveSelf(); ++i) RunFrames();
  ASSERT_TRUE(game->winWindow->IsActiveSelf());
  ASSERT_EQ(game->board->GetStarCount(), 2);
  const SpritePtr lit = LoadSprite("match3/star");
  EXPECT_EQ(std::ranges::count_if(game->starsController->stars,
                                  [&](const Handle<UISprite>& star) { return star->sprite == lit; }),
            2);
}

// The bar's stars stand where its fill reaches their scores, so a star lights as the fill comes to it; stars whose
// scores lie close keep clear of each other, the last short of the bar's end.
TEST_F(Match3GameTest, TheScoreBarsStarsStandAtTheirScores) {
  Open();
  const float width = game->scoreFill->size.x;
  const auto x = [&](int star) { return game->barStars[star]->node->LocalPosition().x; };
  const auto fillEnd = [&] { return -width / 2 + width * game->scoreFill->fillAmount; };
  const LevelDesign& design = game->board->Design();
  ASSERT_LT(design.firstStarScore, design.secondStarScore);
  game->board->SetScoreQuietly(design.firstStarScore);
  RunFrames();
  EXPECT_NEAR(x(0), fillEnd(), 0.5f);
  game->board->SetScoreQuietly(design.secondStarScore);
  RunFrames();
  EXPECT_NEAR(x(1), fillEnd(), 0.5f);
  EXPECT_LT(x(2), width / 2);
  EXPECT_GT(x(2), x(1));

  LevelDesign& close = game->Designs()[game->playedLvl - 1];
  close.firstStarScore = close.thirdStarScore - 2;
  close.secondStarScore = close.thirdStarScore - 1;
  game->PlayLevel(game->playedLvl);
  Begin();
  EXPECT_GE(x(2) - x(1), 54);
  EXPECT_GE(x(1) - x(0), 54);
}

// Two stars passed in one frame are told once, with the higher, and both light; the number counts up to the score no
// faster than 0.3 of the third star's score a real second; a new board starts them afresh.
TEST_F(Match3GameTest, TheScoreWidgetsFollowTheBoard) {
  Open();
  const auto star = [&](int i) { return game->barStars[i]->node->GetInChildren<ScoreBarStar>(); };
  const auto lit = [&](int i) { return star(i)->filled && star(i)->image->IsEnabled(); };
  std::vector<StarType> told;
  ScoreBar::onStarGet.Add(Callback<StarType>([&](StarType type) { told.push_back(type); }));
  ASSERT_EQ(game->board->Score(), 0);
  ASSERT_FALSE(lit(0) || lit(1) || lit(2));
  const LevelDesign& design = game->board->Design();
  game->board->SetScoreQuietly(design.secondStarScore);
  const double start = Time::Unscaled();
  RunFrames();
  EXPECT_EQ(told, std::vector{StarType::Second});
  EXPECT_TRUE(lit(0)) << "passed in the same frame as the second";
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(2));
  EXPECT_NEAR(game->scoreFill->fillAmount, static_cast<float>(design.secondStarScore) / design.thirdStarScore, 1e-4f);

  const std::string score = fmt::format("{}", design.secondStarScore);
  int frames = 1;
  for (; frames < 60 * 30 && game->scoreLabel->GetText() != score; ++frames) {
    EXPECT_LT(std::stoi(game->scoreLabel->GetText()), design.secondStarScore);
    RunFrames();
  }
  const double seconds = Time::Unscaled() - start;
  const double expected = design.secondStarScore / (0.3 * design.thirdStarScore);
  EXPECT_NEAR(seconds, expected, 2.5 / 60) << frames << " frames";
  RunFrames(10);
  EXPECT_EQ(game->scoreLabel->GetText(), score) << "it does not overshoot";

  game->PlayLevel(game->playedLvl);
  Begin();
  EXPECT_FALSE(lit(0) || lit(1) || lit(2));
  EXPECT_EQ(game->scoreLabel->GetText(), "0");
  EXPECT_EQ(told.size(), 1u);
}

// The goal panel holds a counter for each colour that the level wants, showing that colour's chip and how many are
// still wanted; enabled again, it makes them afresh; a goal met gives its number's place to a tick.
TEST_F(Match3GameTest, TheGoalPanelCountsEachColourAndTicksTheGoalsMet) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  ASSERT_EQ(design.goals.front().type, "ColorCollectionGoal");
  design.goals.front()["count"].SetInt(2);
  design.goals.front()["count_0"].SetInt(1);  // the first match meets that colour
  design.goals.front()["count_1"].SetInt(500);
  game->PlayLevel(game->playedLvl);
  Begin();
  const Handle<TargetPanel> panel = game->goalsRow->Get<TargetPanel>();
  const Goal& goal = game->board->Goals().front();
  ASSERT_EQ(goal.colorTarget.size(), 2u);
  const auto counters = panel->counters;
  ASSERT_EQ(counters.size(), goal.colorTarget.size());
  for (size_t i = 0; i < counters.size(); ++i) {
    const auto colored = counters[i].As<TargetCounterColor>();
    ASSERT_TRUE(colored) << i;
    const auto [color, wanted] = goal.colorTarget[i];
    EXPECT_EQ(colored->Color(), color);
    EXPECT_EQ(colored->node->GetInChildren<UISprite>()->sprite, ChipSprite(ChipKind::Simple, color)) << i;
    EXPECT_EQ(colored->counter->GetText(), fmt::format("{}", game->board->GoalRemaining(goal, color))) << i;
    EXPECT_FALSE(colored->complete);
  }

  game->goalsRow->SetActive(false);
  game->goalsRow->SetActive(true);
  ASSERT_EQ(panel->counters.size(), counters.size());
  for (size_t i = 0; i < counters.size(); ++i) EXPECT_NE(panel->counters[i], counters[i]) << "made afresh";
  RunFrames();
  for (const Handle<TargetCounter>& old : counters) EXPECT_FALSE(old);

  const Handle<TargetCounter> first = panel->Find(0, goal.colorTarget.front().first);
  ASSERT_TRUE(first);
  engine::RandomSource random(5);
  for (int i = 0; i < 40 && !first->complete; ++i) {
    ASSERT_TRUE(PlayOneMove(*game->board, AiSelector::Best, random));
    RunSeconds(0.5);
    for (int f = 0; f < 600 && game->board->Mode() != PlayingMode::Wait && !first->complete; ++f) RunFrames();
  }
  ASSERT_TRUE(first->complete);
  RunSeconds(0.5);
  EXPECT_FALSE(first->counter->node->IsActiveSelf());
  EXPECT_TRUE(first->tick->IsActiveSelf());
  EXPECT_NEAR(first->tick->LocalScale().x, 1, 1e-3f) << "popped in";
}

// The map's stars are a star for each score that the best passes, strictly.
TEST_F(Match3GameTest, StarsFromMemoryCountTheScoresThatTheBestPasses) {
  Open();
  const LevelDesign& design = game->Designs()[0];
  const struct {
    int best, stars;
  } cases[] = {{0, 0},
               {design.firstStarScore, 0},
               {design.firstStarScore + 1, 1},
               {design.secondStarScore + 1, 2},
               {design.thirdStarScore, 2},
               {design.thirdStarScore + 1, 3}};
  for (const auto& c : cases) {
    game->user.levels[1].bestScore = c.best;
    EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), c.stars) << c.best;
  }
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(game->LevelCount() + 1), 0);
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

// A level asked for from the map while a window pops in starts once it has; a window that goes mid-clip lets the
// count of running clips down, so that levels start again.
TEST_F(Match3GameTest, ALevelAskedForDuringAWindowsClipWaitsForIt) {
  Open();
  Win();
  RunSeconds(1);
  ASSERT_EQ(CPanel::uiAnimation, 0);
  game->winWindow->SetActive(false);
  game->winWindow->SetActive(true);
  RunFrames();
  EXPECT_GT(CPanel::uiAnimation, 0);
  const int played = game->playedLvl;
  game->PlayLevel(3);
  EXPECT_EQ(game->playedLvl, played) << "not under the window's clip";
  RunSeconds(0.5);
  EXPECT_EQ(game->playedLvl, 3);
  RunSeconds(1);  // the loading card and the boosters menu come in
  EXPECT_EQ(CPanel::uiAnimation, 0);

  game->loseWindow->SetActive(true);
  RunFrames();
  ASSERT_GT(CPanel::uiAnimation, 0);
  game->loseWindow->SetActive(false);
  EXPECT_EQ(CPanel::uiAnimation, 0) << "gone mid-clip";
  game->PlayLevel(4);
  EXPECT_EQ(game->playedLvl, 4);
}

// A new board waits above the screen while the loading card and the boosters menu show, then slides down into its
// place and only then takes a finger.
TEST_F(Match3GameTest, TheBoardSlidesInOnceTheLevelStartsAndTakesNoFingerBeforeItIsInPlace) {
  Open();
  ASSERT_TRUE(game->view->IsFramed());
  const Vec2 place = game->view->CellScreenPoint({0, 0});
  game->RestartLevel();
  RunSeconds(1);
  EXPECT_FALSE(game->view->IsFramed());
  const Vec2 waiting = game->view->CellScreenPoint({0, 0});
  EXPECT_GT(waiting.y, place.y + 700) << "out of sight above";
  const int moves = game->board->MovesLeft();
  const auto swipe = [&](Vec2 from) {
    Input::Feed::FingerDown(0, from);
    RunFrames();
    Input::Feed::FingerMove(0, from + Vec2(game->view->cell, 0));
    RunFrames();
    Input::Feed::FingerUp(0);
    RunFrames();
  };
  game->StartLevel();
  for (int i = 0; i < 60 && game->boostersMenu->IsActiveSelf(); ++i) RunFrames();  // the menu's way out
  RunFrames(3);
  const Vec2 sliding = game->view->CellScreenPoint({0, 0});
  EXPECT_LT(sliding.y, waiting.y);
  EXPECT_GT(sliding.y, place.y);
  swipe(sliding);
  EXPECT_EQ(game->board->MovesLeft(), moves) << "no swap while it slides";
  for (int i = 0; i < 120 && !game->view->IsFramed(); ++i) RunFrames();
  EXPECT_TRUE(game->view->IsFramed());
  EXPECT_EQ(game->view->CellScreenPoint({0, 0}), place);
}

// The map opens on the location of the level being played, builds the locations it scrolls to, lets go of those
// wholly out of view, and draws its path through the buttons there are.
TEST_F(Match3GameTest, TheMapBuildsTheLocationsInViewAndLetsTheOthersGo) {
  Open();
  game->OpenLevelMap();
  RunFrames(2);
  const LevelMapDisplayer& map = *game->levelMapView;
  const auto IsShowing = [&](std::string_view name) {
    const Handle<Node> found = game->levelMap->Find(name);
    return found && found->IsActiveInScene();
  };
  ASSERT_GE(map.LocationCount(), 3);
  EXPECT_TRUE(map.Locations().contains(0));
  EXPECT_FALSE(map.Locations().contains(2));
  EXPECT_TRUE(IsShowing("level/1"));
  // Each location's star turns with its height on the screen.
  const auto stars = game->levelMap->GetAllInChildren<ParallaxAnimator>();
  ASSERT_FALSE(stars.empty());
  for (const Handle<ParallaxAnimator>& star : stars) {
    const float share = UIToScreen(star->node->Position()).y / kScreenSize.y;
    EXPECT_NEAR(star->LastTime(), (share - star->start) / (star->end - star->start), 1e-4f);
    EXPECT_NEAR(star->node->Get<Animator>()->ClipTime(), std::clamp(star->LastTime(), 0.f, 1.f), 1e-4f);
  }
  const auto scroll = game->levelMap->Find("levels/scroll")->Get<ScrollView>();
  // Up the map by a finger drawn down the screen beside the path, 20 pixels a frame.
  const auto drag = [&](float from, float to) {
    Input::Feed::FingerDown(0, {650, from});
    RunFrames();
    for (float y = from; y > to;) {
      y = std::max(to, y - 20);
      Input::Feed::FingerMove(0, {650, y});
      RunFrames();
    }
  };
  const auto lift = [&] {
    Input::Feed::FingerUp(0);
    RunFrames();
  };
  const float before = scroll->Offset();
  drag(1100, 300);
  EXPECT_FLOAT_EQ(scroll->Offset(), before - 800) << "the map follows the finger";
  lift();
  float last = scroll->Offset();
  EXPECT_LT(last, before - 800) << "let go, it glides on";
  for (int i = 0; i < 120; ++i) RunFrames();
  last = scroll->Offset();
  RunFrames();
  EXPECT_EQ(scroll->Offset(), last) << "and comes to rest";

  for (int i = 0; i < 3; ++i) drag(1100, 300), lift();
  EXPECT_FALSE(map.Locations().contains(0));
  EXPECT_TRUE(map.Locations().contains(3) || map.Locations().contains(4));
  EXPECT_FALSE(IsShowing("level/1"));
  for (int i = 0; i < 4; ++i) drag(1100, 300), lift();
  EXPECT_TRUE(map.Locations().contains(4));
  EXPECT_TRUE(IsShowing("level/45"));
  const float atTop = scroll->Offset();
  drag(1100, 300);
  EXPECT_EQ(scroll->Offset(), atTop) << "the map's top stays where it stopped";
  lift();
  // There the last level stands wholly below the title.
  const Handle<Node> topLevel = game->levelMap->Find(fmt::format("level/{}", game->LevelCount()));
  ASSERT_TRUE(topLevel && topLevel->IsActiveInScene());
  const Rect title = game->levelMap->Find("levels/band")->Get<Widget>()->ScreenRect();
  EXPECT_LE(topLevel->Get<Widget>()->ScreenRect().Max().y, title.Min().y);

  // A drag that begins on a level button moves the map too, and plays nothing.
  const int played = game->playedLvl;
  const Handle<Node> button = game->levelMap->Find("level/45");
  const Vec2 at = button->Get<Widget>()->ScreenRect().Center();
  Input::Feed::FingerDown(0, at);
  RunFrames();
  for (int i = 1; i <= 20; ++i) {
    Input::Feed::FingerMove(0, at + Vec2(0, 20.f * i));
    RunFrames();
  }
  lift();
  EXPECT_GT(scroll->Offset(), atTop);
  EXPECT_EQ(game->playedLvl, played);
  EXPECT_TRUE(game->levelMap->IsActiveSelf());
}

// The rows of a deep board beyond its window keep their chips below it, where its edge cuts them away: none is drawn
// over the window's bottom row.
TEST_F(Match3GameTest, TheChipsBeyondADeepWindowStayBelowIt) {
  Open();
  constexpr int kDeepLevel = 35;
  game->PlayLevel(kDeepLevel);
  Begin();
  const Board& board = *game->board;
  ASSERT_TRUE(board.Design().deep);
  const int bottom = board.ActiveArea().Down();
  const auto drawnAt = [&](const Chip& chip) {
    const Handle<Node> node = game->view->chips->Find(fmt::format("chip {}", chip.id));
    EXPECT_TRUE(node);
    return node ? node->LocalPosition() : Vec3(0);
  };
  int beyond = 0;
  for (const auto& [id, chip] : board.Chips()) {
    if (chip.slot < 0) continue;
    const Int2 cell = board.Slots()[chip.slot].position;
    const Chip* above = board.ChipAt({cell.x, bottom});
    if (cell.y >= bottom || !above) continue;
    ++beyond;
    EXPECT_LE(drawnAt(chip).y, drawnAt(*above).y - game->view->cell * (bottom - cell.y) * 0.99f) << cell.ToString();
  }
  EXPECT_GT(beyond, 0);
}

// Chips coming down are heard landing with a sound of their own: "Drop" is the water's, and this level has none.
TEST_F(Match3GameTest, ChipsComingDownAreHeardLanding) {
  Open();
  Listen();
  PlayBestMove();
  EXPECT_GT(std::ranges::count(heard, "Landing"), 0);
  EXPECT_EQ(std::ranges::count(heard, "Drop"), 0);
}

// Water takes the chip standing on it once a move is spent, and the player hears it go under.
TEST_F(Match3GameTest, ADrownedChipIsHeardDroppingIntoTheWater) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  SlotSettings& wet = design.slots.front();
  wet.content.push_back({.name = std::string(kWater), .type = SlotContent::Type::Modifier});
  const Int2 cell = wet.position;
  game->PlayLevel(game->playedLvl);
  Begin();
  ASSERT_NE(game->board->ChipAt(cell), nullptr) << "a chip stands in the water";
  Listen();
  RunSeconds(1);
  EXPECT_EQ(std::ranges::count(heard, "Drop"), 0) << "nothing drowns before a move";
  PlayBestMove();
  EXPECT_GT(std::ranges::count(heard, "Drop"), 0);
}

// A chip's clips call its receiver: a dynamite that has gone off is taken away by the end of its "Explosion" clip,
// and the receiver's other calls cross-fade the chip's clips, sound, and refuse.
TEST_F(Match3GameTest, AChipsClipsCallItsReceiver) {
  Open();
  LevelDesign& design = game->Designs()[game->playedLvl - 1];
  SlotSettings& lit = design.slots.front();
  SlotContent dynamite{.name = "Dynamite", .type = SlotContent::Type::Chip};
  dynamite["color"].SetInt(5);  // a colour the level has none of: nothing matches it
  dynamite["layer"].SetInt(1);
  lit.SetChip(dynamite);
  const Int2 cell = lit.position;
  game->PlayLevel(game->playedLvl);
  Begin();
  const Chip* chip = game->board->ChipAt(cell);
  ASSERT_TRUE(chip && chip->kind == ChipKind::Dynamite);
  const int id = chip->id;
  const Handle<Node> look = game->view->chips->Find(fmt::format("chip {}", id));
  ASSERT_TRUE(look);
  const Handle<ChipAnimationEvent> receiver = look->Get<ChipAnimationEvent>();
  ASSERT_TRUE(receiver);
  receiver->Receive({.function = "DestroySelf"});
  EXPECT_EQ(TakeLogged("Don't use it!!!!"), 1);
  // A look that a clip takes away while its chip stays on the board is made afresh.
  const int other = std::ranges::find_if(game->board->Chips(), [&](const auto& c) { return c.first != id; })->first;
  const Handle<Node> gone = game->view->chips->Find(fmt::format("chip {}", other));
  ASSERT_TRUE(gone);
  gone->Get<ChipAnimationEvent>()->Receive({.function = "DestroyIt"});
  RunFrames(2);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(game->view->chips->Find(fmt::format("chip {}", other)));
  receiver->Receive({.function = "PlayAnimation", .argument = "Landing"});
  const ContentAnimator* animator = game->view->ChipAnimator(id);
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->IsPlaying("Landing"));
  EXPECT_LT(animator->Weight("Landing"), 1) << "it fades in";
  Listen();
  receiver->Receive({.function = "SoundShot", .argument = "SwapBegin"});
  RunFrames();
  EXPECT_EQ(std::ranges::count(heard, "SwapBegin"), 1);
  PlayBestMove();  // the dynamite's last move
  ASSERT_TRUE(game->board->IsDynamiteExploded());
  EXPECT_FALSE(look) << "its clip's end took it away";
  EXPECT_FALSE(game->view->ChipAnimator(id));
}

// A received gift's window silences the music while it shows; the music's own volume is left as it was.
TEST_F(Match3GameTest, AGiftsWindowSilencesTheMusicUntilItCloses) {
  Open();
  ASSERT_TRUE(game->music);
  const float volume = game->music->volume;
  hub::GiftWindow::OnGetGiftOpen();
  EXPECT_TRUE(game->music->mute);
  hub::GiftWindow::OnGetGiftClose();
  EXPECT_FALSE(game->music->mute);
  EXPECT_EQ(game->music->volume, volume);
}

// A label on a timer refreshes at most five times a second, however fast its word changes.
TEST_F(Match3GameTest, ATimedLabelRefreshesAtMostFiveTimesASecond) {
  Open();
  const Handle<Node> node = game->node->AddChild("timed");
  const Handle<Label> label = node->Add<Label>();
  node->Add<DinaLabel>([](DinaLabel& timed) {
    timed.text = "{L}";
    timed.masks = {{.key = "L", .value = "RealLevel"}};
    timed.update = true;
  });
  RunFrames();
  int refreshes = 0;
  std::string shown = label->GetText();
  for (int frame = 0; frame < 60; ++frame) {
    ++game->currentLvl;
    RunFrames();
    if (label->GetText() != shown) ++refreshes, shown = label->GetText();
  }
  EXPECT_GE(refreshes, 4);
  EXPECT_LE(refreshes, 6);
}

// The developers' camera moves: the board slides out 5 units to one side in a second, or eases out by the hiding move,
// and comes back to its place on a tween.
TEST_F(Match3GameTest, TheDevelopersSlideTheBoardOutAndFrameItAgain) {
  Open(true);
  const Vec2 place = game->view->CellScreenPoint({0, 0});
  const float fiveUnits = 5 / kSlotOffset * game->view->cell;
  for (const std::string out : {"Slide the board out", "Hide the board"}) {
    SCOPED_TRACE(out);
    DebugPanel::Run(out);
    RunFrames(3);
    EXPECT_TRUE(game->view->IsCameraMoving());
    for (int i = 0; i < 240 && game->view->IsCameraMoving(); ++i) RunFrames();
    EXPECT_NEAR(game->view->CellScreenPoint({0, 0}).x, place.x + fiveUnits, 0.5f);
    EXPECT_FALSE(game->view->IsFramed()) << "out of its place it takes no finger";
    DebugPanel::Run("Frame the board");
    for (int i = 0; i < 240 && game->view->IsCameraMoving(); ++i) RunFrames();
    EXPECT_TRUE(game->view->IsFramed());
    EXPECT_NEAR(game->view->CellScreenPoint({0, 0}).x, place.x, 0.01f);
  }
}

// The developers' bomb goes only onto a board that waits for a move, and takes the colour of the chip it replaces.
TEST_F(Match3GameTest, TheDevelopersBombWaitsForTheBoardAndHasAColour) {
  Open(true);
  ASSERT_EQ(game->board->Mode(), PlayingMode::Wait);
  const int before = Bombs();
  DebugPanel::Run("Add a bomb");
  ASSERT_EQ(Bombs(), before + 1);
  for (const auto& [id, chip] : game->board->Chips()) {
    if (IsBomb(chip.kind) && IsColoredKind(chip.kind)) {
      EXPECT_TRUE(IsPhysicalColor(chip.color)) << id;
    }
  }
  RandomSource random(1);
  const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
  for (int i = 0; i < 60 && game->board->Mode() == PlayingMode::Wait; ++i) RunFrames();
  ASSERT_NE(game->board->Mode(), PlayingMode::Wait);
  const int during = Bombs();
  DebugPanel::Run("Add a bomb");
  EXPECT_EQ(Bombs(), during);
}

// One chip's clips through its life: it comes from the generator and lands, swells under the finger and back, lands
// again once the cell under it is struck, and pops when it is struck itself.
TEST_F(Match3GameTest, AChipPlaysItsClipsInTheOrderOfItsLife) {
  Open();
  Board& board = *game->board;
  ASSERT_EQ(board.Mode(), PlayingMode::Wait);
  // Every clip the board asks a chip for is in its set.
  const std::vector<std::string> names = game->view->ChipAnimator(board.Chips().begin()->first)->GetClipNames();
  for (const std::string_view name : {"Awake", "Press", "Unpress", "Flashing", "Landing", "Destroying", "Explosion"}) {
    EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
  }
  // The top cell of a column, fed by its generator, over another in play.
  std::optional<Int2> top;
  for (const Slot& slot : board.Slots()) {
    const Slot* below = board.SlotAt(slot.position - Int2{0, 1});
    if (slot.generator && board.ChipAt(slot.position) && below && below->active && board.ChipAt(below->position)) {
      top = slot.position;
      break;
    }
  }
  ASSERT_TRUE(top);
  std::set<int> before;
  for (const auto& [id, chip] : board.Chips()) before.insert(id);
  std::map<int, std::vector<std::string>> lives;  // of the chips born since
  const auto note = [&] {
    for (const auto& [id, chip] : board.Chips()) {
      if (!before.contains(id)) lives[id];
    }
    for (auto& [id, clips] : lives) {
      const ContentAnimator* animator = game->view->ChipAnimator(id);
      if (animator && (clips.empty() || clips.back() != animator->current_clip))
        clips.push_back(animator->current_clip);
    }
  };
  const auto strike = [&](Int2 cell) {
    ASSERT_TRUE(board.BeginBooster());
    board.StrikeCell(cell);
    board.EndBooster();
    RunFrames();
    note();
    for (int i = 0; i < 600 && !(board.Mode() == PlayingMode::Wait && !board.IsAnyChipFalling()); ++i) {
      RunFrames();
      note();
    }
  };
  strike(*top);
  const Chip* born = board.ChipAt(*top);
  ASSERT_TRUE(born && !before.contains(born->id));
  const int id = born->id;
  Input::Feed::FingerDown(0, game->view->CellScreenPoint(*top));
  RunFrames(6);
  note();
  Input::Feed::FingerUp(0);
  RunFrames(6);
  note();
  strike(*top - Int2{0, 1});
  if (const Chip* chip = board.FindChip(id); chip && !chip->destroying) strike(board.Slots()[chip->slot].position);
  for (int i = 0; i < 120 && game->view->ChipAnimator(id); ++i) {
    RunFrames();
    note();
  }
  EXPECT_FALSE(game->view->ChipAnimator(id));
  EXPECT_EQ(lives[id], (std::vector<std::string>{"Awake", "Landing", "Press", "Unpress", "Landing", "Destroying"}));
}

// A score pop-up shows the number where it was scored, in the colour it was scored in or in its own, and goes once
// its clip has played out; a match shows one over the board as it is played.
TEST_F(Match3GameTest, AScorePopUpShowsTheNumberAndGoesWhenPlayedOut) {
  Open();
  const Handle<Node> effects = game->view->scores;
  EXPECT_FALSE(ScoreEffect::ShowScore(effects, Vec2(0), 0, std::nullopt, 1, game->view->cell));
  const Handle<ScoreEffect> own = ScoreEffect::ShowScore(effects, Vec2(0), 12, std::nullopt, 1, game->view->cell);
  const Handle<ScoreEffect> red =
      ScoreEffect::ShowScore(effects, Vec2(0), 3, DisplayColor(ItemColor::Red), 2, game->view->cell);
  ASSERT_TRUE(own && red);
  EXPECT_EQ(own->label->GetText(), "12");
  EXPECT_EQ(own->label->color.r, kWhite.r) << "its own colours";
  EXPECT_NE(red->label->color, own->label->color);
  RunSeconds(0.4);
  EXPECT_GT(red->node->LocalScale().x, own->node->LocalScale().x * 1.5f) << "twice the size";
  EXPECT_GT(own->node->LocalPosition().y, 0) << "it rises";
  RunSeconds(ScoreEffect::kSeconds);
  EXPECT_FALSE(own->node->IsActiveSelf()) << "played out, it rests";
  EXPECT_FALSE(red->node->IsActiveSelf());
  const Handle<ScoreEffect> again = ScoreEffect::ShowScore(effects, Vec2(0), 5, std::nullopt, 1, game->view->cell);
  EXPECT_TRUE(again == own || again == red) << "the next takes one at rest";
  EXPECT_EQ(again->label->GetText(), "5");
  EXPECT_TRUE(again->node->IsActiveSelf());
  EXPECT_EQ(again->label->color, kWhite) << "in its own colours again";
  RunSeconds(ScoreEffect::kSeconds + 0.1);
  RandomSource random(1);
  const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  ASSERT_TRUE(game->board->SwapByPlayerRoutine(move->from, move->to));
  bool shown = false;
  for (int i = 0; i < 120 && !shown; ++i) {
    RunFrames();
    shown = !effects->GetAllInChildren<ScoreEffect>().empty() &&
            std::ranges::any_of(effects->Children(), [](const Handle<Node>& n) { return n->IsActiveSelf(); });
  }
  EXPECT_TRUE(shown);
}

// A line bomb's blast shows a beam a side, the effector turned to the first and a copy to each other; it goes once
// its sparks are done, and its effector is there to the end, or the blast would never count as complete.
TEST_F(Match3GameTest, ABeamsEffectorOutlivesItsParticles) {
  Open();
  game->view->Beam(*game->board, Board::SlotCenter({3, 3}), 0b0101, 0, ItemColor::Red);
  const Handle<Node> blast = game->view->effects->Find("line explosion");
  ASSERT_TRUE(blast);
  const std::vector<Handle<BeamEffect>> beams = blast->GetAllInChildren<BeamEffect>();
  ASSERT_EQ(beams.size(), 2u);
  EXPECT_NEAR(beams[0]->node->LocalEulerAngles().z, 0, 0.01f);
  EXPECT_NEAR(beams[1]->node->LocalEulerAngles().z, 180, 0.01f);
  const Handle<LineExplosionEffect> effect = blast->Get<LineExplosionEffect>();
  ASSERT_TRUE(effect->effector);
  const float deathTime = effect->deathTime;
  EXPECT_GT(deathTime, engine::Time::Now());
  int frames = 0;
  for (; blast && frames < 300; ++frames) {
    ASSERT_TRUE(effect->effector) << "the effector went at " << engine::Time::Now() << ", before the sparks at "
                                  << deathTime;
    RunFrames();
  }
  EXPECT_FALSE(blast) << "the blast never counted as complete";
  EXPECT_GE(engine::Time::Now(), deathTime);
}

// The developers' automatic player asks through the question dialog, and once answered it has the board: it moves,
// and a finger presses nothing.
TEST_F(Match3GameTest, TheAutomaticPlayerAsksThenPlaysAndTheFingerMovesNothing) {
  Open(true);
  ASSERT_TRUE(Question::main);
  DebugPanel::Run("Run AI");
  ASSERT_TRUE(game->aiPlayer);
  EXPECT_TRUE(Question::main->Wait());
  const int moves = game->board->MovesLeft();
  RunSeconds(2);
  EXPECT_EQ(game->board->MovesLeft(), moves) << "no move before the answer";
  Question::main->SetResult(0);
  const Chip& chip = game->board->Chips().begin()->second;
  const int id = chip.id;
  Input::Feed::FingerDown(0, game->view->CellScreenPoint(game->board->Slots()[chip.slot].position));
  RunFrames(6);
  EXPECT_NE(game->view->ChipAnimator(id)->current_clip, "Press");
  Input::Feed::FingerUp(0);
  RunSeconds(2);
  EXPECT_LT(game->board->MovesLeft(), moves);
}

// The developers' card of the pieces that no screen of the game holds: hearts given faint colours show opaque, the
// slider shows the stored music volume each time the card opens and writes it as the player drags, and of the two
// squares the first in the tree is sorted over the other.
TEST_F(Match3GameTest, TheLabsWidgetsCardShowsItsHeartsStoredSliderAndSortedSquares) {
  Store::SetFloat(AudioAssistant::kMusicVolumeKey, 0.3f);
  Open(true);
  const Handle<Node> root = screen->Root();
  const Handle<Node> card = root->Find("lab/widgets");
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->IsActiveSelf());
  const auto toggle = [&] { root->Find("lab/widgets toggle")->Get<Button>()->onClick.Raise(); };
  toggle();
  RunFrames();
  for (int i = 1; i <= 5; ++i) {
    const Handle<Heart> heart = root->Find(fmt::format("lab/heart/{}", i))->Get<Heart>();
    EXPECT_EQ(heart->number, i);
    EXPECT_FLOAT_EQ(heart->image->color.a, 1);
  }
  const Handle<Slider> slider = root->Find("lab/volume")->Get<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
  EXPECT_EQ(root->Find("lab/stored volume")->Get<Label>()->GetText(), "0.30");
  // A drag to the right end writes the setting.
  const Rect track = slider->node->Get<Widget>()->ScreenRect();
  Input::Feed::FingerDown(0, {track.x + track.width / 2, track.y + track.height / 2});
  RunFrames();
  Input::Feed::FingerMove(0, {track.x + track.width + 40, track.y + track.height / 2});
  RunFrames();
  Input::Feed::FingerUp(0);
  RunFrames();
  EXPECT_FLOAT_EQ(Store::GetFloat(AudioAssistant::kMusicVolumeKey), 1);
  EXPECT_EQ(root->Find("lab/stored volume")->Get<Label>()->GetText(), "1.00");
  // Written elsewhere, it shows when the card opens again.
  toggle();
  Store::SetFloat(AudioAssistant::kMusicVolumeKey, 0.6f);
  toggle();
  RunFrames();
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
  EXPECT_EQ(root->Find("lab/stored volume")->Get<Label>()->GetText(), "0.60");
  const Handle<Node> squares = root->Find("lab sorting");
  const Handle<SpriteRenderer> red = squares->Find("red")->Get<SpriteRenderer>();
  const Handle<SpriteRenderer> blue = squares->Find("blue")->Get<SpriteRenderer>();
  EXPECT_GT(red->sortingOrder, blue->sortingOrder);
}

// A board restarted while the automatic player still waits for its answer takes the question away with it.
TEST_F(Match3GameTest, ARestartWithTheQuestionOpenClosesIt) {
  Open(true);
  DebugPanel::Run("Run AI");
  ASSERT_TRUE(Question::main && Question::main->Wait());
  const Handle<Node> panel = screen->Root()->Find("Question");
  ASSERT_TRUE(panel && panel->IsActiveSelf());
  game->RestartLevel();
  RunFrames();
  EXPECT_FALSE(Question::main->Wait());
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_FALSE(game->aiPlayer);
}

// The shop stands over the board and takes it out of play. Once it closes the finger moves chips again, but only after
// the board has been back for a moment: the touch that closed it swaps nothing.
TEST_F(Match3GameTest, ClosingTheShopGivesTheFingerBackAMomentLater) {
  Open();
  RandomSource random(1);
  const std::optional<Move> move = ChooseMove(*game->board, AiSelector::Best, random);
  ASSERT_TRUE(move);
  const auto swipe = [&] {
    Input::Feed::FingerDown(0, game->view->CellScreenPoint(move->from));
    RunFrames();
    Input::Feed::FingerMove(0, game->view->CellScreenPoint(move->to));
    RunFrames();
    Input::Feed::FingerUp(0);
    RunFrames();
  };
  const int moves = game->board->MovesLeft();
  game->OpenShop();
  RunFrames(2);
  swipe();
  EXPECT_EQ(game->board->MovesLeft(), moves) << "not under the shop";
  game->CloseShop();
  swipe();
  RunSeconds(1);
  EXPECT_EQ(game->board->MovesLeft(), moves) << "not at once";
  swipe();
  RunSeconds(1);
  EXPECT_EQ(game->board->MovesLeft(), moves - 1);
}

// The scene's tagged places are found by their tags until they go.
// A compliment pops over the board in the player's words with, in a smaller line under them, the points that it
// added, and sounds its clip. Another that comes while it shows says and sounds nothing. It goes by itself.
TEST_F(Match3GameTest, AComplimentShowsItsWordsAndPointsAndAnotherMeanwhileSaysNothing) {
  Open();
  Store::SetString(shell::LocalizationAssistant::kLanguageKey, "English");
  Node::Create("phrases")->Add<shell::LocalizationAssistant>([](auto& phrases) {
    phrases.languages = {shell::SystemLanguage::English, shell::SystemLanguage::Russian};
  });
  Listen();
  RunSeconds(2);
  Board& board = *game->board;
  // A mix on the level's own board: two line bombs side by side, swapped.
  ASSERT_TRUE(board.PlaceChip({2, 2}, ChipKind::LineBombH));
  ASSERT_TRUE(board.PlaceChip({3, 2}, ChipKind::LineBombV));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 2}, {3, 2}));
  const Handle<Feedback> pop = Feedback::Instance;
  ASSERT_TRUE(pop);
  for (int i = 0; i < 300 && !pop->IsPlaying(); ++i) RunFrames();
  ASSERT_TRUE(pop->IsPlaying());
  EXPECT_TRUE(game->feedbackBanner->IsActiveSelf());
  const ScoreBonus& mix = *board.FindScoreBonus("Mix");
  EXPECT_EQ(pop->text->GetText(), fmt::format("Combo!\n<size=60%>+{}</size>", mix.score));
  EXPECT_EQ(std::ranges::count(heard, mix.clip), 1);

  const ScoreBonus sweet{.name = "Multimatch", .score = 10, .clip = "Compliment1", .text = "sweet"};
  Feedback::Play(sweet);
  RunFrames();
  EXPECT_EQ(pop->text->GetText(), fmt::format("Combo!\n<size=60%>+{}</size>", mix.score));
  EXPECT_EQ(std::ranges::count(heard, sweet.clip), 0);

  RunSeconds(Feedback::kSeconds);
  EXPECT_FALSE(pop->IsPlaying());
  EXPECT_FALSE(game->feedbackBanner->IsActiveSelf());
  Feedback::Play("Nothing of the board's");
  RunFrames();
  EXPECT_FALSE(pop->IsPlaying());
  shell::LocalizationAssistant::main->LearnLanguage(shell::SystemLanguage::Russian);
  Feedback::Play("Multimatch");  // the board's, by its name
  RunFrames();
  EXPECT_EQ(pop->text->GetText(), "Сладко!\n<size=60%>+10</size>");
  EXPECT_EQ(std::ranges::count(heard, sweet.clip), 1);
}

// Every rule's compliments have their words in both languages.
TEST_F(Match3GameTest, EveryComplimentHasItsWordsInBothLanguages) {
  Open();
  const std::vector<shell::PhraseTable> tables = {shell::LocalizationAssistant::Load(shell::SystemLanguage::English),
                                                  shell::LocalizationAssistant::Load(shell::SystemLanguage::Russian)};
  for (const std::string_view rule : {kSwapRule, kClickRule, kChainRule}) {
    LevelDesign design = game->Designs().front().Load();
    design.type = std::string(rule);
    const Board board(design, {});
    EXPECT_FALSE(board.ScoreBonuses().empty()) << rule;
    for (const ScoreBonus& bonus : board.ScoreBonuses()) {
      for (const shell::PhraseTable& table : tables) {
        EXPECT_TRUE(table.contains("sr/compliment/" + bonus.text)) << rule << ": " << bonus.name;
      }
    }
  }
}

TEST_F(Match3GameTest, TheScenesTaggedPlacesAreFoundUntilTheyGo) {
  Open();
  const Handle<Node> moves = ObjectTag::GetFirst("MovesCounter");
  ASSERT_TRUE(moves);
  EXPECT_TRUE(game->movesLabel->node->IsInside(moves));
  EXPECT_EQ(ObjectTag::Get("BottomDeep").size(), 1u);
  EXPECT_EQ(ObjectTag::GetRandom("BottomDeep"), ObjectTag::GetFirst("BottomDeep"));
  EXPECT_FALSE(ObjectTag::GetRandom("Nothing of the kind"));
  EXPECT_EQ(ObjectTag::GetFirst<ObjectTag>("MovesCounter")->tag, "MovesCounter");
  EXPECT_TRUE(ObjectTag::Get<BoardView>("MovesCounter").empty()) << "a place without one is skipped";
  moves->Destroy();
  RunFrames();
  EXPECT_FALSE(ObjectTag::GetFirst("MovesCounter"));
}

}  // namespace
}  // namespace match3

namespace match3 {
namespace {

class CountingAds : public shell::IAds {
 public:
  int interstitials = 0;

  void InitAds() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override { ++interstitials; }
  void ShowRewarded(Callback<>) override {}
  bool IsRewardedAvailable() override { return false; }
};

// The pages' tags: those of the loading card and the field play the level's music, the map plays its own; the shop's
// asks for an advertisement; the win's stamps the record with the network's time.
TEST_F(Match3GameTest, ThePagesTagsPlayTheMusicAskForTheAdvertAndStampTheRecord) {
  Open();
  if (!shell::AdsManager::Instance) Node::Create("ads")->Add<shell::AdsManager>();
  const auto ads = Node::Create("back-end")->Add<CountingAds>();
  shell::AdsManager::InitAds(ads);
  shell::AdsManager::canShowInterstitial = true;
  const Handle<AudioAssistant> audio = AudioAssistant::Instance;
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->currentTrack, "Match3/Level");
  game->OpenLevelMap();
  RunSeconds(1);
  EXPECT_EQ(audio->currentTrack, "Match3/Map");
  game->CloseLevelMap();
  RunSeconds(1);
  EXPECT_FALSE(game->levelMap->IsActiveSelf());
  EXPECT_EQ(audio->currentTrack, "Match3/Level") << "back on the field";

  game->OpenShop();
  RunSeconds(1);
  EXPECT_EQ(ads->interstitials, 1);
  game->CloseShop();
  RunSeconds(1);
  EXPECT_FALSE(game->shopWindow->IsActiveSelf());

  ASSERT_TRUE(NetworkClock::IsKnown());
  ProfileAssistant::saveAccess.Break();  // whatever page last stamped it
  Win();
  const std::optional<int64_t> stamp = Match3Game::StoredUser().lastSave;
  ASSERT_TRUE(stamp);
  EXPECT_NEAR(static_cast<double>(*stamp), static_cast<double>(*NetworkClock::now), 5e6) << "as the win came";
}

// The rating prompt comes with the win's page once it has popped in, but not once another page has taken its place.
TEST_F(Match3GameTest, TheRatingPromptWaitsForItsPageAndGoesWithIt) {
  Open();
  game->UnlockAllLevels();
  RunSeconds(16);
  Win();
  game->BtnNextLevelAfterWin();
  RunSeconds(2);
  EXPECT_FALSE(game->rateWindow->IsActiveSelf()) << "the page went before it came";
  Begin();
  Win();
  EXPECT_FALSE(game->rateWindow->IsActiveSelf()) << "not over the pop-in";
  RunSeconds(1);
  EXPECT_TRUE(game->rateWindow->IsActiveSelf());
}

// Escape, the platform's back key, clicks the close of the window in front, goes back from the map, and on the
// board itself leaves the game; a window on its way out answers it no more.
TEST_F(Match3GameTest, TheBackKeyClosesTheWindowInFrontAndElseLeaves) {
  Open();
  const auto back = [&] {
    Input::Feed::KeyChange(Key::Escape, true);
    RunFrames();
    Input::Feed::KeyChange(Key::Escape, false);
    RunFrames();
  };
  game->OpenLevelMap();
  RunSeconds(0.5);
  back();
  RunSeconds(0.5);
  EXPECT_FALSE(game->levelMap->IsActiveSelf());
  ASSERT_TRUE(game->board);

  game->OpenWheel();
  RunSeconds(0.5);
  back();
  back();  // on its way out
  RunSeconds(0.5);
  EXPECT_FALSE(game->wheelWindow->IsActiveSelf());
  ASSERT_TRUE(game->board) << "the second press found the wheel still going";

  game->RestartLevel();
  RunSeconds(1);
  ASSERT_TRUE(game->boostersMenu->IsActiveSelf());
  game->OpenShop();
  RunSeconds(0.5);
  back();
  RunSeconds(0.5);
  EXPECT_FALSE(game->shopWindow->IsActiveSelf());
  EXPECT_TRUE(game->boostersMenu->IsActiveSelf()) << "the shop stood over it";

  game->StartLevel();
  RunSeconds(1);
  back();
  EXPECT_FALSE(game->board) << "left";
}

// Every button sounds one "UIButton" when clicked, in place of its own sound.
TEST_F(Match3GameTest, EveryButtonSoundsOneClick) {
  Open();
  Listen();
  const auto tap = [&](Handle<Node> button) {
    heard.clear();
    Tap(UIToScreen(button->Position()));
    RunSeconds(0.5);
    EXPECT_EQ(std::ranges::count(heard, std::string(ButtonSound::kSound)), 1) << button->name;
    EXPECT_EQ(std::ranges::count(heard, std::string("click")), 0) << button->name;
    EXPECT_EQ(std::ranges::count(heard, std::string("CloseWindow")), 0) << button->name;
  };
  tap(game->mapButton);
  tap(game->levelMap->Find("levels/close"));
  game->OpenWheel();
  RunSeconds(0.5);
  tap(game->wheelWindow->Find("window/close"));
}

}  // namespace
}  // namespace match3
