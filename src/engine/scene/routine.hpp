#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/handle.hpp"

namespace engine {

namespace detail {

// What a suspended routine is waiting for.
struct Wait {
  enum Kind { Frame, FrameEnd, Scaled, Real, Condition, Load, Join } kind = Frame;
  double until = 0;
  bool (*isOver)(void* context) = nullptr;
  void* context = nullptr;
};

struct RoutineState {
  ObjectId author;  // the object whose method this is, if any
  Wait wait;
  std::coroutine_handle<> frame;
  RoutineState* nested = nullptr;
  std::exception_ptr error;
  std::any yielded;
};

// The base of everything that a routine can wait for.
struct Waiter {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

}  // namespace detail

// A sequence that is resumed over frames. Calling the function only makes it; Component::StartRoutine runs it.
//
//   Routine Chest::Open_Cor() {
//     lid->PlayForward();
//     co_await Seconds(0.4f);
//     co_await Pay_Cor();  // nested: starts at once, and is stopped with its parent
//   }
//
// A routine that is a method of an Object ends when that object is destroyed, whoever runs it, so `this` is safe.
// Take arguments by value, and never write one as a capturing lambda: references and captures would dangle.
// g++ 12 mishandles braced lists of strings and by-value captures in a co_await expression: name them first.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::RoutineState {
    promise_type() = default;
    template <class Self, class... Args>
    promise_type(Self& self, Args&...) {
      if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Object*>) author = self.Id();
    }
    Routine get_return_object() {
      frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(this);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // `co_yield value` hands a value to whoever steps the routine by hand; otherwise it waits one frame.
    std::suspend_always yield_value(std::any value) {
      yielded = std::move(value);
      return {};
    }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Runs to the next wait or yield, whether or not the last wait is over. False once it has ended.
  // An exception in the routine comes out of here.
  bool Step();
  bool IsDone() const;
  // What the last step yielded; empty if it stopped at a wait.
  const std::any& Current() const;

  bool await_ready() const { return IsDone(); }
  void await_suspend(Frame parent) { parent.promise().nested = state_; }
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(detail::RoutineState* state) : state_(state) {}

  detail::RoutineState* state_ = nullptr;
};

// Goes on at time scale 0.
struct NextFrame : detail::Waiter {
  void await_suspend(Routine::Frame) const {}
};

// Resumes after the frame is drawn.
struct EndOfFrame : detail::Waiter {
  void await_suspend(Routine::Frame routine) const { routine.promise().wait = {detail::Wait::FrameEnd}; }
};

// Scaled time; at least one frame.
struct Seconds : detail::Waiter {
  explicit Seconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame routine) const;
  float seconds;
};

// Real time; at least one frame.
struct RealSeconds : detail::Waiter {
  explicit RealSeconds(float seconds) : seconds(seconds) {}
  void await_suspend(Routine::Frame routine) const;
  float seconds;
};

// `co_await Until([&] { return isReady; })`: tested once a frame, and no wait at all if it holds already.
template <class Predicate>
struct Until : detail::Waiter {
  explicit Until(Predicate predicate) : holds(std::move(predicate)) {}
  bool await_ready() { return static_cast<bool>(holds()); }
  void await_suspend(Routine::Frame routine) {
    const auto isOver = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
    routine.promise().wait = {detail::Wait::Condition, 0, isOver, this};
  }
  Predicate holds;
};

// Refers to a started routine. Awaiting it waits until that routine has ended or been stopped.
class RunningRoutine {
 public:
  RunningRoutine() = default;

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame routine);
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  explicit RunningRoutine(uint64_t id) : id_(id) {}

  uint64_t id_ = 0;
};

}  // namespace engine
