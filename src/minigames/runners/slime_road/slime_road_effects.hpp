#pragma once

#include "minigames/runners/road/time_scale.hpp"

namespace engine {
class Rigidbody;
}

namespace slime_road {

using namespace engine;

class SlimeRoad_Controller;

// Tumbles its body by a random push each frame while the ball is on its way; before the first tap it is held still.
class SlimeRoad_RandomRotation : public Component {
 public:
  static constexpr float kTorque = 5;

  Handle<Rigidbody> rb;
  Handle<SlimeRoad_Controller> slimeRoad_Controller;

  void Start() override;
  void Update() override;
};

// The slow motion of a crystal ring.
class SlimeRoad_TweenTimeScale : public Single<SlimeRoad_TweenTimeScale, runners::TimeScaleTween> {};

}  // namespace slime_road
