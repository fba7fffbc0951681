/*
 * Chooses and plays moves on a board with no person at it, and runs whole levels that way to
 * measure them. PlayOneMove takes the chooser that fits the board's rule and carries out its
 * choice. An AIPlayer must first be given a question through Ask; Work, called once a frame, takes
 * the selector from the answer and then moves whenever the board waits. PlayAutomatically joins
 * these in one loop: step the board, handle its events, then let the player work.
 */
#include "minigames/match3/engine/ai_player.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace match3 {

std::optional<Move> ChooseMove(Board& board, AiSelector selector, engine::RandomSource& random) {
  std::vector<Move> moves = board.FindMoves();
  if (moves.empty()) return std::nullopt;
  if (selector == AiSelector::Random) return random.Pick(moves);
  // Pearls come from the shells: each chip matched beside one brings a pearl.
  const bool wantsPearls = std::ranges::any_of(board.Goals(), [&](const Goal& goal) {
    return goal.kind == GoalKind::Collection && goal.targetName == "Pearl" && !board.IsGoalComplete(goal);
  });
  const auto isBesideShell = [&](Int2 cell) {
    return std::ranges::any_of(kStraightSides, [&](Side side) {
      const Slot* near = board.SlotAt(cell + side);
      return near && near->block.kind == BlockKind::Shell;
    });
  };
  // Each chip the move clears adds what the goals give for its cell, and 10 more if it stands
  // beside a shell while pearls are wanted: two such chips add 20. Ids whose chip is gone or has
  // no slot are passed over.
  for (Move& move : moves) {
    for (const int id : move.solution.contents) {
      const Chip* chip = board.FindChip(id);
      if (!chip || chip->slot < 0) continue;
      move.potencial += board.Assess(chip->slot);
      if (wantsPearls && isBesideShell(board.Slots()[chip->slot].position)) move.potencial += 10;
    }
  }
  // The first of the greatest.
  return *std::ranges::max_element(moves, [](const Move& a, const Move& b) { return a.potencial < b.potencial; });
}

std::optional<Int2> ChooseTap(Board& board, AiSelector selector, engine::RandomSource& random) {
  const std::vector<std::vector<int>> groups = board.FindGroups();
  std::vector<Int2> bombs;
  for (const Slot& slot : board.Slots()) {
    const Chip* chip = board.ChipAt(slot.position);
    if (slot.active && !slot.HasBlock() && chip && !chip->destroying && IsBomb(chip->kind))
      bombs.push_back(slot.position);
  }
  const auto cellOf = [&](int slot) { return board.Slots()[slot].position; };
  if (selector == AiSelector::Random) {
    const int choices = static_cast<int>(groups.size() + bombs.size());
    if (choices == 0) return std::nullopt;
    // One number covers both lists: with 3 groups and 2 bombs, 0 to 2 name a group, while 3 and 4
    // become bombs[0] and bombs[1]. This relies on Range leaving out its upper bound.
    const int pick = random.Range(0, choices);
    if (pick < std::ssize(groups)) return cellOf(random.Pick(groups[pick]));
    return bombs[pick - groups.size()];
  }
  // The largest take: a group by its size, a bomb by the cells its blast reaches.
  std::optional<Int2> best;
  int most = 0;
  for (const std::vector<int>& group : groups) {
    // Strictly greater, here and for the bombs: on a tie the earlier find stays, so a group goes
    // before a bomb of equal reach.
    if (std::ssize(group) > most) most = static_cast<int>(group.size()), best = cellOf(group.front());
  }
  const LevelDesign& design = board.Design();
  for (const Int2 cell : bombs) {
    const ChipKind kind = board.ChipAt(cell)->kind;
    int reach = 8;
    // The row and the column share the bomb's own cell, hence the - 1: a 9 by 9 design gives 17.
    if (kind == ChipKind::CrossGrayBomb || kind == ChipKind::CrossBomb) reach = design.Width() + design.Height() - 1;
    if (kind == ChipKind::LineBombH) reach = design.Width();
    if (kind == ChipKind::LineBombV) reach = design.Height();
    // An even share of the slots for one colour: 81 slots and 6 colours give 13. The max keeps a
    // colour count of 0 from dividing.
    if (IsColorBombKind(kind)) reach = static_cast<int>(board.Slots().size()) / std::max(1, design.colorCount);
    if (reach > most) most = reach, best = cell;
  }
  return best;
}

