// The automatic player of swap levels: it waits for the board, picks a move from those the rule lists, and swaps.
// The designers prove every level with it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/random.hpp"
#include "minigames/match3/engine/board.hpp"

namespace match3 {

enum class AiSelector { Best, Random };

// Best: the rule's own ranking plus what the unfinished goals make of every cell the move clears; the first of equals.
std::optional<Move> ChooseMove(Board& board, AiSelector selector, engine::RandomSource& random);

// The tap rule's: the largest group (a bomb when there is none), or any group or bomb.
std::optional<Int2> ChooseTap(Board& board, AiSelector selector, engine::RandomSource& random);
// The chain rule's: the longest chain, or a walk of a random length through a random group.
std::vector<Int2> ChooseChain(Board& board, AiSelector selector, engine::RandomSource& random);
// Plays what the level's rule asks for; whether the board took it.
bool PlayOneMove(Board& board, AiSelector selector, engine::RandomSource& random);

struct AutoPlayResult {
  bool won = false;
  bool hung = false;  // within the patience the board neither came back to waiting (with a move it can make), nor
                      // showed that every goal is met, nor ended; each run of the complete bonus has its own
  PlayingMode hungIn = PlayingMode::NA;
  int score = 0;
  int stars = 0;
  int swaps = 0;
  float seconds = 0;        // of game time
  float longestSettle = 0;  // the most game time that one move (or a bonus run) took to come back to waiting
};

struct AutoPlayOptions {
  uint64_t seed = 1;
  AiSelector selector = AiSelector::Best;
  float framesPerSecond = 60;
  float patience = 20;  // seconds of game time that a move may take to settle
  // Makes one move on the waiting board, answering whether the board took it; `PlayOneMove` when empty.
  std::function<bool(Board&, AiSelector, engine::RandomSource&)> play;
};

// Plays a level to its end, declining the offer of more moves.
AutoPlayResult PlayAutomatically(const LevelDesign& design, const AutoPlayOptions& options);

}  // namespace match3
