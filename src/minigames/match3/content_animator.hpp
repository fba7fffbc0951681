// A piece's clips, asked for by name: "Awake", "Press", "Destroying" and the rest. Each clip is a drawn state with a
// clock of its own, which its owner reads to draw the piece; a name the piece has no clip for does nothing. Clips of
// one layer replace each other; a looping clip runs until it is stopped or completed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.hpp"

namespace match3 {

class ContentAnimator {
 public:
  struct Clip {
    std::string name;
    float length = 0;  // seconds; a cycle of a looping clip
    bool loop = false;
    int layer = 0;
    bool operator==(const Clip&) const = default;
  };
  // What `PlayAndWait` hands a routine: over once the clip no longer plays (at once for a name without a clip).
  struct ClipWait : engine::detail::Waiter {
    const ContentAnimator* animator;
    std::string name;
    bool await_ready() const { return !animator->IsPlaying(name); }
    void await_suspend(engine::Routine::Frame routine) {
      const auto isOver = [](void* self) { return static_cast<ClipWait*>(self)->await_ready(); };
      routine.promise().wait = {engine::detail::Wait::Condition, 0, isOver, this};
    }
  };

  explicit ContentAnimator(std::vector<Clip> clips = {}) : clips_(std::move(clips)) {}

  std::string current_clip;      // the name last played, or empty
  bool ignoreTimeScale = false;  // keeps running while the game is paused

  void Play(std::string_view name);
  // `co_await animator.PlayAndWait("Explosion")`.
  ClipWait PlayAndWait(std::string_view name);
  bool IsPlaying() const { return !running_.empty(); }
  bool IsPlaying(std::string_view name) const;
  void Stop(std::string_view name);
  // A looping clip runs on until it is within 0.1 s of a cycle's start, shows that start for a frame, then stops.
  void Complete(std::string_view name);
  // Starts the clip once nothing plays any more.
  void CompleteAndPlay(std::string_view name);
  // How far it has come, 0 to 1 (through its cycle, for a looping one); nothing while it does not play.
  std::optional<float> Progress(std::string_view name) const;
  // One frame: `dt` is the game's time; while that stands still, an animator that ignores the time scale runs on
  // the real time instead.
  void Step(float dt, float unscaledDt = 0);
  const Clip* Find(std::string_view name) const;
  const Clip* operator[](std::string_view name) const { return Find(name); }
  // The names the owner asks for, in the order they were given.
  std::vector<std::string> GetClipNames() const;

 private:
  struct Running {
    const Clip* clip;
    float time = 0;
    enum { Playing, Completing, AtStart } state = Playing;
  };
  static void SettleIfNearStart(Running& running);
  std::vector<Clip> clips_;
  std::vector<Running> running_;
  const Clip* queued_ = nullptr;  // by `CompleteAndPlay`
};

}  // namespace match3