std::vector<Int2> ChooseChain(Board& board, AiSelector selector, engine::RandomSource& random) {
  if (selector == AiSelector::Best) return board.LongestChain();
  const std::vector<std::vector<int>> groups = board.FindGroups();
  if (groups.empty()) return {};
  const std::vector<int>& group = random.Pick(groups);
  std::vector<int> walk{random.Pick(group)};
  const int length = random.Range(2, static_cast<int>(group.size()) + 1);
  // The walk steps only to unvisited neighbours inside the group, so it can meet a dead end and
  // stop short of `length`.
  while (std::ssize(walk) < length) {
    std::vector<int> next;
    for (const int s : group) {
      const Int2 p = board.Slots()[s].position, q = board.Slots()[walk.back()].position;
      if (p.FourSideDistanceTo(q) == 1 && std::ranges::find(walk, s) == walk.end()) next.push_back(s);
    }
    if (next.empty()) break;
    walk.push_back(random.Pick(next));
  }
  std::vector<Int2> cells;
  for (const int s : walk) cells.push_back(board.Slots()[s].position);
  return cells;
}

bool PlayOneMove(Board& board, AiSelector selector, engine::RandomSource& random) {
  switch (board.Rule()) {
    case RuleKind::Swap:
      if (const std::optional<Move> move = ChooseMove(board, selector, random)) {
        return board.SwapByPlayerRoutine(move->from, move->to);
      }
      return false;
    case RuleKind::Click:
      if (const std::optional<Int2> cell = ChooseTap(board, selector, random)) return board.Tap(*cell);
      return false;
    case RuleKind::Chain: {
      const std::vector<Int2> chain = ChooseChain(board, selector, random);
      // Cells are added only once StartChain has succeeded; whether the chain was played is
      // ReleaseChain's answer.
      if (chain.size() < 2 || !board.StartChain()) return false;
      for (const Int2 cell : chain) board.AddToChain(cell);
      return board.ReleaseChain();
    }
  }
  return false;
}

// Prototypes, built once on first use. Create only asks them whether they suit and has the first
// match make a fresh player, so no two games share a selector or a pause.
const std::vector<std::unique_ptr<AIPlayer>>& AIPlayer::Players() {
  static const std::vector<std::unique_ptr<AIPlayer>> players = [] {
    std::vector<std::unique_ptr<AIPlayer>> list;
    list.push_back(std::make_unique<MatchThreeSwapAIPlayer>());
    list.push_back(std::make_unique<MatchThreeClickAIPlayer>());
    list.push_back(std::make_unique<MatchThreeChainAIPlayer>());
    return list;
  }();
  return players;
}

std::unique_ptr<AIPlayer> AIPlayer::Create(const Board& board, uint64_t seed) {
  for (const std::unique_ptr<AIPlayer>& player : Players()) {
    if (!player->IsSuitableFor(board)) continue;
    std::unique_ptr<AIPlayer> made = player->New();
    made->random_ = engine::RandomSource(seed);
    return made;
  }
  engine::Log::Error("AI player is not implemented for this kind of levels");
  return nullptr;
}

// Only the pointer is kept, so the question must live until Work has read its answer. Asking again
// forgets the earlier selector and lifts a stop.
void AIPlayer::Ask(Question& question) {
  question_ = &question;
  selector_.reset();
  isStopped_ = false;
  question.Ask("AI", "How to select the move?", {"Best of avaliale", "Randomly"});
}

