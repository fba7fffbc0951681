// Inside the engine only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

// Resumes started routines in the order in which they were started, each at most once a frame.
class RoutineScheduler {
 public:
  enum class Moment { AfterLoads, AfterUpdate, FrameEnd };

  static RoutineScheduler& Get();

  RunningRoutine Start(Component& owner, Routine routine, std::string_view name);
  void Resume(Moment moment);
  // Frees the routines that are over. Only when no game code is on the stack.
  void FreeEnded();

  bool IsRunning(uint64_t id) const;
  bool IsRunning(const Component& owner, std::string_view name) const;
  void Stop(uint64_t id);
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);

  // Runs a routine, or the innermost one nested in it, up to its next wait. False once it has ended.
  static bool Advance(detail::RoutineState& routine, const bool& isStopped);

 private:
  struct Task {
    uint64_t id;
    Handle<Component> owner;
    std::string name;
    Routine routine;
    int startedInFrame;
    int resumedInFrame = -1;
    bool isOver = false;
    bool isInStep = false;
  };

  Task* Find(uint64_t id) const;
  bool IsDue(Task& task, Moment moment, bool joinsOnly);
  void ResumeDue(Moment moment, bool joinsOnly);
  void Step(Task& task);
  void End(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;  // by id
  uint64_t lastId_ = 0;
  int endedCount_ = 0;
};

}  // namespace engine
