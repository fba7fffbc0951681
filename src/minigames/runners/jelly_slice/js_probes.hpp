// The finish target that a scene may place, and two tools that measure the jelly: whether a bubble lies inside it,
// and a sphere shrunk onto it.
#pragma once

#include <string>
#include <vector>

#include "engine/physics3d/physics.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/road/rewards.hpp"

namespace engine {
class Tween;
class MeshRenderer;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

using JS_Target_Reward = runners::SR_Target_Reward;

// A swaying board across the road; the jelly's distance from its centre picks the tier. Only a scene that places
// one has it: the road never does.
class JS_Target : public Single<JS_Target>, public ContactListener {
 public:
  Handle<Node> centerPoint;
  Handle<Tween> tweenPos;  // the sway
  MaterialPtr colorMaterial;
  std::vector<JS_Target_Reward> rewardInfos;
  float tempFloat = 0;
  int lastResult = -1;

  // The tier for a hit `distance` thousandths from the centre: the first it is within, else the last.
  int CalculateResult(float distance) const { return runners::TierOf(rewardInfos, distance); }
  // The jelly has reached the board `x` across.
  void Hit(float x);

  void OnCreate() override;
  void Start() override;
  void OnTriggerEnter(Handle<Collider> other) override;

 private:
  Routine Start_Cor();
};

// On a bubble: casts a ray from outside the jelly at it along each axis. Unless all six meet the jelly, and none of
// them passes out of it and in again on the way (a hollow of a concave piece), the bubble is outside and goes.
class TestRaycast : public Component {
 public:
  Handle<MeshCollider> meshCollider;  // the jelly's, on the parent
  bool In = false;
  bool concaveHull = false;
  float distance = 100;

  void CheckRays();
  Routine CheckRaysDelayed();
  // Whether the way from the bubble back out along `ray` leaves the jelly and enters it again before `hit`.
  bool ConcaveHull(Ray ray, const RaycastHit& hit);
  // Whether any collider lies within a thousandth of the bubble.
  bool CheckSphere() const;

  void Start() override;

 private:
  std::vector<Vec3> directions_;
};

// Shrinks a sphere onto `target`: each vertex moves in along its normal to the first of the target's surface that it
// meets within a unit, or to the centre when there is none.
class ShrinkWrapSphere : public Component {
 public:
  MeshPtr meshOld;  // the sphere, as it was
  Handle<Node> target;
  Handle<MeshRenderer> renderer;  // shows the result
  MeshPtr wrapped;

  void WrapMe();
};

}  // namespace jelly_slice
