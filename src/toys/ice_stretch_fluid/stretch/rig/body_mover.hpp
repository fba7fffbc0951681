#pragma once

#include "toys/ice_stretch_fluid/stretch/rig/head.hpp"

namespace VudurizavOzivuz::BodyMoving {

// On the head: a press that is held still picks the character up, and keeps the head from turning.
class BodyMovingActivator : public Component, public MouseListener, public IFreezerRotation {
 public:
  float waitTime = 0.2f;
  float maxMouseMovingDistanceToActivate = 2;  // pixels
  Event<> OnStartMove, OnEndMove;

  bool Freezing() const override { return activated; }

  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void WaitAnew();

  float spendTime = 0;
  bool countTime = false, activated = false;
  Vec2 startMousePos;
};

// Carries the whole model with the pointer, and leaves it where it is dropped.
class BodyMover : public Component {
 public:
  Handle<BodyMovingActivator> movingActivator;
  Handle<Node> movingBody;
  Vec3 addingPos;  // an extra offset while it is carried
  float addingPosSpeed = 3;
  // How far from its first place, in screen pixels, the body may be carried: it stays where it is dropped, but always
  // in sight and above the controls at the bottom.
  Rect reach{-120, -120, 240, 320};

  void SetMovingActivator(Handle<BodyMovingActivator> activator);
  void StartMove();
  void EndMove();
  void ResetBodyPos() { mouseDownMovingBodyPos = cachedPos; }

  void OnCreate() override { mouseDownMovingBodyPos = cachedPos = movingBody->Position(); }
  void Start() override;
  void Update() override;

 private:
  Vec3 Pointer() const;
  // Within reach.
  Vec3 Framed(Vec3 place) const;
  // Advances each time it is read.
  Vec3 AddingPos();

  Handle<Camera> mainCamera;
  bool canMove = false;
  Vec3 startMousePos, mouseDownMovingBodyPos, cachedPos;
  Vec3 reachLow, reachHigh;  // of reach, in the world
  float addingPosDelta = 0;
};

}  // namespace VudurizavOzivuz::BodyMoving
