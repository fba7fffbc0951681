#pragma once

#include <map>

#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::BoneMoving {

// On a limb's middle bone, which carries its collider: drags the limb's target, and lets it glide back.
class TargetMover : public Component {
 public:
  Handle<TargetForBones> target;
  Handle<Camera> mainCamera;
  bool dontFreeze = false;  // gliding back

  void Init(Handle<TargetForBones> limbTarget) { target = limbTarget; }
  void OnTouchDown(Vec2 point);
  void OnTouchDrag(Vec2 point);
  void OnTouchUp();
  void StartGoBack();
  void FinishGoBack();

  void OnCreate() override;
  void Update() override;

 protected:
  virtual void SaveDataWhenMouseDown(Vec2 point);

 private:
  void CheckDragSound();

  Vec3 mouseDownTargetPos, startMousePos;
  Vec2 previousTouchPos, touchPos;
  float waitStopDragSpandedTime = 0, waitTimeWithoutDragSpanded = 0;
  bool checkEndSound = false, isTouching = false;
};

// Gives each finger the limb that it came down on.
class TargetMoverSelector : public Component {
 public:
  Handle<Camera> camera;

  void Start() override;
  void Update() override;

 private:
  Handle<TargetMover> MoverUnder(Vec2 point) const;

  std::map<int, Handle<TargetMover>> moversOfTouchesIdenifiers;
};

}  // namespace VudurizavOzivuz::BoneMoving
