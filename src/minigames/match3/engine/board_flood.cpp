// Ingredients to bring down to their holders, the flood that rises with each life buoy, and the timer.
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr float kIngredientChance = 0.4f;  // a generator that may make one passes over it this often
constexpr int kBuoysRestocked = 2;
constexpr int kTickTockFrom = 11;

}  // namespace

// Minutes have no upper limit and seconds take two digits: 125 gives "2:05", 3600 gives "60:00",
// and a negative count reads "0:00".
std::string TimerText(int seconds) {
  seconds = std::max(0, seconds);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// ---- Ingredients

bool Board::CanGenerateIngredient() {
  const auto goal = std::ranges::find_if(goals_, [](const Goal& g) { return g.kind == GoalKind::Ingredients; });
  if (goal == goals_.end() || IsGoalComplete(*goal)) return false;
  const auto alive = std::ranges::count_if(
      chips_, [](const auto& e) { return e.second.kind == ChipKind::Ingredient && !e.second.destroying; });
  // The goal's active number caps the ingredients on the board, not counting those being
  // destroyed, and matchDate_ must have moved past ingredientDestroyDate_. The random draw stands
  // last, so it is made only when the rest allows an ingredient.
  return alive < goal->active && ingredientDestroyDate_ < matchDate_ && random_.Value() > kIngredientChance;
}

bool Board::TakeIngredients() {
  bool isTaken = false;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Chip* chip = ChipIn(i);
    if (!slots_[i].holder || !slots_[i].active || !chip || chip->kind != ChipKind::Ingredient || chip->destroying) {
      continue;
    }
    // HitAndScore stands left of the || so that it runs for every filled holder; the other way
    // round, the first success would skip the rest.
    isTaken = HitAndScore(i, {.reason = HitReason::Reaction}) > 0 || isTaken;
  }
  return isTaken;
}

// ---- The flood

int Board::WaterLine() const {
  const auto goal = std::ranges::find_if(goals_, [](const Goal& g) { return g.kind == GoalKind::Flood; });
  // -1 stands for a board without a flood goal; the callers test for a negative line.
  return goal == goals_.end() ? -1 : goal->count;
}

// Under the water chips rise, above it they fall, and the two rows at the line hold still.
void Board::ApplyWaterLine() {
  const int line = WaterLine();
  if (line < 0) return;
  for (Slot& slot : slots_) {
    const int y = slot.position.y;
    slot.falling.clear();
    if (y == line - 1 || y == line) continue;
    // With the line at 5, rows 0 to 3 rise, rows 4 and 5 keep an empty list, and rows from 6 up
    // fall.
    slot.falling.emplace_back(y < line ? Side::Top : Side::Bottom, -1);
  }
  ComputeFalling();
}

bool Board::RestockBuoys() {
  if (WaterLine() < 0) return false;
  const bool isAny = std::ranges::any_of(chips_, [this](const auto& e) {
    return e.second.kind == ChipKind::LifeBuoy && e.second.slot >= 0 && slots_[e.second.slot].active;
  });
  if (isAny) return false;
  bool isAdded = false;
  for (int n = 0; n < kBuoysRestocked; ++n) {
    // Collected anew on each pass, since the buoy just added has used up one of the plain chips.
    std::vector<int> plain;
    for (int i = 0; i < std::ssize(slots_); ++i) {
      const Chip* chip = ChipIn(i);
      if (slots_[i].active && !slots_[i].HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying) {
        plain.push_back(i);
      }
    }
    if (plain.empty()) break;
    const int slot = random_.Pick(plain);
    // It takes the plain chip's place without destroying it: nothing counts.
    const int old = slots_[slot].chip;
    // Read before RemoveChip, so that the buoy can start where the old chip was drawn, even off
    // the slot's centre.
    const Vec2 at = chips_[old].world;
    RemoveChip(old);
    const int id = AddChip(ChipKind::LifeBuoy, ItemColor::Unknown, slot);
    chips_[id].world = at;
    chips_[id].birthDate = matchDate_;
    isAdded = true;
  }
  return isAdded;
}

// ---- The timer

void Board::StepTimers(float dt) {
  if (!isPlaying_ || waitingForMoves_) return;
  for (Goal& goal : goals_) {
    if (goal.kind != GoalKind::Timer || goal.complete || goal.count < 1) continue;
    if (IsGoalComplete(goal)) {
      goal.complete = true;
      continue;
    }
    goal.clock += dt;
    if (goal.clock < 1) continue;
    // Subtracting keeps the remainder: 0.9 + 0.2 counts one second and leaves 0.1. A call takes at
    // most one second off a goal, however long dt is.
    goal.clock -= 1;
    --goal.count;
    // Tested after the decrement, so the ticks carry 10 down to 0.
    if (goal.count < kTickTockFrom) Raise({.type = BoardEvent::Type::TickTock, .value = goal.count});
  }
}

bool Board::IsAnyGoalFailed() const {
  return std::ranges::any_of(goals_, [this](const Goal& goal) {
    return goal.kind == GoalKind::Timer && goal.count < 1 && !IsGoalComplete(goal);
  });
}

}  // namespace match3
