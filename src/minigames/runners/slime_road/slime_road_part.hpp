#pragma once

#include "engine/scene/node.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace engine {
class MeshRenderer;
}

namespace slime_road {

using namespace engine;

class SlimeRoad_Ring;

// A piece of the slime road with at most one ring, which it judges as the ball comes onto it.
class SlimeRoad_Part : public Component {
 public:
  SlimeRoad_Part_Type type = SlimeRoad_Part_Type::Basic;
  int index = 0;
  float partLength = 0.2f;
  float partSpeedProgress = 4;
  Handle<MeshRenderer> mr;
  Handle<SlimeRoad_Ring> ring;
  float distanceTake = 0;     // nearer than this across, the ball passes through the ring
  float maxDistanceLose = 0;  // nearer than this, but not through, it hits the rim
  bool isMoveRing = false;
  float speedMoveRing = 0;
  float moveValue = 0;
  float moveMaxValue = 0;
  bool moveDirRight = false;
  bool isNeedDestroy = false;
  bool isStartJump = false;  // coming onto it starts a hop

  void SetRing(Handle<SlimeRoad_Ring> newRing, SlimeRoad_Ring_Type ringType, float revealTime);
  void StartPart();
  // Once only.
  void EndPart();
  // In the air, a missed ring ends the flight on this piece.
  void CheckIsFly();
  void BreakRing(float forceMultiplier);
  void RingChangeMaterial(const MaterialPtr& material);
  void DestroyPart();

  void Update() override;

 private:
  bool isEnded_ = false;
};

}  // namespace slime_road
