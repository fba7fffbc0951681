// The automatic player of swap levels: it waits for the board, picks a move from those the rule lists, and swaps.
// The designers prove every level with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/question.hpp"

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

// The automatic players, one for each kind of rule. A player first asks how to select its moves, through the question
// dialog, and waits for the answer; then it plays whenever the board waits for a move, and looks again a second of
// waiting after each.
class AIPlayer {
 public:
  virtual ~AIPlayer() = default;

  // A new player of the first kind that suits the board's rule; none when no kind does.
  static std::unique_ptr<AIPlayer> Create(const Board& board, uint64_t seed);
  virtual bool IsSuitableFor(const Board& board) const = 0;

  // Asks "How to select the move?": "Best of avaliale" (0) or "Randomly" (1).
  void Ask(Question& question);
  // One frame of play: the move it tried, if it tried one, and whether the board took it.
  std::optional<bool> Work(Board& board, float dt);
  // The question was answered with neither selector: the player does nothing more.
  bool IsStopped() const { return isStopped_; }
  std::optional<AiSelector> Selector() const { return selector_; }

  // Makes its move on the waiting board, answering whether the board took it; `PlayOneMove` when empty.
  std::function<bool(Board&, AiSelector, engine::RandomSource&)> play;

 protected:
  virtual std::unique_ptr<AIPlayer> New() const = 0;

 private:
  static const std::vector<std::unique_ptr<AIPlayer>>& Players();

  Question* question_ = nullptr;
  std::optional<AiSelector> selector_;
  bool isStopped_ = false;
  float pause_ = 0;
  engine::RandomSource random_{1};
};

class MatchThreeSwapAIPlayer : public AIPlayer {
 public:
  bool IsSuitableFor(const Board& board) const override { return board.Rule() == RuleKind::Swap; }

 protected:
  std::unique_ptr<AIPlayer> New() const override { return std::make_unique<MatchThreeSwapAIPlayer>(); }
};

// The tap and chain rules' players, which ask the same question.
class MatchThreeClickAIPlayer : public AIPlayer {
 public:
  bool IsSuitableFor(const Board& board) const override { return board.Rule() == RuleKind::Click; }

 protected:
  std::unique_ptr<AIPlayer> New() const override { return std::make_unique<MatchThreeClickAIPlayer>(); }
};

class MatchThreeChainAIPlayer : public AIPlayer {
 public:
  bool IsSuitableFor(const Board& board) const override { return board.Rule() == RuleKind::Chain; }

 protected:
  std::unique_ptr<AIPlayer> New() const override { return std::make_unique<MatchThreeChainAIPlayer>(); }
};

struct AutoPlayResult {
  bool won = false;
  bool hung = false;  // a move after which the board neither came back to waiting (with a move it can make), nor
                      // showed that every goal is met, nor ended, within the patience; each run of the complete bonus
                      // is a move of its own
  PlayingMode hungIn = PlayingMode::NA;
  int score = 0;
  int stars = 0;
  int swaps = 0;
  float seconds = 0;        // of game time
  float longestSettle = 0;  // the most game time that one move (or a bonus run) took to come back to waiting
  int emptyWaits = 0;       // the times the board waited for a move with a slot that neither a chip nor a block fills
};

struct AutoPlayOptions {
  uint64_t seed = 1;
  AiSelector selector = AiSelector::Best;
  float framesPerSecond = 60;
  // Seconds of game time that a move may take to settle, however much its cascade scores meanwhile.
  float patience = 20;
  std::function<bool(Board&, AiSelector, engine::RandomSource&)> play;  // the player's, when given
};

// Plays a level to its end with the player that suits it, answering its question with the selector and declining the
// offer of more moves.
AutoPlayResult PlayAutomatically(const LevelDesign& design, const AutoPlayOptions& options);

}  // namespace match3
