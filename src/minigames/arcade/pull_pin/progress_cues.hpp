// How the player is told what the count of drops means.
#pragma once

#include "engine/scene/node.hpp"

namespace engine {
class AudioSource;
class Tween;
}  // namespace engine

namespace Zib {

using namespace engine;

// On the percentage: keeps it on the glass, and makes it hop and ring a rising scale as it grows. Grey drops chime as
// they are coloured.
class PercentCue : public Component {
 public:
  Handle<Node> anchor;  // in the world
  Handle<Tween> hop;
  Handle<AudioSource> soundFill;
  Handle<AudioSource> soundTint;

  void LateUpdate() override;

 private:
  void Ring(AudioSource& sound, float progress);

  int shownPercent_ = 0;
  int colouredDrops_ = 0;
  float quietUntil_ = 0;
};

// Points at the reset button from when a drop is lost until the next attempt.
class RetryPrompt : public Component {
 public:
  Handle<Node> sign;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show() { sign->SetActive(true); }
  void Hide() { sign->SetActive(false); }
};

}  // namespace Zib
