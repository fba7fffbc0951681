#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

// Moves one property of its node between two values; the kinds are in tweens.hpp.
//
// A tween runs exactly while it is enabled, so one that is simply added plays by itself, SetEnabled(false) pauses it,
// and IsEnabled() tells whether it is still running. It ends only in its own update, never inside a call: it shows the
// last value, switches itself off and raises `onFinished`, whose listeners may start it again.
class Tween : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;  // 0 ends on the next update
  float delay = 0;     // waited each time it is set going
  Ease ease = Ease::Linear;
  Curve curve;  // over 0..1; with keys, it replaces `ease`
  Style style = Style::Once;
  bool ignoreTimeScale = true;
  int group = 0;  // tells the tweens of one node apart
  Event<> onFinished;

  // These go on from the present progress.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Shows `from` and faces forward. It neither starts, stops nor ends the tween.
  void ResetToBeginning();
  // The whole way again: from `from`, or back from `to`.
  void Restart();

  // 0 at `from`, 1 at `to`, before easing. Setting it shows that point.
  float Progress() const { return progress_; }
  void SetProgress(float progress);
  bool IsForward() const { return isForward_; }

  void Start() override;
  void Update() override;
  void OnDisable() override { waited_ = 0; }

 protected:
  // `blend` is the eased progress, which may overshoot 0..1.
  virtual void Apply(float blend) = 0;

 private:
  void Show();

  float progress_ = 0;
  float waited_ = 0;
  bool isForward_ = true;
};

template <class T>
class TweenOf : public Tween {
 public:
  using Value = T;
  T from{};
  T to{};

 protected:
  T Blended(float blend) const { return blend == 1 ? to : LerpUnclamped(from, to, blend); }
};

// Adds a tween that waits to be played.
//
//   lid = AddTween<TweenRotation>(node, {0, 0, 0}, {0, 0, 70}, 0.4f, Ease::OutBack);
template <class T>
Handle<T> AddTween(Handle<Node> node, typename T::Value from, typename T::Value to, float duration,
                   Ease ease = Ease::Linear) {
  return node->Add<T>([&](T& tween) {
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.ease = ease;
    tween.SetEnabled(false);
  });
}

// Adds a tween that runs for ever: a pulse, a sway, a spin.
template <class T>
Handle<T> AddEndlessTween(Handle<Node> node, typename T::Value from, typename T::Value to, float duration,
                          Tween::Style style = Tween::Style::PingPong) {
  const Ease ease = style == Tween::Style::PingPong ? Ease::InOutSine : Ease::Linear;
  const Handle<T> tween = AddTween<T>(node, from, to, duration, ease);
  tween->style = style;
  tween->SetEnabled(true);
  return tween;
}

// Restarts its node's tweens of one group each time the node is shown.
class RestartTweensOnEnable : public Component {
 public:
  int group = 0;

  void OnEnable() override;
};

}  // namespace engine
