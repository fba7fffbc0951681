/*
 * Passes a component's requests on to the two singletons that do the work: Lifecycle for waking,
 * sleeping and destruction, RoutineScheduler for routines.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {
namespace {

// Both parameters are taken by value, since the suspended coroutine must own them after its caller
// has returned.
Routine CallAfter(float seconds, Callback<> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

// traits_ and life_ keep their defaults, so a copy starts out unattached, not created and in no
// phase list, whatever state the original was in.
Component::Component(const Component& original)
    : Object(original), node(original.node), startOrder(original.startOrder), isEnabled_(original.isEnabled_) {}

void Component::SetEnabled(bool isEnabled) {
  // Without traits it is still being linked, and wakes when it is attached.
  if (std::exchange(isEnabled_, isEnabled) == isEnabled || !traits_ || life_.isDying) return;
  if (isEnabled) {
    Lifecycle::Get().Wake(*this);
  } else {
    Lifecycle::Get().Sleep(*this);
  }
}

void Component::Destroy(float delay) { Lifecycle::Get().DestroyLater(this, delay); }

void Component::DestroyImmediate() { Lifecycle::Get().DestroyNow(*this); }

RunningRoutine Component::StartRoutine(Routine routine, std::string_view name) {
  return RoutineScheduler::Get().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) { RoutineScheduler::Get().Stop(*this, name); }

void Component::StopAllRoutines() { RoutineScheduler::Get().StopAll(*this); }

bool Component::IsRoutineRunning(std::string_view name) const { return RoutineScheduler::Get().IsRunning(*this, name); }

RunningRoutine Component::After(float seconds, Callback<> call) {
  return StartRoutine(CallAfter(seconds, std::move(call)));
}

}  // namespace engine
