/*
 * Checks the class-level events of Project through raising, listening and clearing. One helper
 * hands the events to a callable one after another, so the same walk raises them, subscribes to
 * them and tests them for emptiness. The events are static and outlive the test, so the delegates
 * are cleared at the start and again at the end.
 */
#include <gtest/gtest.h>

#include "minigames/match3/project.hpp"

namespace match3 {
namespace {

// Hands every class-level event of the project to `f`.
void EachEvent(auto&& f) {
  f(Project::onReleaseStack), f(Project::onStartFillingStack), f(Project::onSlotContentDestroyed);
  f(Project::onSomeContentDestroyed), f(Project::onSlotContentPrepareToDestroy), f(Project::onChipCrush);
  f(Project::onStartWaitingNextMove), f(Project::onLevelCreate), f(Project::onLevelStart);
  f(Project::onLevelComplete), f(Project::onLevelEnd), f(Project::onLevelFailed), f(Project::onMoreMoves);
  f(Project::onLevelClose), f(Project::onAllTargetsIsReached), f(Project::onScoreChanged);
  f(Project::onReachedTheStar), f(Project::onSuperMatch), f(Project::onStackCountChanged);
  f(Project::onSwapSuccess), f(Project::onHitSolution), f(Project::onPlayingModeChanged);
}
// Must equal the number of f calls in EachEvent: the listeners below are counted against it.
constexpr int kEventCount = 22;

// Passes a value-initialized object for each parameter, so an event's argument types must be
// default-constructible once references are stripped.
template <class... Args>
void RaiseEmpty(const engine::Event<Args...>& event) {
  event.Raise(std::decay_t<Args>{}...);
}

TEST(Project, EventsCanBeRaisedWithNoListenersAndStayAfterTheyAreCleared) {
  Project::ClearDelegates();
  EachEvent([](auto& event) { RaiseEmpty(event); });  // nobody listens yet: nothing happens, nothing fails

  int heard = 0;
  const auto listen = [&]<class... Args>(engine::Event<Args...>& event) { event.Add([&heard](Args...) { ++heard; }); };
  EachEvent(listen);
  EachEvent([](auto& event) { RaiseEmpty(event); });
  EXPECT_EQ(heard, kEventCount);

  Project::ClearDelegates();
  EachEvent([](auto& event) { EXPECT_TRUE(event.IsEmpty()); });
  EachEvent([](auto& event) { RaiseEmpty(event); });
  EXPECT_EQ(heard, kEventCount) << "a listener outlived the clearing";

  // The events are still there to listen to.
  EachEvent(listen);
  EachEvent([](auto& event) { RaiseEmpty(event); });
  EXPECT_EQ(heard, 2 * kEventCount);
  Project::ClearDelegates();
}

}  // namespace
}  // namespace match3
