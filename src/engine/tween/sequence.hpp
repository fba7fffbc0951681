#pragma once

#include <memory>

#include "engine/tween/motion.hpp"

namespace engine {

// Motions, pauses and calls on one time line. It starts by itself, after this frame's updates, and runs on scaled time
// until it ends, is killed, or its owner is destroyed. This object only refers to it, and need not be kept.
//
//   Animate(ScaleTo(star, 1, 0.2f, Ease::OutBack));
//   show = Sequence(this).Wait(0.7f).Then(FadeTo(star, 1, 0.3f)).With(ScaleTo(star, 1, 0.3f)).Call({this, &Box::Done});
//   co_await show;
class Sequence {
 public:
  struct Timeline;
  static constexpr int kForever = -1;

  Sequence() = default;  // refers to nothing, and is not playing
  explicit Sequence(Handle<Object> owner);

  // After everything so far.
  Sequence Then(Motion motion) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Callback<> call) const;
  // Together with the latest Then.
  Sequence With(Motion motion) const;
  // At a time from the start.
  Sequence At(float seconds, Motion motion) const;
  // These take over one pass of a sequence that has not begun, which then no longer plays by itself.
  Sequence Then(const Sequence& other) const;
  Sequence With(const Sequence& other) const;

  Sequence Loop(int passes = kForever) const;
  // Every second pass runs backwards.
  Sequence PingPong(int passes = kForever) const;
  Sequence RealTime() const;
  // After the last pass; not when it is killed.
  Sequence OnFinished(Callback<> call) const;

  bool IsPlaying() const;
  float Duration() const;  // of one pass
  // Stops where it is. Harmless twice.
  void Kill() const;
  // Kills the sequences that `target` owns, and drops the motions of others that move it.
  static void KillAll(Handle<Object> target);

  bool await_ready() const { return !IsPlaying(); }
  void await_suspend(Routine::Frame routine);
  void await_resume() const {}

 private:
  Timeline& Edit() const;
  // Marks the end of the time line as where the next step starts, and answers it.
  float Append() const;

  std::shared_ptr<Timeline> timeline_;
};

// A sequence of one motion, owned by what it moves.
Sequence Animate(Motion motion);

}  // namespace engine
