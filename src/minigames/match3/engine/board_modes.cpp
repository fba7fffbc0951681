// The cycle of playing modes that carries one move from the swap to the next wait, the goals, the moves, the
// complete bonus and the end of the attempt.
#include <algorithm>

#include "engine/core/log.hpp"
#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

// Matching stays in phase 1 until its clock passes this, about 0.14 seconds, and only then begins
// to watch the locks and the quiet time.
constexpr float kGatherSeconds = 1.f / 7;
// Matching and Gravity each have to go undisturbed this long before they hand over. Both set
// modeClock_ back to 0 while something is still busy, so the time is counted from the last
// disturbance.
constexpr float kQuietSeconds = 0.1f;
constexpr float kTargetPageSeconds = 1.6f;  // "TargetIsReached" stays this long before the bonus starts
// Becomes the number of substeps in Step, so the bonus plays ten ordinary ticks per call instead
// of one long tick.
constexpr float kAutoPlayTimeScale = 10;

}  // namespace

// Advances the board by whole ticks. timeScale_ is cut to an integer and is at least 1: a scale of
// 10 runs ten substeps of the full dt, a scale of 0.5 still runs one. Within a substep the due
// tasks and landed flights go first, so StepMode already sees what they changed, and the chips'
// world positions are written last, from the final slots.
void Board::Step(float dt) {
  const int substeps = std::max(1, static_cast<int>(timeScale_));
  for (int i = 0; i < substeps; ++i) {
    time_ += dt;
    // Tasks may schedule more; those that fall due now run now, in the order they were asked for.
    for (bool ran = true; ran;) {
      // Each task that runs restarts the scan from the front, because it may have added or shifted
      // entries and the index t would no longer hold. The loop ends only after a full pass finds
      // nothing due, so a task must not keep scheduling work that is due at once.
      ran = false;
      for (size_t t = 0; t < tasks_.size(); ++t) {
        if (tasks_[t].first > time_ + 1e-6f) continue;
        // The task is moved out and its entry erased before the call; the call may grow tasks_,
        // which would otherwise move the function while it runs.
        auto task = std::move(tasks_[t].second);
        tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(t));
        task();
        ran = true;
        break;
      }
    }
    // Landed flights are taken out of flights_ before their callbacks run, since a callback may
    // launch another flight and upset the iteration.
    std::vector<Flight> arrived;
    for (Flight& flight : flights_) {
      flight.t = std::min(1.f, flight.t + flight.speed * dt);
      // The arc adds arc * (1 - t) * t to the height: nothing at either end and a quarter of arc
      // halfway. With an arc of 1.5 the path is 0.375 above the straight line at t = 0.5 and lands
      // exactly on the target at t = 1.
      flight.position = flight.from + ((flight.to + Vec2(0, flight.arc * (1 - flight.t))) - flight.from) * flight.t;
    }
    for (auto it = flights_.begin(); it != flights_.end();) {
      if (it->t >= 1) {
        arrived.push_back(std::move(*it));
        it = flights_.erase(it);
      } else {
        ++it;
      }
    }
    for (Flight& flight : arrived) {
      if (flight.onArrival) flight.onArrival();
      // One unlock for each landed flight, with or without a callback. It comes after the
      // callback, so a lock taken in there overlaps this one and leaves no gap between them.
      Unlock();
    }
    if (swap_) StepSwap(dt);
    if (mixSlide_) StepMixSlide(dt);
    StepObstacles(dt);
    StepTimers(dt);
    StepMode(dt);
    StepGenerators(dt);
    StepTeleports();
    // StepChip may remove chips or create new ones, so the ids are copied first and each is looked
    // up again. A chip that has gone meanwhile is skipped, and one born in this pass waits for the
    // next substep.
    std::vector<int> ids;
    ids.reserve(chips_.size());
    for (const auto& [id, chip] : chips_) ids.push_back(id);
    for (const int id : ids) {
      const auto it = chips_.find(id);
      if (it != chips_.end()) StepChip(it->second, dt);
    }
    // The drawn position follows from the slot and the local offset, except for chips without a
    // slot, destroyed chips on their way to a gathering point, and the two chips of a running
    // swap. Those keep the world position set elsewhere, which this loop would overwrite.
    const bool isSwapping = swap_ != nullptr;
    for (auto& [id, chip] : chips_) {
      if (chip.slot < 0 || (chip.destroying && chip.gatherTo >= 0)) continue;
      if (isSwapping && (id == swap_->chipA || id == swap_->chipB)) continue;
      chip.world = SlotCenter(slots_[chip.slot].position) + chip.local;
    }
  }
}

