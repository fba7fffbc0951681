// The road: one part for each platform of a road, laid along a gently drifting path, the next road streamed in as
// the jelly nears the end of this one, and the parts behind it removed.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/jelly_slice/js_config.hpp"

namespace engine {
class RandomSource;
class TweenPosition;
class TweenRotation;
class MeshRenderer;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

class JS_Ball;

enum class JS_Part_Type { Basic, StartJump, JumpToNext, JumpToTarget };

class JS_Ring : public Component {
 public:
  std::vector<Handle<Node>> knifeProtoforms;  // by JS_Knife_Type; absent where a kind has none
  JS_Ring_Type ringType = JS_Ring_Type::Ball;
  JS_Knife_Type knifeType = JS_Knife_Type::None;
  JS_RoadGenerator_Colors color = JS_RoadGenerator_Colors::Red;
  Handle<Node> ringCenter;
  Handle<Node> takeObjects;
  Handle<MeshRenderer> mr;

  void Init();
  void Take();

 private:
  bool isTaken_ = false;
};

class JS_Part : public Component {
 public:
  JS_Part_Type type = JS_Part_Type::Basic;
  int index = 0;
  int road = 0;
  float partLength = 0.2f;
  float partSpeedProgress = 4;
  std::vector<Handle<JS_Ring>> rings;
  float distanceTake = 0.05f;
  bool isMoveRing = false;
  float speedMoveRing = 0;
  float moveValue = 0;
  float moveMaxValue = 0.1f;
  bool isNeedDestroy = false;
  bool isTouchGates = false;
  bool isJumpHere = false;
  bool isJumped = false;
  std::vector<float> offsets_X_For3Colors{kLaneOffsets_[0], kLaneOffsets_[1], kLaneOffsets_[2]};

  void StartPart();
  void EndPart();
  void SetRings(std::vector<Handle<JS_Ring>> newRings);
  void DestroyPart();

  void Update() override;

 private:
  static constexpr float kLaneOffsets_[3] = {-0.1f, 0, 0.1f};
  bool isEnded_ = false;
  bool moveDirRight_ = true;
};

// Turns its node about its own axes while the jelly runs: not before the tap, nor after the run.
class JS_RandomRotation : public Component {
 public:
  Vec3 customAxis{0};  // degrees a second about each axis

  void Update() override;
};

// A path of points laid with the parts, which the chase camera follows.
class JS_CameraMoveController : public Single<JS_CameraMoveController> {
 public:
  std::vector<Vec3> points;

  void AddVector(Vec3 point) { points.push_back(point); }
  void Clear() { points.clear(); }
  // Between the last point behind `position` and the next one, by depth.
  Vec3 GetPosition(Vec3 position) const;
};

class JS_RoadGenerator : public Single<JS_RoadGenerator> {
 public:
  JS_SlimeConfig levelConfig;
  Handle<Node> partProtoform, partJumperProtoform, startProtoform, endProtoform, slimeLineProtoform;
  Handle<Node> ringBallProtoform, ringSelectorProtoform, ringCoinProtoform;
  Handle<Node> takeShieldProtoform, takeSlimeProtoform, takeKeyProtoform;
  Handle<Node> jellyJumper;
  Handle<Node> targetProtoform;  // placed only by SpawnTarget, which the road itself never calls
  Handle<Node> partsParent;
  Vec3 endPosition;
  std::vector<Vec3> roadPathVectors;
  std::vector<Handle<JS_Part>> parts;  // ahead of the jelly, the next first
  std::vector<Handle<JS_Part>> forDelete;
  int countGeneratedParts = 0, countNeedGenerateParts = 0;
  int howManyRoadsWasGenerated = 0;
  Vec3 cameraPositionsOffset{0, 0.26f, -0.5f};
  float generateNextRoadSqrDistance = 10;
  bool isGeneratingNow = false;
  std::vector<Handle<JS_Part>> firstParts;  // the first three of the level's first road
  Vec3 jumpVector{0, 0, 0.6f};
  std::vector<MaterialPtr> mats;  // 0 and 1 the road's surfaces, of parts and of jumpers; 2 its glowing edge
  // The edge and the surface of one part, in its space. Every `edgeChunk`th part draws them for itself and the parts
  // after it in its road as two meshes, so the road costs two draws for so many parts. The jumper at a road's end
  // has a surface of its own.
  MeshPtr edgeMesh, surfaceMesh;
  int edgeChunk = 8;
  std::vector<MaterialPtr> colorsMaterials_settings;  // by JS_RoadGenerator_Colors

  void Init();
  void Generate(Vec3 startPosition, bool isClear);
  void GenerateMesh(Vec3 step);
  // `part`'s copies for part k and those after it up to the chunk's end, seen from part k; with `isJumperToo`, the
  // road's last part among them.
  MeshPtr Chunk(const MeshPtr& part, int k, bool isJumperToo) const;
  void SpawnRings(JS_Part& part, const JS_Platform& platform);
  void CheckNeedGenerateNextRoad();
  void AddPartInDestroyList(Handle<JS_Part> part) { forDelete.push_back(part); }
  void DestroyPart(Handle<JS_Part> part);
  void DestroyAllParts(bool isImmediately);
  // A target across the last part that is built.
  void SpawnTarget();
  MaterialPtr GetMaterialColor(int color) const;
  // `look` in the colour's glow: a ring of a pickup.
  MaterialPtr RingMaterial(const MaterialPtr& look, int color);
  // `look` with the colour's glow a fifth brighter: the ring under a knife.
  MaterialPtr KnifeRingMaterial(const MaterialPtr& look, int color);
  int RoadCount() const { return static_cast<int>(levelConfig.roads.size()); }

 private:
  Routine Stream_Cor();

  Vec3 lastPartStart_;
  std::vector<MaterialPtr> ringMaterials_,
      knifeRingMaterials_;  // of the road built last: the next road begins one jump beyond it
};

}  // namespace jelly_slice
