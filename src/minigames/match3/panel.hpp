// A page's panel, whose show clip (its pop-in) runs on real time. While any panel's clip runs, `uiAnimation` counts
// it; a level asked for meanwhile waits until none runs.
#pragma once

#include "engine/scene/component.hpp"

namespace match3 {

class CPanel : public engine::Component {
 public:
  static inline int uiAnimation = 0;  // panels whose clip runs

  bool IsPlaying() const { return isPlaying_; }

  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }
  // A panel that goes mid-clip lets the count down, or no level would start again.
  void OnDisable() override { SetPlaying(false); }
  void OnDestroy() override { SetPlaying(false); }

 private:
  void Follow();
  void SetPlaying(bool isPlaying);

  bool isPlaying_ = false;
};

}  // namespace match3
