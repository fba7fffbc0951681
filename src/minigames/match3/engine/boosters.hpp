// Boosters: one-shot aids spent from the player's items during a level. A BoosterRun plays one on a board that has
// entered its Booster mode, picks a cell where the booster wants one, and tells its owner whether it is to be paid.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/item_id.hpp"

namespace match3 {

enum class BoosterKind { ExtraMoves, Firework, Glove, Paint, Pearl, Surprise, Tornado };

struct BoosterInfo {
  BoosterKind kind;
  ItemID item;
  std::string_view name;  // the template's
  bool multipleUse;       // paid only when not cancelled
  bool chainAndClickOnly;
};

// Every booster that plays, by template name.
std::span<const BoosterInfo> Boosters();
const BoosterInfo& BoosterOf(BoosterKind kind);
const BoosterInfo* BoosterOf(ItemID item);
// Whether the level's rule takes the booster.
bool Validate(const BoosterInfo& booster, const LevelDesign& design);
// The phrase of a booster's own: "title", "description", "1message" (its first message) or the tornado's "mixing".
std::string BoosterPhraseKey(const BoosterInfo& booster, std::string_view what);
// The phrases that a booster names: its first message, then its title and description; the tornado also names its
// "mixing".
std::vector<std::string> RequriedLocalizationKeys(const BoosterInfo& booster);
// Those of every booster, for the phrase tables' check; play does not ask for them.
std::vector<std::string> RequriedLocalizationKeys();

// The paint's trail: a random cell of the pool, then each time a random neighbour of the last cell that is still in
// the pool (straight or diagonal), or any cell of the pool when there is none.
std::vector<Int2> PaintTrail(std::vector<Int2> pool, int count, engine::RandomSource& random);

// Where a booster's flights start and end, in board units.
struct BoosterPoints {
  Vec2 camera{0};        // the middle of the view
  Vec2 bottomDeep{0};    // under the board
  Vec2 movesCounter{0};  // the moves left
};

class BoosterRun {
 public:
  static constexpr int kPaintChips = 12;
  static constexpr int kExtraMoves = 5;
  static constexpr int kPearls = 8;

  // The paint's rocket: set, a rocket in the paint's colour flies from under the board to each cell of the trail and
  // paints it on arrival; unset, each cell is painted as its turn comes.
  bool rocektEffect = true;

  BoosterRun(Board& board, BoosterKind kind, uint64_t seed, BoosterPoints points = {});

  void Step(float dt);
  // The player's tap on a cell, while it waits for one; remembered, and taken at its next look.
  void Tap(Int2 cell) { tapped_ = cell; }
  // Stops a booster that waits for its cell. Once the cell is picked it goes on.
  void Cancel();

  bool IsPicking() const { return stage_ == Stage::Picking; }
  bool IsDone() const { return stage_ == Stage::Done; }
  bool IsCanceled() const { return canceled_; }
  // When it is done: whether it is spent from the items.
  bool IsPaid() const { return IsDone() && !canceled_; }
  BoosterKind Kind() const { return kind_; }
  // For a surprise, the booster that it turned out to be.
  BoosterKind Drawn() const { return drawn_; }
  const std::vector<Int2>& Candidates() const { return candidates_; }
  std::vector<std::string> TakeSounds() { return std::exchange(*sounds_, {}); }

 private:
  enum class Stage { Picking, Acting, Done };

  void Begin();
  void Act();
  void Finish();
  void StepFirework();
  void StepPaint();
  void StepExtraMoves();
  void StepPearl();

  Board& board_;
  BoosterKind kind_, drawn_;
  engine::RandomSource random_;
  BoosterPoints points_;
  Stage stage_ = Stage::Acting;
  int phase_ = 0;
  float clock_ = 0, lookClock_ = 0;
  bool canceled_ = false;
  std::optional<Int2> tapped_;
  Int2 picked_{0, 0};
  std::vector<Int2> candidates_;
  std::vector<Int2> trail_;
  ItemColor color_ = ItemColor::Unknown;
  int sent_ = 0;
  std::shared_ptr<int> pending_ = std::make_shared<int>(0);  // flights on their way
  std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace match3
