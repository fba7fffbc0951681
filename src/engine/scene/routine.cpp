/*
 * Steps and ends a coroutine through the one Routine that owns its frame. The await_suspend
 * methods only note in the promise what is waited for; RoutineScheduler reads that note and
 * decides when to resume.
 */
#include "engine/scene/routine.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame ends up in `taken` and is destroyed on return; assigning a routine to itself
  // leaves it as it was.
  Routine taken(std::move(other));
  std::swap(state_, taken.state_);
  return *this;
}

Routine::~Routine() {
  if (state_) state_->frame.destroy();
}

bool Routine::Step() {
  if (IsDone()) return false;
  if (RoutineScheduler::Advance(*state_, false)) return true;
  // Moving the frame out leaves this routine done, and frees the frame even when await_resume
  // throws the routine's error.
  const Routine ended(std::move(*this));
  ended.await_resume();
  return false;
}

bool Routine::IsDone() const { return !state_ || state_->frame.done(); }

const std::any& Routine::Current() const {
  static const std::any nothing;
  const detail::RoutineState* innermost = state_;
  while (innermost && innermost->nested) innermost = innermost->nested;
  return innermost ? innermost->yielded : nothing;
}

void Routine::await_resume() const {
  if (state_ && state_->error) std::rethrow_exception(state_->error);
}

void Seconds::await_suspend(Routine::Frame routine) const {
  // Seconds(0.5f) awaited at time 10 is over from 10.5 on.
  routine.promise().wait = {detail::Wait::Scaled, Time::PreciseNow() + seconds};
}

void RealSeconds::await_suspend(Routine::Frame routine) const {
  routine.promise().wait = {detail::Wait::Real, Time::PreciseUnscaled() + seconds};
}

bool RunningRoutine::IsRunning() const { return RoutineScheduler::Get().IsRunning(id_); }

void RunningRoutine::Stop() const { RoutineScheduler::Get().Stop(id_); }

void RunningRoutine::await_suspend(Routine::Frame routine) {
  // The id itself is the context: this object may be a field of something that is gone before the wait is.
  const auto isOver = [](void* id) { return !RoutineScheduler::Get().IsRunning(reinterpret_cast<uintptr_t>(id)); };
  routine.promise().wait = {detail::Wait::Join, 0, isOver, reinterpret_cast<void*>(static_cast<uintptr_t>(id_))};
}

}  // namespace engine
