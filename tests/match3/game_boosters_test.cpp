// The boosters over the board in play: their messages, the cells they wait for, their panel folding away, and the
// shop that they open.
#include "match3/match3_game_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/board_effects.hpp"
#include "minigames/match3/level_map_view.hpp"
#include "minigames/match3/match3_offers.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {
namespace {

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

}  // namespace
}  // namespace match3
