/*
 * Keeps a limb's target inside its allowed area and fades its extra drag offset in and out. Init
 * must come before a move, since value() throws while there is no data.
 */
#include "toys/ice_stretch_fluid/stretch/rig/target_for_bones.hpp"

#include "engine/core/time.hpp"

namespace VudurizavOzivuz::BoneMoving {

void TargetForBones::Init(const TargetForBonesData& data, Handle<Node> limbRoot) {
  ResetLocalPosition();
  root = limbRoot;
  targetForBonesData = data;
}

Vec3 TargetForBones::AddingPosition() const {
  return targetForBonesData.value().maxAddingPos * Clamp01(addingPosPercent);
}

Vec3 TargetForBones::GetPositionInArea(Vec3 newPos) const {
  const TargetForBonesData& data = targetForBonesData.value();
  const Quat turn = AngleAxis(data.angleParabola, kForward);
  const Vec3 point = turn * (newPos - root->Position());
  const Vec3 vertex = turn * data.displacementParabola;
  // In the turned axes, with parabolaA 1 and the vertex at 0, a point at x = 2 must have y of at
  // least 4; a lower one is lifted straight up to 4 and turned back.
  const float lowest = vertex.y + data.parabolaA * (point.x - vertex.x) * (point.x - vertex.x);
  if (point.y >= lowest) return newPos;
  return glm::conjugate(turn) * Vec3(point.x, lowest, point.z) + root->Position();
}

void TargetForBones::Update() {
  if (!targetForBonesData) return;
  const float step = targetForBonesData->addingPosChangeSpeed * Time::Delta();
  addingPosPercent = Clamp01(addingPosPercent + (isMove ? step : -step));
}

}  // namespace VudurizavOzivuz::BoneMoving