// The guarded way to change the mode: it refuses, and logs an error, unless the board is waiting.
// The cycle itself calls EnterMode, which has no such check.
bool Board::SetMode(PlayingMode mode) {
  if (mode_ != PlayingMode::Wait) {
    engine::Log::Error("You can change playing mode only when current mode is Wait");
    return false;
  }
  EnterMode(mode);
  return true;
}

// Each mode relies on starting with phase_ 0, a clock at 0 and blocked_ cleared. Entering the
// current mode again therefore restarts it. The event goes out last, when the new state is
// complete.
void Board::EnterMode(PlayingMode mode) {
  mode_ = mode;
  phase_ = 0;
  modeClock_ = 0;
  blocked_ = false;
  Raise({.type = BoardEvent::Type::ModeChanged, .value = static_cast<int>(mode)});
}

// Wins at once, past the goal check and the bonus. Outside Wait, or after the attempt has ended,
// the call does nothing; Fail follows the same rule.
void Board::Complete() {
  if (mode_ == PlayingMode::Wait && isPlaying_) EnterMode(PlayingMode::YouWin);
}

void Board::SetScoreQuietly(int score) {
  score_ = score;
  starCount_ = GetStarCount();
}

void Board::Fail() {
  if (mode_ == PlayingMode::Wait && isPlaying_) EnterMode(PlayingMode::YouLose);
}

// eachMoveReaction_ is the move count down to which reactions have been queued. Granting 5 at 0
// moves sets both to 5, so the next spent move gives 4 < 5 and one batch. Left at 0, it would hold
// back the reactions until the counter fell below 0.
void Board::GrantMoves(int count) {
  moves_ += count;
  eachMoveReaction_ = moves_;  // granted moves are not spent ones
  movesGranted_ = true;
  movesAnswered_ = true;
}

// movesGranted_ stays false from the moment the offer was made, so ResourceChecking ends in
// YouLose on its next step.
void Board::DeclineMoves() { movesAnswered_ = true; }

