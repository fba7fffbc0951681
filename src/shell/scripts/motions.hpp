#pragma once

#include "engine/render/resources.hpp"
#include "engine/tween/tweens.hpp"

// Components that keep their node moving, or still.

namespace shell {

using namespace engine;

class Rotator : public Component {
 public:
  float rot = 0.1f;  // degrees a frame about its own y

  void Update() override { node->Rotate({0, rot, 0}); }
};

// Turns its node, and tells a material how it stands in the matrix "_Rotation".
class SetRotation : public Component {
 public:
  float speed = 2;
  Vec3 vectorRotate;  // degrees a frame at speed 1
  MaterialPtr mat;

  void Update() override;
};

class FreezeRotation : public Component {
 public:
  void Update() override { node->SetRotation({}); }
};

class SM_RotationFix : public FreezeRotation {};

// Wobbles like jelly.
class AnimateScale : public Component {
 public:
  float scaleFactor = 1;

  void Update() override;
};

class TweenScaleOnEnable : public Component {
 public:
  Handle<TweenScale> ts;

  void OnEnable() override { ts->Restart(); }
};

// The two halves of a tutorial's tap.
class TweenAnimation : public Component {
 public:
  Handle<TweenPosition> tPosition;
  Handle<TweenScale> tScale;

  void PlayTapForward();
  void PlayTapReverse() { tScale->PlayReverse(); }
};

}  // namespace shell
