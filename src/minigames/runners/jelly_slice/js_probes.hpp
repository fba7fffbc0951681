// The finish target that a scene may place, and two tools that measure the jelly: whether a bubble lies inside it,
// and a sphere shrunk onto it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics3d/physics.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/road/road_target.hpp"

namespace engine {
class Tween;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

using JS_Target_Reward = runners::SR_Target_Reward;

// The runners' swaying board across the road; the jelly's distance from its centre picks the tier. Only a scene that
// places one has it: the road never does. A newer target replaces an older one.
class JS_Target : public Single<JS_Target, runners::RoadTarget> {
 public:
  mutable int lastMoney = 0;  // of the tier hit last, which the level does not pay

  void OnCreate() override;

 protected:
  Handle<Node> FlyingBall() const override;
  Color BallColor() const override;
  std::optional<Color> ThemeColor() const override { return std::nullopt; }
  void Pay(const std::string& text, int money, Color color) const override;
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

// Hands a renderer's material the placement of an inner mass, every frame.
class SetInsideMatrix : public Component {
 public:
  Handle<Renderer> JellyRenderer;
  Mat4 InsideMassMatrix{1};
  Handle<Node> InsideMassTransform;

  void Update() override;
};

}  // namespace jelly_slice