// Runs one step of the current mode; phase_ counts the stages inside it. A branch that calls
// EnterMode returns right after, so the new mode starts on the next substep. A quiet move goes
// Gravity, Matching, Reaction, Shuffle, TargetChecking, ResourceChecking and back to Wait; changes
// on the board lead back to Gravity or Matching on the way.
void Board::StepMode(float dt) {
  modeClock_ += dt;
  switch (mode_) {
    case PlayingMode::Wait:
      // CountDynamite only sets the flag during Reaction. The loss is declared here, once the
      // board has fallen, matched and come back to Wait.
      if (dynamiteExploded_) return EnterMode(PlayingMode::YouLose);
      if (IsAnyGoalFailed()) return EnterMode(PlayingMode::TargetChecking);  // the time ran out
      if (phase_ == 0) {
        // Nothing may hang in the air while the player is asked for a move: a single chip that can
        // fall sends the board back to Gravity before the wait is set up.
        for (const auto& [id, chip] : chips_) {
          if (CanFall(chip)) return EnterMode(PlayingMode::Gravity);
        }
        // A count of 10 or more earns the first message, 6 to 9 the second, 5 or less none. The
        // count is cleared only here, so it covers all that happened since the last wait, cascades
        // included.
        if (matchTrick_ > 9) {
          PlayFeedback("Megamatch");
        } else if (matchTrick_ > 5) {
          PlayFeedback("Multimatch");
        }
        matchTrick_ = 0;
        rocketStack_.clear();
        // A point on the board's own clock, not a duration; -1 means no hint in this wait.
        hintAt_ = options_.showHints && options_.rule.hintDelay > 0 && rule_ == RuleKind::Swap
                      ? time_ + options_.rule.hintDelay
                      : -1;
        phase_ = 1;
        return;
      }
      // Gravity stored the date when it ended. A different date now means that something has acted
      // on the board during the wait, so it has to fall and match again.
      if (matchDateMemory_ != matchDate_) return EnterMode(PlayingMode::Gravity);
      if (hintAt_ > 0 && time_ >= hintAt_ && !swap_) {
        // Cleared before the checks below, so a wait gives at most one hint and does not search
        // for moves again on every step if none can be shown.
        hintAt_ = -1;
        // None while a lesson limits the cells, or once the attempt has turned hints off.
        if (!options_.showHints || interactive) return;
        const std::vector<Move> moves = FindMoves();
        if (moves.empty()) return;
        const Move& move = random_.Pick(moves);
        for (const int id : move.solution.contents) {
          if (const auto it = chips_.find(id); it != chips_.end()) it->second.flashing = true;
        }
        // The mix's own pair, or the chip that the swap brings into the line.
        for (const Int2 p : {move.from, move.to}) {
          if (const auto chip = ChipIn(SlotIndex(p)); chip && move.potencial >= 1000) chips_[chip->id].flashing = true;
        }
        Raise({.type = BoardEvent::Type::Hint});
      }
      return;

    case PlayingMode::Matching:
      if (phase_ == 0) {
        // Kept to tell at the end whether this pass changed anything: if matchDate_ has moved by
        // then, the board must fall before the move's reactions may run.
        startMatchingDate_ = matchDate_;
        // Only the swap rule has lines ready-made on the board.
        std::vector<Solution> solutions = rule_ == RuleKind::Swap ? FindSolutions() : std::vector<Solution>{};
        // With nothing to match the gathering time is skipped, and only the locks and the quiet
        // time remain.
        phase_ = solutions.empty() ? 2 : 1;
        if (!solutions.empty()) MatchSolutions(std::move(solutions));
        modeClock_ = 0;
        return;
      }
      if (phase_ == 1) {
        if (modeClock_ > kGatherSeconds) phase_ = 2, modeClock_ = 0;
        return;
      }
      // A lock or a running tap restarts the quiet time and is remembered in blocked_. Even if the
      // date stands still, the mode then leaves for Gravity, because what held the lock may have
      // emptied slots. StartBlockDestroying is one source of such locks.
      if (gravityLockers_ > 0 || tapping_) {
        modeClock_ = 0;
        blocked_ = true;
        return;
      }
      if (modeClock_ > kQuietSeconds) {
        EnterMode(blocked_ || matchDate_ != startMatchingDate_ ? PlayingMode::Gravity : PlayingMode::Reaction);
      }
      return;

    case PlayingMode::Gravity: {
      if (phase_ == 0) {
        StartFalling();
        phase_ = 1;
        return;
      }
      if (phase_ == 1) {
        // The flag is read and cleared in one go, so one mix gives one message however many falls
        // follow it.
        if (std::exchange(mixTrick_, false)) PlayFeedback("Mix");
        phase_ = 2;
        modeClock_ = 0;
        return;
      }
      // Four things keep the fall going: a generator slot still without a chip, a chip in motion,
      // a teleport ready to act, and unfinished swims. Each of them restarts the quiet time, which
      // bridges the short gaps between one chip landing and the next one starting.
      const bool isEmptyGenerator =
          std::ranges::any_of(slots_, [](const Slot& slot) { return slot.generator && slot.chip == 0; });
      const bool isFalling = std::ranges::any_of(chips_, [](const auto& entry) { return entry.second.falling; });
      bool isTeleporting = false;
      for (int i = 0; i < std::ssize(slots_) && !isTeleporting; ++i) isTeleporting = IsTeleportReady(i);
      if (isEmptyGenerator || isFalling || isTeleporting || !swims_.empty()) {
        modeClock_ = 0;
        return;
      }
      if (modeClock_ > kQuietSeconds) {
        // Must be stored before leaving, or Wait would see a stale date and send the board back to
        // Gravity.
        matchDateMemory_ = matchDate_;
        EnterMode(PlayingMode::Matching);
      }
      return;
    }

    case PlayingMode::Reaction: {
      // Each time the board comes to rest, ingredients on their holders leave, until none is left there; the board
      // falls after each.
      if (TakeIngredients()) return EnterMode(PlayingMode::Gravity);
      // One batch of the move's reactions for each move spent, in their order: water, rivers, lava, the flood's
      // buoys, ice, dynamite, then what the attempt has added. The moves that the complete bonus spends are not the
      // player's: once the goals are met nothing creeps, drowns or goes off.
      if (targetIsReached_) eachMoveReaction_ = moves_, reactors_.clear();
      // With eachMoveReaction_ at 12 and moves_ at 11 the loop queues one batch and ends with both
      // at 11. When the board comes back here after a fall they are equal, so nothing is queued
      // twice and the rest of reactors_ carries on.
      for (; moves_ < eachMoveReaction_; --eachMoveReaction_) {
        reactors_.insert(reactors_.end(), {ReactionKind::Water, ReactionKind::River, ReactionKind::Lava});
        if (WaterLine() >= 0) reactors_.push_back(ReactionKind::Buoys);
        reactors_.insert(reactors_.end(), {ReactionKind::Ice, ReactionKind::Dynamite});
        if (!providers_.empty()) reactors_.push_back(ReactionKind::Chips);
      }
      rocketStack_.clear();
      // Those with nothing to do step aside at once; the first that changes the board lets it fall and match.
      while (!reactors_.empty()) {
        // Taken off the queue before it runs: a reaction that changes the board leaves this mode
        // at once, and the next visit must go on with the one after it.
        const ReactionKind reaction = reactors_.front();
        reactors_.erase(reactors_.begin());
        if (React(reaction)) return EnterMode(PlayingMode::Gravity);
      }
      return EnterMode(PlayingMode::Shuffle);
    }

    case PlayingMode::Shuffle:
      if (phase_ == 0) {
        // Met goals skip the shuffle, since no further move of the player is needed. Both ways out
        // to TargetChecking raise Save first, when the board is at rest and playable or already
        // won.
        if (IsThereAnyMoves() || IsCompleteTarget()) {
          Raise({.type = BoardEvent::Type::Save});
          return EnterMode(PlayingMode::TargetChecking);
        }
        // A board that cannot be rearranged into one with a move loses the attempt, whatever moves
        // are left.
        if (!Shuffle(false)) return EnterMode(PlayingMode::YouLose);
        phase_ = 1;
        modeClock_ = 0;
        return;
      }
      if (modeClock_ > 0.1f) {
        Raise({.type = BoardEvent::Type::Save});
        EnterMode(PlayingMode::TargetChecking);
      }
      return;

    case PlayingMode::TargetChecking:
      if (phase_ == 0) {
        // Failure is tested before success, so a failed goal loses even if the others are met in
        // the same move.
        if (IsAnyGoalFailed()) return EnterMode(PlayingMode::YouLose);
        // If the deep window moved, other cells are now in play and the board goes through
        // Matching again. It returns here until the window stays put, and only then are the moves
        // checked.
        if (!IsCompleteTarget())
          return EnterMode(DeepIndexUpdate(false) ? PlayingMode::Matching : PlayingMode::ResourceChecking);
        // Each bonus run ends in Gravity and so passes this mode again. The latch sends those
        // later visits straight to the bonus; the pause and the event belong to the first one.
        if (targetIsReached_) return EnterMode(PlayingMode::Bonus);
        targetIsReached_ = true;
        longLineTrick_ = 0;  // the long chains in a row start again after the goals
        phase_ = 1;
        modeClock_ = 0;
        return;
      }
      if (phase_ == 1 && modeClock_ > 0.1f) {
        Raise({.type = BoardEvent::Type::TargetIsReached});
        phase_ = 2;
        modeClock_ = 0;
        return;
      }
      if (phase_ == 2 && modeClock_ > kTargetPageSeconds) EnterMode(PlayingMode::Bonus);
      return;

    case PlayingMode::ResourceChecking:
      if (phase_ == 0) {
        if (moves_ >= 1) return EnterMode(PlayingMode::Wait);
        if (!options_.hasMoreMovesOffer) return EnterMode(PlayingMode::YouLose);
        waitingForMoves_ = true;
        // Cleared before the event goes out, so an answer given in reply to it is not wiped.
        movesAnswered_ = movesGranted_ = false;
        phase_ = 1;
        Raise({.type = BoardEvent::Type::NoMoreMoves});
        return;
      }
      // There is no time limit: the board stays here until GrantMoves or DeclineMoves is called.
      if (!movesAnswered_) return;
      waitingForMoves_ = false;
      // A grant that still leaves no move counts as a refusal.
      return EnterMode(movesGranted_ && moves_ >= 1 ? PlayingMode::Wait : PlayingMode::YouLose);

    case PlayingMode::Bonus:
      if (phase_ == 0) {
        Raise({.type = BoardEvent::Type::Save});
        // This is where the bonus loop ends. Every run goes through Gravity and the rest of the
        // cycle and comes back here, until IsBonusComplete finds nothing left to spend.
        if (bonusKind_ == BonusKind::None || IsBonusComplete()) return EnterMode(PlayingMode::YouWin);
        bonusRun_ = std::make_unique<BonusRun>();
        phase_ = 1;
      }
      return StepBonus(dt);

    case PlayingMode::YouWin:
    case PlayingMode::YouLose: return Finish(mode_ == PlayingMode::YouWin);

    case PlayingMode::NA:
    case PlayingMode::Booster: return;
  }
}

