/*
 * Plays a booster as a small state machine driven by Step, beside the fixed table that describes
 * the boosters and the phrase keys built from it. The constructor settles which booster is really
 * played, and Begin decides whether it first waits for a cell or acts at once. While acting,
 * drawn_ selects the routine, which advances through phase_ and times itself with clock_. Flights
 * given to the board report back through the shared counter pending_, and a routine that sends
 * them finishes only when that counter is back at zero. Finish is the single way out and hands the
 * board back.
 */
#include "minigames/match3/engine/boosters.hpp"

#include <algorithm>

namespace match3 {
namespace {

constexpr float kLookSeconds = 0.1f;  // how often a booster looks for its cell
constexpr float kRocketSpeed = 1.25f;
constexpr float kStrikeSpeed = 2.5f;
constexpr float kPaintSpeed = 2.5f;
constexpr float kMoveSpeed = 1.6f;

// By template name, as the panels list them.
constexpr BoosterInfo kBoosters[] = {
    {BoosterKind::ExtraMoves, ItemID::extramoves, "ExtraMovesBooster", false, false},
    {BoosterKind::Firework, ItemID::firework, "FireworkBooster", true, false},
    {BoosterKind::Glove, ItemID::glove, "GloveBooster", true, false},
    {BoosterKind::Paint, ItemID::paint, "PaintBooster", false, true},
    {BoosterKind::Pearl, ItemID::pearl, "PearlBooster", false, true},
    {BoosterKind::Surprise, ItemID::surprise, "SurpriseBooster", false, false},
    {BoosterKind::Tornado, ItemID::tornado, "TornadoBooster", true, false},
};

// What a surprise may turn out to be.
constexpr BoosterKind kSurpriseInside[] = {BoosterKind::ExtraMoves, BoosterKind::Paint, BoosterKind::Pearl};

}  // namespace

// The span and the references and pointers from BoosterOf lead into one constant table, so they
// stay valid for the whole run of the program.
std::span<const BoosterInfo> Boosters() { return kBoosters; }

// For a count of 1 or more the trail has count cells, or the whole pool if that is smaller, and no
// pool entry is used twice. From (0,0), (1,1) and (5,5), a start at (0,0) goes on to (1,1), then
// jumps to (5,5) because no neighbour is left.
std::vector<Int2> PaintTrail(std::vector<Int2> pool, int count, engine::RandomSource& random) {
  std::vector<Int2> trail;
  const auto take = [&](int i) {
    trail.push_back(pool[i]);
    pool.erase(pool.begin() + i);
  };
  if (!pool.empty()) take(random.Range(0, static_cast<int>(pool.size())));
  while (std::ssize(trail) < count && !pool.empty()) {
    // Holds indices into the pool, so it has to be rebuilt each turn: take erases an entry and
    // shifts those after it.
    std::vector<int> near;
    for (int i = 0; i < std::ssize(pool); ++i) {
      if (pool[i].EightSideDistanceTo(trail.back()) == 1) near.push_back(i);
    }
    take(near.empty() ? random.Range(0, static_cast<int>(pool.size())) : random.Pick(near));
  }
  return trail;
}

std::string BoosterPhraseKey(const BoosterInfo& booster, std::string_view what) {
  return fmt::format("booster/item/{}/{}", ItemName(booster.item), what);
}

std::vector<std::string> RequriedLocalizationKeys(const BoosterInfo& booster) {
  std::vector<std::string> keys;
  for (const std::string_view what : {"1message", "title", "description"}) {
    keys.push_back(BoosterPhraseKey(booster, what));
  }
  if (booster.kind == BoosterKind::Tornado) keys.push_back(BoosterPhraseKey(booster, "mixing"));
  return keys;
}

// Seven boosters with three keys each, plus the tornado's "mixing", make 22 keys.
std::vector<std::string> RequriedLocalizationKeys() {
  std::vector<std::string> keys;
  for (const BoosterInfo& booster : kBoosters) {
    const std::vector<std::string> own = RequriedLocalizationKeys(booster);
    keys.insert(keys.end(), own.begin(), own.end());
  }
  return keys;
}

// Returns a reference and so needs some entry to fall back on: a kind that is not in the table
// gives the first one, ExtraMoves. The lookup by item returns null instead.
const BoosterInfo& BoosterOf(BoosterKind kind) {
  const auto it = std::ranges::find(kBoosters, kind, &BoosterInfo::kind);
  return it == std::end(kBoosters) ? kBoosters[0] : *it;
}

const BoosterInfo* BoosterOf(ItemID item) {
  const auto it = std::ranges::find(kBoosters, item, &BoosterInfo::item);
  return it == std::end(kBoosters) ? nullptr : &*it;
}

bool Validate(const BoosterInfo& booster, const LevelDesign& design) {
  return !booster.chainAndClickOnly || design.type != kSwapRule;
}

BoosterRun::BoosterRun(Board& board, BoosterKind kind, uint64_t seed, BoosterPoints points)
    : board_(board), kind_(kind), drawn_(kind), random_(seed), points_(points) {
  // A surprise draws only among boosters that the level's rule takes. Under the swap rule paint
  // and pearl drop out, which leaves extra moves. The draw must come before Begin, which reads
  // drawn_.
  if (kind == BoosterKind::Surprise) {
    std::vector<BoosterKind> offered;
    for (const BoosterKind inside : kSurpriseInside) {
      if (Validate(BoosterOf(inside), board.Design())) offered.push_back(inside);
    }
    drawn_ = offered.empty() ? BoosterKind::ExtraMoves : random_.Pick(offered);
  }
  Begin();
}

void BoosterRun::Begin() {
  // Boosters that are not multipleUse need no cell: the stage keeps its initial value, Acting, and
  // the next Step starts the effect.
  if (!BoosterOf(drawn_).multipleUse) return;
  // Firework and glove take any cell of a real colour; the tornado only those without a block.
  for (const Slot& slot : board_.Slots()) {
    if (!slot.active || !IsPhysicalColor(board_.CellColor(slot.position))) continue;
    if (drawn_ == BoosterKind::Tornado && slot.HasBlock()) continue;
    candidates_.push_back(slot.position);
  }
  stage_ = Stage::Picking;
}

void BoosterRun::Cancel() {
  // Only raises a flag; the run ends at its next look, up to 0.1 s later. Once the stage is Acting
  // this does nothing, so a booster that has begun its effect is paid.
  if (stage_ == Stage::Picking && BoosterOf(drawn_).multipleUse) canceled_ = true;
}

// Step does nothing once the stage is Done, so EndBooster is called once per run.
void BoosterRun::Finish() {
  stage_ = Stage::Done;
  board_.EndBooster();
}

void BoosterRun::Step(float dt) {
  clock_ += dt;
  switch (stage_) {
    case Stage::Picking:
      lookClock_ += dt;
      if (lookClock_ < kLookSeconds) return;
      lookClock_ = 0;
      // Checked before the tap, so a cancel wins over a tap made between the same two looks.
      if (canceled_) {
        candidates_.clear();
        return Finish();
      }
      if (tapped_ && std::ranges::find(candidates_, *tapped_) != candidates_.end()) {
        picked_ = *tapped_;
        stage_ = Stage::Acting;
        phase_ = 0;
        // The clock has been running since the booster started, waiting included, so it is reset
        // for the first phase to time itself from here.
        clock_ = 0;
        return;
      }
      tapped_.reset();  // not a candidate: the booster keeps waiting
      return;
    case Stage::Acting: return Act();
    case Stage::Done: return;
  }
}

void BoosterRun::Act() {
  switch (drawn_) {
    case BoosterKind::Glove:
      board_.NextStep();
      board_.StrikeCell(picked_);
      sounds_->push_back("Glove");
      return Finish();
    case BoosterKind::Firework: return StepFirework();
    case BoosterKind::Tornado:
      // The tapped cell only confirms the tornado; the shuffle concerns the board as a whole.
      // Phase 0 plays the sound, phase 1 shuffles after 0.1 s, and phase 2 checks every 0.1 s
      // until no chip is falling.
      if (phase_ == 0) {
        sounds_->push_back("Tornado");
        phase_ = 1;
        clock_ = 0;
        return;
      }
      if (phase_ == 1) {
        if (clock_ < kLookSeconds) return;
        board_.ShuffleChips();
        phase_ = 2;
        clock_ = 0;
        return;
      }
      if (clock_ < kLookSeconds) return;
      clock_ = 0;
      if (!board_.IsAnyChipFalling()) Finish();
      return;
    case BoosterKind::Paint: return StepPaint();
    case BoosterKind::ExtraMoves: return StepExtraMoves();
    case BoosterKind::Pearl: return StepPearl();
    case BoosterKind::Surprise: return Finish();
  }
}

void BoosterRun::StepFirework() {
  if (phase_ == 0) {
    color_ = board_.CellColor(picked_);

    // The candidates were gathered when the booster began; from here on they are the target list,
    // narrowed to the picked cell's colour as it is now.
    std::erase_if(candidates_, [this](Int2 cell) { return board_.CellColor(cell) != color_; });
    const Vec2 target = points_.camera + Vec2(random_.Range(-2.f, 2.f), random_.Range(-2.f, 2.f));
    // Counted before sending, so the counter already includes the flight if it arrives. The
    // callback holds its own share of the counter, which therefore outlives the run if need be.
    ++*pending_;
    board_.Send({.kind = Flight::Kind::Rocket,
                 .from = target - Vec2(4, 12),
                 .to = target,
                 .speed = kRocketSpeed,
                 .color = color_,
                 .carried = ChipKind::Rocket,
                 .onArrival = [pending = pending_] { --*pending; }});
    sounds_->push_back("Firework");
    phase_ = 1;
    picked_ = {0, 0};
    return;
  }
  if (phase_ == 1) {
    if (*pending_ > 0) return;
    // Called once for the whole volley, ahead of the first strike.
    board_.NextStep();
    for (const Int2 cell : candidates_) {
      ++*pending_;
      board_.Send({.kind = Flight::Kind::Strike,
                   .from = points_.camera,
                   .to = Board::SlotCenter(cell),
                   .speed = kStrikeSpeed,
                   .color = color_,
                   .onArrival = [board = &board_, cell, pending = pending_] {
                     --*pending;
                     board->StrikeCell(cell);
                   }});
    }
    phase_ = 2;
    return;
  }
  if (*pending_ <= 0) {
    candidates_.clear();
    Finish();
  }
}

void BoosterRun::StepPaint() {
  if (phase_ == 0) {
    std::vector<Int2> pool;
    for (const Slot& slot : board_.Slots()) {
      if (slot.active && IsPhysicalColor(board_.CellColor(slot.position))) pool.push_back(slot.position);
    }
    // The trail and the colour are fixed once, before the first cell is painted, so later changes
    // on the board do not redirect them.
    trail_ = PaintTrail(std::move(pool), kPaintChips, random_);
    color_ = random_.Pick(board_.ColorMask());
    phase_ = 1;
    clock_ = 0;
    return;
  }
  if (phase_ == 1) {
    if (clock_ < kLookSeconds) return;
    clock_ = 0;
    // One cell goes out every 0.1 s; with the full twelve, the last leaves at about 1.2 s and the
    // next look moves on to waiting for arrivals.
    if (sent_ >= std::ssize(trail_)) {
      phase_ = 2;
      return;
    }
    const Int2 cell = trail_[sent_++];
    if (!rocektEffect) {
      board_.Repaint(cell, color_);
      sounds_->push_back("WeedCrush");
      return;
    }
    ++*pending_;
    board_.Send({.kind = Flight::Kind::Strike,
                 .from = points_.bottomDeep,
                 .to = Board::SlotCenter(cell),
                 .speed = kPaintSpeed,
                 .color = color_,
                 .onArrival = [board = &board_, cell, color = color_, pending = pending_, sounds = sounds_] {
                   // The sounds are shared like the counter, because the callback adds to them on
                   // arrival, long after this call has returned.
                   --*pending;
                   board->Repaint(cell, color);
                   sounds->push_back("WeedCrush");
                 }});
    return;
  }
  if (*pending_ <= 0) Finish();
}

void BoosterRun::StepPearl() {
  if (phase_ == 0) {
    board_.AddChips({ChipKind::Pearl}, kPearls);
    sounds_->push_back("Pearl");
    phase_ = 1;
    return;
  }
  // First tested on the step after the pearls were added, so the reaction is registered only once
  // gravity is free again.
  if (board_.IsGravityLocked()) return;
  // And two more every fifth move for the rest of the level.
  board_.AddReaction({.movesPeriod = {5, 5}, .chipsCount = {2, 3}, .protoforms = {ChipKind::Pearl}});
  Finish();
}

void BoosterRun::StepExtraMoves() {
  if (phase_ == 0) {
    if (clock_ < kLookSeconds) return;
    phase_ = 1;
    // Starting the clock at the full interval lets the first move leave in this same step; the
    // other four follow 0.2 s apart.
    clock_ = 0.2f;
  }
  if (phase_ == 1) {
    if (clock_ < 0.2f) return;
    clock_ = 0;
    if (sent_ >= kExtraMoves) {
      phase_ = 2;
      return;
    }
    ++sent_;
    ++*pending_;
    board_.Send({.kind = Flight::Kind::Delivery,
                 .from = points_.bottomDeep,
                 .to = points_.movesCounter,
                 .speed = kMoveSpeed,
                 .arc = 1,
                 .sprite = "match3/boosters/extramoves",
                 .onArrival = [board = &board_, pending = pending_] {
                   --*pending;
                   // The move is credited on arrival, so the board's count changes when the flight
                   // reaches the counter.
                   board->AddMoves(1);
                 }});
    return;
  }
  if (*pending_ <= 0) Finish();
}

}  // namespace match3
