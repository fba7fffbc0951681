#include "tools/play/match3_player.hpp"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "minigames/match3/board_view.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/panel.hpp"
#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using match3::Match3Game;
using match3::Move;

constexpr double kPatience = 30;
constexpr double kLevelPatience = 600;
constexpr int kMostMoves = 100;

bool IsReady() {
  const auto game = Match3Game::Instance;
  // No window on its way in or out stands over the board, and the board takes a finger again.
  return game && game->board && game->board->Mode() == match3::PlayingMode::Wait && !game->board->IsSwapping() &&
         game->view && game->view->IsFramed() && match3::CPanel::uiAnimation == 0 &&
         game->control.Takes(game->control.GetMode());
}

Match3Game& Game(Player& player) {
  if (!player.WaitUntil(IsReady, kPatience)) throw LineFailed("the match-three board is not waiting for a move");
  return *Match3Game::Instance;
}

void DragMove(Player& player, Match3Game& game, const Move& move) {
  const engine::Vec2 from = game.view->CellScreenPoint(move.from);
  const engine::Vec2 to = game.view->CellScreenPoint(move.to);
  player.Down(0, from);
  player.Frame();
  for (int i = 1; i <= 6; ++i) {
    player.Place(0, engine::Lerp(from, to, i / 6.f));
    player.Frame();
  }
  player.Up(0);
  player.Frame();
}

// A tap: down and up on the cell.
void TapCell(Player& player, Match3Game& game, match3::Int2 cell) {
  player.Down(0, game.view->CellScreenPoint(cell));
  player.Frame();
  player.Up(0);
  player.Frame();
}

// A chain: down on the first cell, through each of the others, and up.
void DrawChain(Player& player, Match3Game& game, const std::vector<match3::Int2>& chain) {
  player.Down(0, game.view->CellScreenPoint(chain.front()));
  player.Frame();
  for (size_t i = 1; i < chain.size(); ++i) {
    const engine::Vec2 from = game.view->CellScreenPoint(chain[i - 1]), to = game.view->CellScreenPoint(chain[i]);
    for (int step = 1; step <= 3; ++step) {
      player.Place(0, engine::Lerp(from, to, step / 3.f));
      player.Frame();
    }
  }
  player.Up(0);
  player.Frame();
}

// One move of the level's rule, by pointer; whether there was one to make.
bool PointerMove(Player& player, Match3Game& game, match3::AiSelector selector, engine::RandomSource& random,
                 bool isWorst) {
  match3::Board& board = *game.board;
  switch (board.Rule()) {
    case match3::RuleKind::Click:
      if (const auto cell = match3::ChooseTap(board, isWorst ? match3::AiSelector::Random : selector, random)) {
        TapCell(player, game, *cell);
        return true;
      }
      return false;
    case match3::RuleKind::Chain: {
      std::vector<match3::Int2> chain =
          match3::ChooseChain(board, isWorst ? match3::AiSelector::Random : selector, random);
      if (isWorst && chain.size() > 2) chain.resize(2);
      if (chain.size() < 2) return false;
      DrawChain(player, game, chain);
      return true;
    }
    case match3::RuleKind::Swap: break;
  }
  return false;
}

std::optional<Move> WorstMove(match3::Board& board) {
  std::vector<Move> moves = board.FindMoves();
  if (moves.empty()) return std::nullopt;
  for (Move& move : moves) {
    int help = 0;
    for (const int id : move.solution.contents) {
      if (const match3::Chip* chip = board.FindChip(id); chip && chip->slot >= 0) help += board.Assess(chip->slot);
    }
    // A move near the top stirs the fewest chips: what falls after it is only what lay above.
    move.potencial = help * 1000 + move.potencial * 10 - std::min(move.from.y, move.to.y) * 100;
  }
  return *std::ranges::min_element(moves, [](const Move& a, const Move& b) { return a.potencial < b.potencial; });
}

// One best move, dragged; a tutorial's own where it shows one.
void MakeBestMove(Player& player, Match3Game& game) {
  engine::RandomSource random(1);
  std::optional<Move> move = match3::ChooseMove(*game.board, match3::AiSelector::Best, random);
  // A tutorial lets the finger touch only the two cells of the move that it shows.
  if (const auto& cells = game.board->interactive; cells && cells->size() == 2) move = Move{(*cells)[0], (*cells)[1]};
  if (!move) throw LineFailed("the board has no move");
  const int moves = game.board->MovesLeft();
  DragMove(player, game, *move);
  if (!player.WaitUntil([&] { return !game.board || game.board->MovesLeft() != moves; }, 2)) {
    throw LineFailed("the drag did not swap");
  }
}

}  // namespace

void WaitForMatch3Board(Player& player) { Game(player); }

