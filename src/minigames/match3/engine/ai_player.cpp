#include "minigames/match3/engine/ai_player.hpp"

#include <algorithm>

namespace match3 {

std::optional<Move> ChooseMove(Board& board, AiSelector selector, engine::RandomSource& random) {
  std::vector<Move> moves = board.FindMoves();
  if (moves.empty()) return std::nullopt;
  if (selector == AiSelector::Random) return random.Pick(moves);
  for (Move& move : moves) {
    for (const int id : move.solution.contents) {
      const Chip* chip = board.FindChip(id);
      if (!chip || chip->slot < 0) continue;
      move.potencial += board.Assess(chip->slot);
    }
  }
  // The first of the greatest.
  return *std::ranges::max_element(moves, [](const Move& a, const Move& b) { return a.potencial < b.potencial; });
}

AutoPlayResult PlayAutomatically(const LevelDesign& design, const AutoPlayOptions& options) {
  Board board(design, {.seed = options.seed, .hasMoreMovesOffer = true, .showHints = false});
  engine::RandomSource random(options.seed * 7919 + 13);
  const float dt = 1 / options.framesPerSecond;
  AutoPlayResult result;
  float sinceProgress = 0;
  float pause = 0;
  while (!board.IsFinished()) {
    board.Step(dt);
    result.seconds += dt;
    sinceProgress += dt;
    for (const BoardEvent& event : board.TakeEvents()) {
      if (event.type == BoardEvent::Type::NoMoreMoves) board.DeclineMoves();
      // Each run of the complete bonus is a move of its own.
      if (event.type == BoardEvent::Type::ModeChanged && event.value == static_cast<int>(PlayingMode::Bonus)) {
        sinceProgress = 0;
      }
    }
    if (sinceProgress > options.patience) {
      result.hung = true;
      result.hungIn = board.Mode();
      break;
    }
    if (board.Mode() != PlayingMode::Wait || board.IsSwapping()) continue;
    sinceProgress = 0;
    if ((pause -= dt) > 0) continue;
    if (const std::optional<Move> move = ChooseMove(board, options.selector, random)) {
      if (board.SwapByPlayerRoutine(move->from, move->to)) ++result.swaps;
      pause = 1;  // as a player would: the move's modes begin before the next look
    }
  }
  result.won = board.IsWon();
  result.score = board.Score();
  result.stars = board.StarCount();
  return result;
}

}  // namespace match3
