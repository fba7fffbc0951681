#pragma once

#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::BoneMoving {

struct TargetForBonesData {
  std::string targetName;
  Vec3 maxAddingPos;               // a dragged target's extra offset
  float addingPosChangeSpeed = 0;  // per second
  // The target stays above this parabola, in axes about the limb's root that are turned by the angle.
  float parabolaA = 0;
  float angleParabola = 0;
  Vec3 displacementParabola;
};

// The point that one limb reaches for.
class TargetForBones : public Component {
 public:
  std::optional<TargetForBonesData> targetForBonesData;
  Handle<Node> root;
  Vec3 startLocalPos;
  float addingPosPercent = 0;
  bool isMove = false;
  Event<> OnStartDragSound, OnEndDragSound, OnStartMoveBack, OnEndMoveBack;

  void Init(const TargetForBonesData& data, Handle<Node> limbRoot);
  void ResetLocalPosition() { MoveBackByLocalPos(startLocalPos); }
  Vec3 AddingPosition() const;
  void MoveByPos(Vec3 pos) { node->SetPosition(GetPositionInArea(pos + AddingPosition())); }
  // Lifts a point that is under the parabola onto it.
  Vec3 GetPositionInArea(Vec3 newPos) const;
  void MoveBackByLocalPos(Vec3 pos) { node->SetLocalPosition(pos); }

  void StartMove() { isMove = true; }
  void EndMove() { isMove = false; }
  void StartMoveSound() { OnStartDragSound(); }
  void EndMoveSound() { OnEndDragSound(); }
  void StartMoveBack() { OnStartMoveBack(); }
  void EndMoveBack() { OnEndMoveBack(); }

  void OnCreate() override { startLocalPos = node->LocalPosition(); }
  void Update() override;
};

}  // namespace VudurizavOzivuz::BoneMoving
