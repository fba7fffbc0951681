/*
 * Runs coroutines that components start and the frame loop resumes, and checks when each goes on,
 * stops or fails. Routines append a label and the current frame number to the shared list `marks`,
 * which the fixture empties before each test, and a test compares that list with the expected
 * order. The last test uses no frame loop but steps a routine by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/time.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> marks;
void Mark(std::string_view what) { marks.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

struct Actor : Component {
  // Too long for a string's inline buffer, so reading it after the component was freed touches
  // freed heap memory.
  std::string line = "long enough to live on the heap";

  // Both parameters are values because the coroutine outlives the call; a reference to a temporary
  // would dangle after the first wait.
  template <class Wait>
  Routine MarkAfter(Wait wait, std::string label) {
    co_await wait;
    Mark(label);
  }
  Routine Speak() {
    for (;;) {
      Mark(line.substr(0, 4));
      co_await NextFrame();
    }
  }
  Routine Nest(Routine inner) {
    co_await inner;
    Mark("outer");
  }
  Routine ActThenGoOn(std::function<void()> act) {
    co_await NextFrame();
    act();
    Mark(line.substr(0, 4));
    co_await NextFrame();
    Mark("too late");
  }
};

class Routines : public EngineTest {
 protected:
  Routines() { marks.clear(); }
  static Handle<Actor> NewActor() { return Node::Create("actor")->Add<Actor>(); }
  Handle<Actor> actor = NewActor();
};

// At scale 0.5, half a scaled second takes 60 frames and half a real second takes 30. A condition
// that already holds does not wait at all, hence held@0.
TEST_F(Routines, EachWaitEndsInItsFrameAndEqualsGoInStartOrder) {
  Time::SetScale(0.5f);
  actor->StartRoutine(actor->MarkAfter(EndOfFrame(), "end"));
  actor->StartRoutine(actor->MarkAfter(Seconds(0.5f), "scaled"));
  actor->StartRoutine(actor->MarkAfter(RealSeconds(0.5f), "real"));
  actor->StartRoutine(actor->MarkAfter(Until([] { return Time::FrameCount() >= 30; }), "until"));
  actor->StartRoutine(actor->MarkAfter(Until([] { return true; }), "held"));
  actor->StartRoutine(actor->Nest(actor->MarkAfter(NextFrame(), "next")));
  RunSeconds(2);
  EXPECT_THAT(marks, ElementsAre("held@0", "next@1", "outer@1", "end@1", "real@30", "until@30", "scaled@60"));
}

TEST_F(Routines, FrameWaitsGoOnAtTimeScaleZeroOnceAFrame) {
  Time::SetScale(0);
  actor->SetEnabled(false);
  actor->StartRoutine(actor->MarkAfter(Seconds(0.01f), "never"));
  actor->StartRoutine(actor->Speak());
  RunFrames(2);
  EXPECT_THAT(marks, ElementsAre("long@0", "long@1", "long@2"));
}

Routine AwaitYounger(Handle<Actor> actor) {
  co_await actor->StartRoutine(actor->MarkAfter(Seconds(0.05f), "younger"));
  Mark("older");
}

// The older is started first, so a single pass in start order would reach it before the younger
// ends and resume it a frame late.
TEST_F(Routines, OneThatWaitsForAYoungerOneGoesOnInTheSameFrame) {
  actor->StartRoutine(AwaitYounger(actor));
  RunFrames(5);
  EXPECT_THAT(marks, ElementsAre("younger@3", "older@3"));
}

TEST_F(Routines, EveryWayOfStoppingStopsNestedOnesTooFromOutsideAndFromInside) {
  RunningRoutine running;
  // Captured by reference, so each stop acts on the actor and routine of the current pass.
  const std::function<void()> stops[] = {
      [&] { running.Stop(); },
      [&] { actor->StopRoutine("name"); },
      [&] { actor->StopAllRoutines(); },
      [&] { actor->DestroyImmediate(); },
      [&] { actor->node->DestroyImmediate(); },
      [&] {
        actor->node->SetActive(false);
        actor->node->SetActive(true);
      },
  };
  for (const auto& stop : stops) {
    for (const bool isFromInside : {false, true}) {
      marks.clear();
      actor = NewActor();
      // Stopped from inside, the routine still runs on to its next wait, so the mark after `act()`
      // appears, but neither "too late" nor "outer" may follow.
      running = actor->StartRoutine(actor->Nest(actor->ActThenGoOn(isFromInside ? stop : [] {})), "name");
      RunFrames();
      if (!isFromInside) stop();
      RunFrames(3);
      // Frame numbers grow from pass to pass, so only the start is matched. The pointer difference
      // is the index of the failing stop.
      EXPECT_THAT(marks, ElementsAre(testing::StartsWith("long"))) << &stop - stops;
      EXPECT_FALSE(running.IsRunning());
    }
  }
}

// Destroying the author ends its nested routine, and the waiting one, run by the living actor,
// goes on to mark "outer".
TEST_F(Routines, OneRunByAnotherComponentOutlivesItsAuthorsDeactivationButNotItsDestruction) {
  const auto author = NewActor();
  actor->StartRoutine(actor->Nest(author->Speak()));
  author->node->SetActive(false);
  RunFrames();
  author->node->DestroyImmediate();
  RunFrames(2);
  EXPECT_THAT(marks, ElementsAre("long@0", "long@1", "outer@2"));
}

TEST_F(Routines, AnExceptionEndsThatRoutineAlone) {
  actor->StartRoutine(actor->Nest(actor->ActThenGoOn([] { throw std::runtime_error("oops"); })));
  actor->StartRoutine(actor->MarkAfter(Seconds(0.05f), "other"));
  RunFrames(5);
  EXPECT_THAT(marks, ElementsAre("other@3"));
  EXPECT_EQ(TakeLogged("oops"), 1);
}

// Count(1, 3) yields 1, then awaits Count(2, 3), so a step of the outermost routine has to bring
// out values yielded further in.
Routine Count(int from, int to) {
  co_yield from;
  if (from < to) co_await Count(from + 1, to);
}

TEST_F(Routines, OneSteppedByHandYieldsItsValues) {
  std::vector<int> values;
  Routine counter = Count(1, 3);
  while (counter.Step()) values.push_back(std::any_cast<int>(counter.Current()));
  EXPECT_THAT(values, ElementsAre(1, 2, 3));
  EXPECT_FALSE(counter.Step());
}

}  // namespace
}  // namespace engine
