#pragma once

#include "engine/core/math.hpp"
#include "minigames/runners/road/time_scale.hpp"

namespace color_road {

using namespace engine;

class SR_Controller;

// Turns its node about its own axes while the ball rolls: not before the first tap, nor after the run.
class SR_RandomRotation : public Component {
 public:
  Handle<color_road::SR_Controller> SR_Controller;  // taken when it starts
  Vec3 customAxis{0};                               // degrees a second about each axis

  void Start() override;
  void Update() override;
};

// The colour road's slow motion; nothing in the road plays it yet.
class SR_TweenTimeScale : public Single<SR_TweenTimeScale, runners::TimeScaleTween> {};

}  // namespace color_road
