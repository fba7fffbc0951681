#include "minigames/match3/engine/ai_player.hpp"

#include <algorithm>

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
    const int pick = random.Range(0, choices);
    if (pick < std::ssize(groups)) return cellOf(random.Pick(groups[pick]));
    return bombs[pick - groups.size()];
  }
  // The largest take: a group by its size, a bomb by the cells its blast reaches.
  std::optional<Int2> best;
  int most = 0;
  for (const std::vector<int>& group : groups) {
    if (std::ssize(group) > most) most = static_cast<int>(group.size()), best = cellOf(group.front());
  }
  const LevelDesign& design = board.Design();
  for (const Int2 cell : bombs) {
    const ChipKind kind = board.ChipAt(cell)->kind;
    int reach = 8;
    if (kind == ChipKind::CrossGrayBomb || kind == ChipKind::CrossBomb) reach = design.Width() + design.Height() - 1;
    if (kind == ChipKind::LineBombH) reach = design.Width();
    if (kind == ChipKind::LineBombV) reach = design.Height();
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
      if (chain.size() < 2 || !board.StartChain()) return false;
      for (const Int2 cell : chain) board.AddToChain(cell);
      return board.ReleaseChain();
    }
  }
  return false;
}

AutoPlayResult PlayAutomatically(const LevelDesign& design, const AutoPlayOptions& options) {
  Board board(design, {.seed = options.seed, .hasMoreMovesOffer = true, .showHints = false});
  engine::RandomSource random(options.seed * 7919 + 13);
  const float dt = 1 / options.framesPerSecond;
  AutoPlayResult result;
  float sinceProgress = 0;
  float pause = 0;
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
    result.longestSettle = std::max(result.longestSettle, sinceProgress);
    if (sinceProgress > options.patience) {
      result.hung = true;
      result.hungIn = board.Mode();
      break;
    }
    if (board.Mode() != PlayingMode::Wait || board.IsSwapping()) continue;
    // A board that waits for a move the player cannot make has not settled: it is stuck.
    if (!isStuck) sinceProgress = 0;
    if ((pause -= dt) > 0) continue;
    isStuck = !(options.play ? options.play : PlayOneMove)(board, options.selector, random);
    if (!isStuck) ++result.swaps;
    pause = 1;  // as a player would: the move's modes begin before the next look
  }
  result.won = board.IsWon();
  result.score = board.Score();
  result.stars = board.GetStarCount();
  return result;
}

}  // namespace match3