void PlayMatch3Take(Player& player, bool isChain) {
  Match3Game& game = Game(player);
  const match3::RuleKind rule = isChain ? match3::RuleKind::Chain : match3::RuleKind::Click;
  if (game.board->Rule() != rule)
    throw LineFailed(isChain ? "the level is not drawn in chains" : "the level is not tapped");
  engine::RandomSource random(1);
  const int moves = game.board->MovesLeft();
  // A tutorial lets the finger touch only the group or the chain of the move that it shows.
  if (const auto& cells = game.board->interactive; cells && !cells->empty()) {
    if (isChain) {
      DrawChain(player, game, *cells);
    } else {
      TapCell(player, game, cells->front());
    }
  } else if (!PointerMove(player, game, match3::AiSelector::Best, random, false)) {
    throw LineFailed("the board has no move");
  }
  if (!player.WaitUntil([&] { return !game.board || game.board->MovesLeft() != moves; }, 2)) {
    throw LineFailed(isChain ? "the chain was not played" : "the tap took nothing");
  }
}

void PlayMatch3Move(Player& player) {
  Match3Game& game = Game(player);
  MakeBestMove(player, game);
}

void PlayMatch3MovesUntil(Player& player, const std::function<bool()>& holds) {
  const auto isOffered = [] {
    return Match3Game::Instance && Match3Game::IsShown(Match3Game::Instance->moreMovesWindow);
  };
  const auto isEnded = [] {
    const auto game = Match3Game::Instance;
    return !game || Match3Game::IsShown(game->winWindow) || Match3Game::IsShown(game->loseWindow);
  };
  for (int made = 0;; ++made) {
    // What the move shows may come and go before the board waits again: a flight, a page.
    if (!player.WaitUntil([&] { return holds() || IsReady() || isOffered() || isEnded(); }, kPatience)) {
      const auto game = Match3Game::Instance;
      throw LineFailed(fmt::format("the match-three board is not waiting for a move after {} moves: {}", made,
                                   game && game->board ? game->board->DebugState() : "no board"));
    }
    if (holds()) return;
    if (isEnded()) throw LineFailed(fmt::format("the level ended after {} moves", made));
    if (made == kMostMoves) throw LineFailed(fmt::format("it does not hold after {} moves", made));
    // Out of moves, five more are taken for a video, as `match3 win` takes them.
    if (isOffered()) {
      player.Tap(std::string("dialog/yes"));
      player.EndVideo(true);
      continue;
    }
    player.world.sounds.clear();
    MakeBestMove(player, *Match3Game::Instance);
  }
}

void PlayMatch3(Player& player, Match3Goal goal) {
  const bool isToWin = goal == Match3Goal::Win || goal == Match3Goal::OutOfMoves;
  const bool isOutOfMoves = goal == Match3Goal::OutOfMoves || goal == Match3Goal::OutOfMovesWorst;
  engine::RandomSource random(1);
  if (!player.WaitUntil([] { return Match3Game::Instance && Match3Game::Instance->board; }, kPatience)) {
    throw LineFailed("the match-three game is not running");
  }
  for (double time = 0; time < kLevelPatience; time += player.Step()) {
    const auto game = Match3Game::Instance;
    if (!game) throw LineFailed("the match-three game is not running");
    if (Match3Game::IsShown(game->winWindow)) {
      if (goal == Match3Goal::Win) return;
      throw LineFailed("the level was won");
    }
    if (Match3Game::IsShown(game->loseWindow)) {
      if (goal == Match3Goal::Lose) return;
      throw LineFailed("the level was lost");
    }
    // To win, the five more moves are taken for a video; to lose, they are declined.
    if (Match3Game::IsShown(game->moreMovesWindow)) {
      if (isOutOfMoves) return;
      player.Tap(std::string(isToWin ? "dialog/yes" : "dialog/no"));
      if (isToWin) player.EndVideo(true);
      continue;
    }
    match3::Board* board = game->view && game->view->IsFramed() ? game->board.get() : nullptr;
    if (board && board->Mode() == match3::PlayingMode::Wait && !board->IsSwapping() &&
        board->Rule() != match3::RuleKind::Swap) {
      if (PointerMove(player, *game, match3::AiSelector::Best, random, !isToWin)) {
        for (int i = 0; i < 20; ++i) player.Frame();
        continue;
      }
    }
    if (board && board->Mode() == match3::PlayingMode::Wait && !board->IsSwapping() &&
        board->Rule() == match3::RuleKind::Swap) {
      const std::optional<Move> move =
          isToWin ? match3::ChooseMove(*board, match3::AiSelector::Best, random) : WorstMove(*board);
      if (move) {
        DragMove(player, *game, *move);
        for (int i = 0; i < 20; ++i) player.Frame();
        continue;
      }
    }
    player.Frame();
  }
  throw LineFailed("the level did not end");
}

}  // namespace play
