#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class MeshCollider;
class MeshRenderer;
class Rigidbody;
class TweenRotation;
}  // namespace engine

namespace helix {

using namespace engine;

class HelixBlock;

// A solid slice of a ring.
class HelixPart : public Component {
 public:
  Handle<Rigidbody> rb;           // kinematic until it is thrown
  Vec3 vecForceMin, vecForceMax;  // of the throw, in its own axes
  Handle<HelixBlock> parentBlock;
  bool isDeath = false;
  Handle<MeshRenderer> mr;
  Handle<MeshCollider> mc;
  Handle<TweenRotation> tweenRot;
  float rotateAngle = 0;   // the whole swing
  float destroyAlpha = 1;  // once smashed
  Handle<Node> pointForCrystal;

  // Sets it swinging.
  void ActivateRotation();
  void ChangeColor(Color color);
  void ThrowPart(bool isImmortalDestroy);
  void SecondChanceWasActivated();
};

}  // namespace helix