// Nothing returned means that no move was tried in this frame; with PlayOneMove, false means that
// there was no move to make or the board refused it.
std::optional<bool> AIPlayer::Work(Board& board, float dt) {
  if (isStopped_) return std::nullopt;
  if (!selector_) {
    if (!question_ || question_->Wait()) return std::nullopt;
    switch (question_->GetResult()) {
      case 0: selector_ = AiSelector::Best; break;
      case 1: selector_ = AiSelector::Random; break;
      default: isStopped_ = true; return std::nullopt;
    }
  }
  if (board.Mode() != PlayingMode::Wait || board.IsSwapping()) return std::nullopt;
  // The pause runs down only while the board waits, as the test above returns first. It starts at
  // 0, so the first move comes without delay; at 60 frames a second the next needs about 60
  // waiting frames.
  if ((pause_ -= dt) > 0) return std::nullopt;
  pause_ = 1;  // as a player would: the move's modes begin before the next look
  return (play ? play : PlayOneMove)(board, *selector_, random_);
}

AutoPlayResult PlayAutomatically(const LevelDesign& design, const AutoPlayOptions& options) {
  Board board(design, {.seed = options.seed, .hasMoreMovesOffer = true, .showHints = false});
  const float dt = 1 / options.framesPerSecond;
  AutoPlayResult result;
  // The player draws from a seed of its own, 7932 for seed 1, so its choices use up nothing of the
  // board's random source.
  const std::unique_ptr<AIPlayer> player = AIPlayer::Create(board, options.seed * 7919 + 13);
  if (!player) return result;
  player->play = options.play;
  // The player asks how to select its moves, and the one who runs it answers at once.
  Question question;
  player->Ask(question);
  if (question.Wait()) question.SetResult(options.selector == AiSelector::Best ? 0 : 1);
  float sinceProgress = 0;
  bool isStuck = false;
  while (!board.IsFinished()) {
    board.Step(dt);
    result.seconds += dt;
    sinceProgress += dt;
    for (const BoardEvent& event : board.TakeEvents()) {
      if (event.type == BoardEvent::Type::NoMoreMoves) board.DeclineMoves();
      // Every goal met: the board has come to rest and shows the page that says so, a result of the level's own.
      if (event.type == BoardEvent::Type::TargetIsReached) sinceProgress = 0;
      // Each run of the complete bonus is a move of its own.
      if (event.type == BoardEvent::Type::ModeChanged && event.value == static_cast<int>(PlayingMode::Bonus)) {
        sinceProgress = 0;
      }
    }
    // Taken before a waiting board sets the clock back to 0 below, so the frame in which it came
    // to rest is counted.
    result.longestSettle = std::max(result.longestSettle, sinceProgress);
    if (sinceProgress > options.patience) {
      result.hung = true;
      result.hungIn = board.Mode();
      break;
    }
    // A board that waits for a move the player cannot make has not settled: it is stuck.
    const bool isWaiting = board.Mode() == PlayingMode::Wait && !board.IsSwapping();
    // After a refused move the clock runs on even while the board waits. The player tries again
    // after each pause, and if no try is taken before the patience runs out, the run counts as
    // hung.
    if (isWaiting && !isStuck) sinceProgress = 0;
    // Looked at before Work, which may change the slots; the count rises only when a move is
    // tried, not in each waiting frame.
    const bool isEmpty = isWaiting && std::ranges::any_of(board.Slots(), [](const Slot& slot) {
                           return slot.active && !slot.HasBlock() && slot.chip == 0;
                         });
    if (const std::optional<bool> tried = player->Work(board, dt)) {
      result.emptyWaits += isEmpty;
      isStuck = !*tried;
      if (*tried) ++result.swaps;
    }
  }
  result.won = board.IsWon();
  result.score = board.Score();
  result.stars = board.GetStarCount();
  return result;
}

}  // namespace match3
