// The board's effects: short-lived objects that show what the board did (a bomb's beams, a blast, a strike's puffs).
// Each is played once and goes as soon as it is complete; the board never waits for one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "minigames/match3/content_animator.hpp"
#include "minigames/match3/core/geometry.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace match3 {

class IEffect : public engine::Component {
 public:
  bool killAfterLifetime = true;

  // Once: launches it, and from then on it goes when it is complete.
  void Play();
  bool IsStarted() const { return isStarted_; }
  virtual bool IsComplete() const = 0;
  // The kill timer.
  void LateUpdate() override;

 protected:
  virtual void Launch() = 0;
  bool isStarted_ = false;
};

// Plays its clip "Effect" and is complete when that has played out.
class AnimationEffect : public IEffect {
 public:
  ContentAnimator animator{{{.name = "Effect", .length = 0.4f}}};

  bool IsComplete() const override { return isStarted_ && isPlayedOut_; }
  void Update() override;

 protected:
  void Launch() override;
  // Ready to be played again from the start.
  void Rewind() {
    isStarted_ = false;
    isPlayedOut_ = false;
  }
  // Shows the clip as it stands, `progress` 0 to 1; called each frame while it plays.
  virtual void Show(float /*progress*/) {}

 private:
  engine::Routine PlayOut();
  bool isPlayedOut_ = false;
};

// A score pop-up: the number swells in where it was scored, rises and fades. Only a display: the score is counted
// by the board. One that has played out rests, hidden, until the next pop-up under its parent takes it again.
class ScoreEffect : public AnimationEffect {
 public:
  static constexpr float kSeconds = 0.9f;

  void LateUpdate() override;

  engine::Handle<engine::Label> label;
  float scale = 1;
  float rise = 0;  // pixels, over its time

  void SetScore(const std::string& text);
  // Nothing shows for a score of 0 or less.
  static engine::Handle<ScoreEffect> ShowScore(engine::Handle<engine::Node> parent, engine::Vec2 at, int score,
                                               std::optional<engine::Color> paint, float scale, float cell);
  // Under `parent` at `at` (pixels), `scale` times its own size; painted, or in its own colours; played.
  static engine::Handle<ScoreEffect> Emit(engine::Handle<engine::Node> parent, engine::Vec2 at, const std::string& text,
                                          std::optional<engine::Color> paint, float scale, float cell);

 protected:
  void Show(float progress) override;

 private:
  engine::Vec3 start_{0};
};

// Starts every particle system on it and below it; complete once the longest of them has had its time.
class ParticleEffect : public IEffect {
 public:
  float deathTime = 0;  // of the game's time

  bool IsComplete() const override;

 protected:
  void Launch() override;
};

// A line bomb's blast: the particles of its lines, and its "Effector", the beam, turned to the first of its sides and
// copied for each further one. It counts as complete only when its particles are done and the effector is still
// there, so the effector must outlive them: it lives as long as the effect does.
class LineExplosionEffect : public ParticleEffect {
 public:
  engine::Handle<IEffect> effector;

  void OnCreate() override;
  bool IsComplete() const override { return ParticleEffect::IsComplete() && effector; }
  void SetSides(const std::vector<Side>& sides);
};

// The beam of a line bomb: a bar in the bomb's colour with a white core, that shoots out to `length` pixels along the
// node's x axis and fades.
class BeamEffect : public AnimationEffect {
 public:
  float length = 0, thickness = 0;

  void OnCreate() override;

 protected:
  void Show(float progress) override;

 private:
  engine::Handle<engine::UISprite> glow_, core_;
};

// Makes a line bomb's blast at `at` (pixels, under `parent`): a beam along each side, as long as its length in
// `lengths` (pixels), `widen` cells wider on either side of the line, in `color`; played.
engine::Handle<LineExplosionEffect> EmitLineExplosion(engine::Handle<engine::Node> parent, engine::Vec2 at,
                                                      const std::vector<Side>& sides, const std::vector<float>& lengths,
                                                      engine::Color color, float cell, int widen);
// A strike's puff of sparks in `color`, made inactive under `parent`: it plays when it is shown, and then goes.
engine::Handle<engine::Node> AddPuff(engine::Handle<engine::Node> parent, std::string name, engine::Color color,
                                     float cell);
// A bomb's blast: a ring that swells out to `radius` pixels, with a burst of drops; played.
engine::Handle<ParticleEffect> EmitExplosion(engine::Handle<engine::Node> parent, engine::Vec2 at, float radius,
                                             engine::Color color);

}  // namespace match3
