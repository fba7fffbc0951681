// A piece's clips, asked for by name: "Awake", "Press", "Destroying" and the rest. Each clip is a drawn state with a
// clock of its own, which its owner reads to draw the piece; a name the piece has no clip for does nothing. Clips of
// one layer replace each other; a looping clip runs until it is stopped or completed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.hpp"

namespace match3 {

class ContentAnimator {
 public:
  // A call that the clip makes as its time passes `time` (each cycle, for a looping one): a method of the receiver
  // by name, with its one text argument.
  struct Event {
    float time = 0;
    std::string function, argument;
    bool operator==(const Event&) const = default;
  };
  struct Clip {
    std::string name;
    float length = 0;  // seconds; a cycle of a looping clip
    bool loop = false;
    int layer = 0;
    std::vector<Event> events;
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
  // Where the clips' events go, once the step that passed them is over; with none they are dropped.
  std::function<void(const Event&)> onEvent;

  void Play(std::string_view name);
  // Plays it, fading it in over `seconds` while what it replaces on its layer fades out.
  void CrossFade(std::string_view name, float seconds);
  // How much of the pose a playing clip makes, 0 to 1: 1 but while a cross-fade brings it in or takes it out; 0 for
  // one that does not play.
  float Weight(std::string_view name) const;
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
    float fadeIn = 0, fadeOut = 0;  // seconds of a cross-fade that brings it in, or takes it out
    float faded = 0;                // seconds of its fade gone by
  };
  void Start(const Clip& clip, float fade);
  static void PassEvents(const Running& running, float from, float to, std::vector<Event>& passed);
  static void SettleIfNearStart(Running& running);
  std::vector<Clip> clips_;
  std::vector<Running> running_;
  const Clip* queued_ = nullptr;  // by `CompleteAndPlay`
};

}  // namespace match3