// Lists only the chips that are not at rest: falling, without a slot, or more than 0.001 away from
// the slot's centre. On a settled board just the counters remain.
std::string Board::DebugState() const {
  std::string extra;
  for (const auto& [id, c] : chips_) {
    if (c.falling || c.slot < 0 || engine::SqrLength(c.local) > 1e-6f)
      extra += fmt::format(" [chip {} slot {} falling {} local {:.2f},{:.2f} state {} d {}]", id,
                           c.slot >= 0 ? slots_[c.slot].position.ToString() : "-", c.falling, c.local.x, c.local.y,
                           static_cast<int>(c.state), c.destroying);
  }
  extra = fmt::format(" moves {} each {} reactors {}", moves_, eachMoveReaction_, reactors_.size()) + extra;
  return fmt::format("mode {} step {} clock {:.2f} lockers {} tasks {} flights {}", static_cast<int>(mode_), phase_,
                     modeClock_, gravityLockers_, tasks_.size(), flights_.size()) +
         extra;
}

// Mode NA makes StepMode idle, so the result is raised once. The time scale goes back to 1 because
// the auto play bonus leaves it at 10, and the event comes last, when won_ and finished_ are
// already set.
void Board::Finish(bool isWin) {
  isPlaying_ = false;
  won_ = isWin;
  finished_ = true;
  timeScale_ = 1;
  mode_ = PlayingMode::NA;
  Raise({.type = isWin ? BoardEvent::Type::LevelComplete : BoardEvent::Type::LevelFailed, .value = score_});
}

