/*
 * Turns what the board tells through its queue into the static events that the rest of the
 * match-three screen listens to, and passes the tuning and the store links on to those who ask.
 * The bridge gets one board event at a time and may raise several project events for it, the
 * general one first. The end of a level raises its events and then drops every listener of the
 * attempt, so whatever lives through the next attempt has to add itself again.
 */
#include "minigames/match3/project.hpp"

#include "engine/core/random.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/score_widgets.hpp"
#include "platform/settings.hpp"

namespace match3 {

Board::Options::Tuning Project::BoardTuning() const {
  return {.chip_start_velosity = chip_start_velosity,
          .chip_acceleration = chip_acceleration,
          .chip_max_velocity = chip_max_velocity,
          .explosion_multiplier = explosion_multiplier};
}

std::string Project::storeAppLink() const { return platform::Settings::Get().StorePage(); }

std::string Project::internalAppLink() const { return platform::Settings::Get().StorePage(); }

// From the game's stream of random numbers, so that a recorded run draws the same boards again.
int Project::DrawRandomSeed() { return randomSeed = engine::Random::Range(9, 999); }

// The events without arguments share one type and go in a loop; the others each have their own
// type and are cleared by name. `update` is not among them, for it runs as long as the project
// object does.
void Project::ClearDelegates() {
  for (engine::Event<>* event : {&onStartFillingStack, &onSomeContentDestroyed, &onChipCrush, &onStartWaitingNextMove,
                                 &onLevelCreate, &onLevelStart, &onLevelComplete, &onLevelEnd, &onLevelFailed,
                                 &onMoreMoves, &onLevelClose, &onAllTargetsIsReached, &onScoreChanged,
                                 &onReachedTheStar, &onSuperMatch, &onStackCountChanged, &onSwapSuccess}) {
    event->Clear();
  }
  onReleaseStack.Clear();
  onHitSolution.Clear();
  onSlotContentDestroyed.Clear();
  onSlotContentPrepareToDestroy.Clear();
  onPlayingModeChanged.Clear();
}

// These events are static and outlive the object, so their listeners would stay behind it if they
// were not dropped here.
void Project::OnDestroy() {
  update.Clear();
  ItemCounter::refresh.Clear();
  ScoreBar::onStarGet.Clear();
}

void ProjectEventBridge::Raise(const BoardEvent& event, const Board& board) {
  using enum BoardEvent::Type;
  switch (event.type) {
    case ModeChanged: {
      const auto mode = static_cast<PlayingMode>(event.value);
      Project::onPlayingModeChanged(mode);
      if (mode == PlayingMode::Wait) Project::onStartWaitingNextMove();
      break;
    }
    case ChipDestroying:
      // Remembered before the events go out, so that the removal told later is known as the end of
      // a destruction.
      destroying_.insert(event.chip);
      Project::onChipCrush();
      Project::onSlotContentPrepareToDestroy(event.chip);
      break;
    case ChipRemoved:
      // Erasing both asks and forgets: chip 12 told as destroying and then as removed raises the
      // two events below once, while chip 12 removed with no such notice raises neither.
      if (destroying_.erase(event.chip) == 0) break;  // carried off, replaced or drowned: not destroyed
      Project::onSlotContentDestroyed(event.chip);
      Project::onSomeContentDestroyed();
      break;
    case StarReached: Project::onReachedTheStar(); break;
    case TargetIsReached: Project::onAllTargetsIsReached(); break;
    case ChainChanged: Project::onStackCountChanged(); break;
    case Feedback:
      if (board.Rule() == RuleKind::Chain && event.name.starts_with("LongLine")) Project::onSuperMatch();
      break;
    case NoMoreMoves: Project::onMoreMoves(); break;
    case ScoreChanged: Project::onScoreChanged(); break;
    case SwapSuccess: Project::onSwapSuccess(); break;
    case HitSolution: Project::onHitSolution(event.slots); break;
    case ChainStarted: Project::onStartFillingStack(); break;
    case ChainReleased: Project::onReleaseStack(event.slots); break;
    case LevelComplete:
    case LevelFailed:
      (event.type == LevelComplete ? Project::onLevelComplete : Project::onLevelFailed)();
      Project::onLevelEnd();
      // Last, since the listeners of the two events above would otherwise be gone before they
      // heard them.
      Project::ClearDelegates();  // the attempt is over
      break;
    default: break;
  }
}

}  // namespace match3
