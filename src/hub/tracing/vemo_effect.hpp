#pragma once

#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"

namespace hub {

using namespace engine;

// Flies from a dot of a traced shape to the coin counter.
class VemoEffect : public Component {
 public:
  Handle<ParticleSystem> ps;
  Handle<TweenPosition> tweenPos;

  void ChangeColor(Color _color) { ps->startColor = _color; }

  // `vecTo` is in world space.
  void SetTweenPosition(Vec3 vecTo) {
    tweenPos->from = node->LocalPosition();
    tweenPos->to = node->Parent()->InverseTransformPoint(vecTo);
    tweenPos->Restart();
  }
};

}  // namespace hub
