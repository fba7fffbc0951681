#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class TweenPosition;
}

namespace hub {
using namespace engine;

class SlimeMeshDeformer;

// One group of controls, with its two places.
struct SlimeShowHideUI_Tween {
  Handle<TweenPosition> tweenPos;
  Vec3 from;  // shown
  Vec3 to;    // hidden

  void Play(bool isHideUI, float speed) const;
};

// Slides the controls out of the way while the slime is touched.
class SlimeShowHideUI : public Component {
 public:
  std::vector<Handle<TweenPosition>> tweenPositions;  // each from its shown place to its hidden one
  float speed = 1;                                    // whole ways a second

  void PlayTween(bool isHideUI);

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<SlimeShowHideUI_Tween> tweens;
  Handle<SlimeMeshDeformer> SMD;
  bool isTouch = false;
};

}  // namespace hub