// ---- Goals

bool Board::IsGoalComplete(const Goal& goal) const {
  switch (goal.kind) {
    case GoalKind::ColorCollection:
      return std::ranges::none_of(goal.colorTarget, [](const auto& entry) { return entry.second > 0; });
    case GoalKind::Collection:
      if (!goal.toDestroyAllTargets) return goal.count <= 0;
      // Such a goal asks the board and not the counter, so pieces that grow back during play have
      // to go too.
      return CountTargets(goal.targetName) == 0;
    case GoalKind::Stars: return score_ >= design_.thirdStarScore;
    case GoalKind::GummyBear:
      // A bear counts as soon as its release starts, without waiting for the animation to mark it
      // gone.
      return std::ranges::none_of(bears_, [](const BigPiece& bear) { return !bear.destroying; });
    case GoalKind::Ingredients: return goal.count <= 0;
    // The only goal here that counts upwards; GoalRemaining turns it round.
    case GoalKind::Flood: return goal.count >= FloodTarget();
    case GoalKind::Timer:
      // Met once every goal that is not a timer is met, and latched then: a timer alone is met at once. Timers leave
      // each other out, or two would ask each other for ever.
      return goal.complete || std::ranges::all_of(goals_, [&](const Goal& other) {
               return other.kind == GoalKind::Timer || IsGoalComplete(other);
             });
  }
  return true;
}

