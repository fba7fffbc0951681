/*
 * Declares the head's two movers, one that turns it under the finger and one that returns it, and
 * the interface through which other components can hold the turning back.
 */
#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/physics/mouse_listener.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::BodyShaping {

// Asked on each drag; while Freezing answers true the bone keeps its rotation, though the press
// goes on.
class IFreezerRotation {
 public:
  virtual ~IFreezerRotation() = default;
  virtual bool Freezing() const = 0;
};

// Turns its bone by the angle that the pointer has swept around it.
class RotatorConnectedBone : public Component, public MouseListener {
 public:
  Vec3 rotatingAxis = kForward;
  // OnCreate collects the freezers on these nodes; more can join later through AddFreezerRotation.
  std::vector<Handle<Node>> freezersRotationScenodes;
  Event<> OnStartRotate, OnEndRotate;

  void Init(Vec3 axis) { rotatingAxis = axis; }
  void AddFreezerRotation(Handle<IFreezerRotation> freezer);

  void OnCreate() override;
  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 protected:
  virtual void SaveDataWhenMouseDown();
  virtual void Rotate();

 private:
  std::vector<Handle<IFreezerRotation>> freezerRotations;
  Handle<Camera> mainCamera;
  Quat mouseDownRotation, previousRotation;
  Vec3 mouseDownPosition, startMousePos;
  float waitStopDragSpandedTime = 0;
  bool isPressed = false;
};

// Springs its bone back once it has been let go.
class MoverToStartTransform : public Component, public MouseListener {
 public:
  // Snaps the rotation only; the position still eases back in Update.
  void ResetHeadRotation() { node->SetLocalRotation(startLocalRotation); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override { isTouched = false; }

 private:
  Vec3 startLocalPosition;
  Quat startLocalRotation;
  // True at first, so nothing springs back until the first release.
  bool isTouched = true;
};

}  // namespace VudurizavOzivuz::BodyShaping
