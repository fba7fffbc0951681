/*
 * Keeps started routines as tasks and resumes each when its wait is over. Start steps a routine at
 * once; Resume then tests the tasks at a given moment and steps those that are due. Ending a task
 * only marks it, so its frame stays alive while it may still be on the stack, and FreeEnded
 * destroys it later. Ids only rise and tasks are appended, which keeps the list sorted for Find.
 */
#include "engine/scene/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

using detail::RoutineState;
using detail::Wait;

// Sixty frames of 1/60 s must count as a second.
constexpr double kRounding = 1e-6;

bool HasLostItsObject(const RoutineState& routine) { return routine.author.slot && !detail::Resolve(routine.author); }

}  // namespace

RoutineScheduler& RoutineScheduler::Get() {
  static auto* scheduler = new RoutineScheduler;
  return *scheduler;
}

// Steps the innermost routine first. When a nested one has ended, its parent is resumed in the
// same call, and when a resumed routine awaits a new one, the loop starts that at once.
// `isStopped` is a reference because the step itself may stop the task. True means that the
// routine goes on.
bool RoutineScheduler::Advance(RoutineState& routine, const bool& isStopped) {
  do {
    if (HasLostItsObject(routine)) return false;
    if (routine.nested && Advance(*routine.nested, isStopped)) return true;
    if (isStopped || HasLostItsObject(routine)) return false;
    routine.nested = nullptr;
    routine.wait = {};
    routine.yielded.reset();
    routine.frame.resume();
  } while (routine.nested);
  return !routine.frame.done();
}

RunningRoutine RoutineScheduler::Start(Component& owner, Routine routine, std::string_view name) {
  if (routine.IsDone() || owner.life_.isDying || !owner.node) return {};
  if (!owner.node->IsActiveInScene()) {
    Log::Info("No routine starts on the inactive {}", owner.node->Path());
    return {};
  }
  // Counted before the first step, because that step may already end the task.
  ++owner.life_.routineCount;
  Task& task =
      *tasks_.emplace_back(new Task{++lastId_, &owner, std::string(name), std::move(routine), Time::FrameCount()});
  Step(task);
  return RunningRoutine(task.id);
}

void RoutineScheduler::Step(Task& task) {
  bool goesOn = false;
  task.isInStep = true;
  Guarded([&] {
    goesOn = Advance(*task.routine.state_, task.isOver);
    // Throws what the routine left behind, inside Guarded; such a routine is done, so it ends
    // below.
    task.routine.await_resume();
  });
  task.isInStep = false;
  if (!goesOn) End(task);
}

void RoutineScheduler::End(Task& task) {
  if (std::exchange(task.isOver, true)) return;
  ++endedCount_;
  if (task.owner) --task.owner->life_.routineCount;
}

bool RoutineScheduler::IsDue(Task& task, Moment moment, bool joinsOnly) {
  const int frame = Time::FrameCount();
  if (task.isOver || task.isInStep || task.resumedInFrame == frame) return false;

  const RoutineState* routine = task.routine.state_;
  for (;; routine = routine->nested) {
    // Its condition must not be asked; the step that follows ends it.
    if (HasLostItsObject(*routine)) return moment == Moment::AfterUpdate;
    if (!routine->nested) break;
  }

  const Wait& wait = routine->wait;
  if (joinsOnly && wait.kind != Wait::Join) return false;
  // A task started in frame 10 is due from frame 11 on; Load and Join do not wait for that.
  const bool isNextFrame = moment == Moment::AfterUpdate && frame > task.startedInFrame;
  switch (wait.kind) {
    case Wait::Frame: return isNextFrame;
    case Wait::FrameEnd: return moment == Moment::FrameEnd;
    case Wait::Scaled: return isNextFrame && Time::PreciseNow() + kRounding >= wait.until;
    case Wait::Real: return isNextFrame && Time::PreciseUnscaled() + kRounding >= wait.until;
    case Wait::Condition: return isNextFrame && wait.isOver(wait.context);
    case Wait::Load:
    case Wait::Join: return wait.isOver(wait.context);
  }
  return false;
}

void RoutineScheduler::ResumeDue(Moment moment, bool joinsOnly) {
  // The count is fixed first, so a routine started during the pass waits for a later one.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    bool isDue = false;
    if (!Guarded([&] { isDue = IsDue(task, moment, joinsOnly); })) End(task);
    if (!isDue) continue;
    task.resumedInFrame = Time::FrameCount();
    Step(task);
  }
}

void RoutineScheduler::Resume(Moment moment) {
  // A routine that waits for a younger one goes on in the frame in which that one ends.
  for (bool joinsOnly = false;; joinsOnly = true) {
    // Task 3 joining task 5 is tested before 5 ends, so a further pass picks it up; the passes
    // stop when one ends nothing.
    const int endedBefore = endedCount_;
    ResumeDue(moment, joinsOnly);
    if (endedCount_ == endedBefore) return;
  }
}

void RoutineScheduler::FreeEnded() {
  if (std::exchange(endedCount_, 0) == 0) return;
  // Moved out first: a local's destructor may start or stop routines.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (task->isOver) ended.push_back(std::move(task));
  }
  // The emptied slots go before `ended` is destroyed at the return, so routines started or stopped
  // there meet a list without nulls.
  std::erase(tasks_, nullptr);
}

RoutineScheduler::Task* RoutineScheduler::Find(uint64_t id) const {
  const auto found = std::partition_point(tasks_.begin(), tasks_.end(), [&](auto& task) { return task->id < id; });
  return found != tasks_.end() && (*found)->id == id ? found->get() : nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  const Task* task = Find(id);
  return task && !task->isOver;
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](auto& task) { return !task->isOver && task->owner == &owner && task->name == name; });
}

void RoutineScheduler::Stop(uint64_t id) {
  if (Task* task = Find(id)) End(*task);
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (const auto& task : tasks_) {
    if (task->owner == &owner && task->name == name) End(*task);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  // The count lets the loop stop as soon as the owner's last task is over.
  for (size_t i = 0; owner.life_.routineCount > 0 && i < tasks_.size(); ++i) {
    if (tasks_[i]->owner == &owner) End(*tasks_[i]);
  }
}

}  // namespace engine