int Board::GoalRemaining(const Goal& goal, ItemColor color) const {
  switch (goal.kind) {
    case GoalKind::ColorCollection:
      for (const auto& [c, wanted] : goal.colorTarget) {
        if (c == color) return std::max(0, wanted);
      }
      return 0;
    case GoalKind::Collection:
      if (!goal.toDestroyAllTargets) return std::max(0, goal.count);
      return CountTargets(goal.targetName);
    case GoalKind::Stars: return 3 - GetStarCount();
    case GoalKind::GummyBear:
      return static_cast<int>(std::ranges::count_if(bears_, [](const BigPiece& bear) { return !bear.destroying; }));
    case GoalKind::Ingredients: return std::max(0, goal.count);
    case GoalKind::Flood: return std::max(0, FloodTarget() - goal.count);
    case GoalKind::Timer: return std::max(0, goal.count);
  }
  return 0;
}

bool Board::IsCompleteTarget() const {
  // With no goals at all this is true, so such a board goes on to the bonus at its first check.
  return std::ranges::all_of(goals_, [this](const Goal& goal) { return IsGoalComplete(goal); });
}

// Gives the shift of the window, not its new position, and follows only the first collection or
// flood goal. For a flood with count 12, index 4 and height 8 it is 12 - 4 - 4 = 4, which puts the
// window at 8 and the line in its middle.
int Board::ChangeDeepIndex() const {
  const auto goal = std::ranges::find_if(
      goals_, [](const Goal& g) { return g.kind == GoalKind::Collection || g.kind == GoalKind::Flood; });
  if (goal == goals_.end()) return 0;
  // The water line stays in the middle of the window.
  if (goal->kind == GoalKind::Flood) return goal->count - deepIndex_ - design_.Height() / 2;
  int best = -1;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (TargetsIn(i, goal->targetName) == 0) continue;
    // One target in the window is enough to stay. Otherwise the one with the largest y is brought
    // to the third row of the window: with best at 7 and the index at 10 the shift is -5, so the
    // window starts at 5.
    if (slots_[i].active) return 0;
    best = std::max(best, slots_[i].position.y);
  }
  return best < 0 ? 0 : best - deepIndex_ - 2;  // none left anywhere: stay
}

// Returns true when the window was set anew, which makes TargetChecking match again. The index is
// held between 0 and deepHeight minus the window's height, so the design must be at least as tall
// as its window. With force the area and the active slots are rebuilt even where the index stays
// the same.
bool Board::DeepIndexUpdate(bool force) {
  if (!design_.deep) return false;
  const int target = std::clamp(deepIndex_ + ChangeDeepIndex(), 0, design_.deepHeight - design_.Height());
  if (target == deepIndex_ && !force) return false;
  deepIndex_ = target;
  activeArea_ = design_.ActiveArea();
  activeArea_.position.y = deepIndex_;
  CalculateActiveSlots();
  Raise({.type = BoardEvent::Type::DeepMoved, .value = deepIndex_});
  return true;
}

// ---- The complete bonus

bool Board::IsBonusComplete() const {
  if (bonusKind_ == BonusKind::Bombs) {
    if (moves_ >= 1) return false;
    return std::ranges::none_of(chips_, [this](const auto& entry) {
      return entry.second.slot >= 0 && slots_[entry.second.slot].active && IsBomb(entry.second.kind);
    });
  }
  return moves_ < 1;
}

