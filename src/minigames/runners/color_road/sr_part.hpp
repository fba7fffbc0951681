#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "minigames/runners/color_road/sr_types.hpp"
#include "minigames/runners/road/road_weld.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace color_road {

using namespace engine;

class SR_Ball;
class SR_Ring;

// A piece of road, 0.2 long from its back edge. It judges its rings as the ball enters, and goes once the ball has
// left it behind.
class SR_Part : public Component {
 public:
  SR_Part_Type type = SR_Part_Type::Basic;
  int index = 0;
  int road = 0;
  float partLength = 0.2f;
  float partSpeedProgress = 4;  // of the piece a second
  Handle<MeshRenderer> mr;
  std::vector<Handle<SR_Ring>> rings;
  float distanceTake = 0;  // across the road
  bool isMoveRing = false;
  float speedMoveRing = 0;
  float moveValue = 0;  // -1..1
  float moveMaxValue = 0;
  bool moveDirRight = false;
  bool isNeedDestroy = false;
  std::vector<runners::SR_RoadGenerator_VertexInfo> verticesInfo;
  std::vector<float> offsets_X_For3Colors, offsets_X_For4Colors;

  void SetRings(std::vector<Handle<SR_Ring>> newRings, runners::SR_RoadGenerator_RingsCondition ringsCondition);
  // The ball has come onto the piece: it takes every ring within reach, in lane order.
  void StartPart();
  // The ball has finished the piece. Once only.
  void EndPart();
  void DestroyPart();
  void BreakRing(float /*forceMultiplier*/) {}
  // For the templates: finds the back edge of the mesh.
  void CalculateVertexInfo();
  bool HasEnded() const { return isEnded_; }

  void Update() override;

 private:
  void SlideRing();
  void ShrinkPassedRings();

  bool isEnded_ = false;
};

}  // namespace color_road
