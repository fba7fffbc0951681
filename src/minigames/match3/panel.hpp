// A page's panel: shown and hidden through its animator's clips, which run on real time so that panels move while the
// game's time stands still. A hide clip keeps the panel up until it has played out. While any panel's clip runs (or
// its window pops in), `uiAnimation` counts it; a level or a page asked for meanwhile waits until none runs.
#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

namespace match3 {

class CPanel : public engine::Component {
 public:
  static inline int uiAnimation = 0;  // panels whose clip runs

  bool freez = false;      // page changes leave it as it is; cleared whenever it is enabled
  std::string show, hide;  // clips of its animator; empty for none
  std::string currentClip;
  engine::Handle<engine::Animator> anim;  // the animator on its node, found when it is created

  bool IsPlaying() const { return isPlaying_; }
  // Still up, on its way out.
  bool IsHiding() const { return isClipRunning_ && !hide.empty() && currentClip == hide; }
  // Already in that state, nothing happens. Otherwise its clip plays, or is jumped to its end when immediate.
  void SetVisible(bool visible, bool immediate);
  // Starts the clip, whatever runs.
  void Play(const std::string& clip);
  // Only when no clip runs on it.
  void PlayClip(const std::string& clip);

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  // A panel that goes mid-clip lets the count down, or no level would start again.
  void OnDisable() override;
  void OnDestroy() override { SetPlaying(false); }

 private:
  void Step(float seconds);
  void Finish();
  void Follow();
  void Answer(bool answers);
  void SetPlaying(bool isPlaying);
  // Shows the clip's pose at that time, and leaves the animator still.
  void Pose(const std::string& clip, float time);

  bool isPlaying_ = false;
  bool isClipRunning_ = false;
  float clipTime_ = 0;
};

}  // namespace match3