void Board::StepBonus(float dt) {
  BonusRun& run = *bonusRun_;
  run.clock += dt;
  // Destroys the run that the reference above points to, so each use is followed by a return.
  // Through Gravity the cycle comes back to Bonus, which makes a fresh run if moves are left.
  const auto done = [this] {
    bonusRun_.reset();
    EnterMode(PlayingMode::Gravity);
  };
  switch (bonusKind_) {
    case BonusKind::Airstrike: {
      if (run.phase == 0) {
        const int n = std::min(moves_, bombsCount);
        for (int i = 0; i < std::ssize(slots_); ++i) {
          if (slots_[i].active) run.slots.push_back(i);
        }
        while (std::ssize(run.slots) > n) run.slots.erase(run.slots.begin() + random_.Range(0, std::ssize(run.slots)));
        // Strikes sweep along the diagonals from the largest x + y down: a slot at (3, 4) goes
        // before one at (2, 2). Equal sums keep their slot order.
        std::ranges::stable_sort(run.slots, [this](int a, int b) {
          return slots_[a].position.x + slots_[a].position.y > slots_[b].position.x + slots_[b].position.y;
        });
        run.phase = 1;
        // The clock starts full, so the first rocket leaves on this very step.
        run.clock = 0.1f;
      }
      if (run.phase == 1) {
        if (run.clock < 0.1f) return;
        run.clock = 0;
        if (run.slots.empty()) {
          // The date moves once for the whole salvo, after the last launch. Phase 2 then only
          // waits for the rockets still in the air.
          ++matchDate_;
          run.phase = 2;
          return;
        }
        const int slot = run.slots.front();
        run.slots.erase(run.slots.begin());
        const Vec2 to = SlotCenter(slots_[slot].position);
        ++run.pending;
        // A flight lasts 1 / 1.6, about 0.63 seconds, and one starts every 0.1, so several are in
        // the air together. That is why the run counts pending flights instead of waiting for
        // each.
        Launch({.kind = Flight::Kind::Airstrike,
                .from = to + Vec2(4, 12) * kSlotOffset,
                .to = to,
                .speed = 1.6f,
                .carried = ChipKind::Rocket,
                .onArrival = [this, slot, to] {
                  // The run may be gone by the time of landing, hence the test. Here the move is
                  // paid on landing, while the bombs kind pays at launch.
                  if (bonusRun_) --bonusRun_->pending;
                  moves_ = std::max(0, moves_ - 1);
                  Explode(to, 3, 100);
                  Raise({.type = BoardEvent::Type::Explosion, .at = to, .value = 1});
                  HitContext context{.reason = HitReason::BombExplosion};
                  int sum = Hit(slot, {});
                  for (const Side side : kAllSides) {
                    const int near = SlotIndex(slots_[slot].position + side);
                    if (IsActiveSlot(near)) sum += Hit(near, context);
                  }
                  ShowScore(to, sum, SlotColor(slot), 2);
                }});
        return;
      }
      if (run.pending <= 0) done();
      return;
    }
    case BonusKind::Bombs: {
      if (run.phase == 0) {
        const int n = std::min(moves_, bombsCount);
        for (int i = 0; i < std::ssize(slots_); ++i) {
          const Chip* chip = ChipIn(i);
          // A plain chip in the open: not one under a block.
          if (slots_[i].active && !slots_[i].HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying)
            run.slots.push_back(i);
        }
        if (run.slots.empty()) {
          moves_ = 0;  // nowhere to put a bomb: the moves are spent, or the bonus would wait for ever
          run.phase = 3;
          return;
        }
        while (std::ssize(run.slots) > n) {
          run.slots.erase(run.slots.begin() + random_.Range(0, std::max(1, static_cast<int>(run.slots.size()) - 1)));
        }
        run.slots = Unsort(run.slots, [&](int below) { return random_.Range(0, below); });
        run.phase = 1;
        run.clock = 0.05f;
      }
      if (run.phase == 1) {
        if (run.clock < 0.05f) return;
        run.clock = 0;
        if (run.slots.empty()) {
          run.phase = 2;
          return;
        }
        const int slot = run.slots.front();
        run.slots.erase(run.slots.begin());
        // Paid at launch, so the move is gone even if the bomb finds no chip to replace when it
        // lands.
        moves_ = std::max(0, moves_ - 1);
        constexpr ChipKind kTypes[] = {ChipKind::SquareBomb, ChipKind::LineBombH, ChipKind::LineBombV};
        const ChipKind bomb = kTypes[random_.Range(0, 3)];
        const Vec2 to = SlotCenter(slots_[slot].position);
        ++run.pending;
        Launch({.kind = Flight::Kind::Delivery,
                .from = SlotCenter({0, design_.FullArea().Up() + 2}),
                .to = to,
                .speed = 2.5f,
                .arc = 1.5f,
                .color = SlotColor(slot),
                .carried = bomb,
                .onArrival = [this, slot, bomb] {
                  if (bonusRun_) --bonusRun_->pending;
                  // The slot is looked up again on arrival, because its chip may have changed or
                  // begun to vanish during the 0.4 seconds of flight.
                  const Chip* chip = ChipIn(slot);
                  if (chip && !chip->destroying) ReplaceChip(slot, bomb, ItemColor::Unknown);
                }});
        return;
      }
      if (run.phase == 2) {
        if (run.pending > 0) return;
        // Raised only when the last bomb has landed, so that the whole delivery belongs to one
        // date before the first one is set off.
        ++matchDate_;
        run.phase = 3;
        run.clock = 0;
        return;
      }
      if (run.clock < 0.2f) return;
      run.clock = 0;
      // Two lists on purpose: a bomb already going off still keeps the run open, but only one that
      // is not may be picked. One is set off every 0.2 seconds until none is left and no lock is
      // held.
      std::vector<int> bombs, ready;
      for (int i = 0; i < std::ssize(slots_); ++i) {
        const Chip* chip = ChipIn(i);
        if (!slots_[i].active || !chip || !IsBomb(chip->kind)) continue;
        bombs.push_back(i);
        if (!chip->destroying) ready.push_back(i);
      }
      if (bombs.empty() && gravityLockers_ == 0) return done();
      if (!ready.empty()) HitAndScore(random_.Pick(ready), {});
      return;
    }
    case BonusKind::AutoPlay: {
      // Step has already fixed the substeps of the current call, so the new speed shows from the
      // next one. Finish sets it back.
      timeScale_ = kAutoPlayTimeScale;
      if (run.phase == 0) {
        // Spends one move per run: choose the swap with the highest potencial, wait for it to end,
        // then let the cycle settle the board and come back. If even a shuffle yields no swap,
        // phase 2 turns the remaining moves into points.
        if (gravityLockers_ > 0) return;
        std::vector<Move> moves = rule_ == RuleKind::Swap ? FindMoves() : std::vector<Move>{};
        if (moves.empty() && rule_ == RuleKind::Swap && Shuffle(false)) moves = FindMoves();
        if (moves.empty()) {
          run.phase = 2;
          run.clock = 0;
          return;
        }
        const Move best =
            *std::ranges::max_element(moves, [](const Move& a, const Move& b) { return a.potencial < b.potencial; });
        moves_ = std::max(0, moves_ - 1);
        SwapByPlayerRoutine(best.from, best.to);
        run.phase = 1;
        return;
      }
      if (run.phase == 1) {
        if (!swap_) done();
        return;
      }
      if (run.clock < 0.1f) return;
      run.clock = 0;
      // One move every 0.1 seconds: 7 left moves give seven calls of AddScorePoint(10), and the
      // tick after them ends the run.
      if (moves_ < 1) return done();
      moves_ -= 1;
      AddScorePoint(10);
      return;
    }
    case BonusKind::None: return done();
  }
}

}  // namespace match3
