#pragma once

#include <map>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/road/camera_path.hpp"
#include "minigames/runners/road/config_generator.hpp"
#include "minigames/runners/road/rings_conditions.hpp"
#include "minigames/runners/road/road_path.hpp"

namespace color_road {

using namespace engine;
using runners::SlimeConfig;

class SR_Part;
class SR_Ring;
class SR_Target;

// The camera's path, laid with the road.
class SR_CameraMoveController : public Single<SR_CameraMoveController> {
 public:
  runners::CameraPath path;
};

// Builds the level's roads one after another as the ball nears their start: ten pieces at once and the rest one
// every 0.03 s, each welded onto the last, with their rings, the camera path, the cubes beside them and, after the
// last road, the target. Pieces the ball has left are destroyed behind it.
class SR_RoadGenerator : public Single<SR_RoadGenerator> {
 public:
  const SlimeConfig* levelConfig = nullptr;  // set by the controller before each level
  runners::ConfigGenerator configGenerator;
  SlimeConfig generatedConfig;
  Handle<SR_Part> partProtoform, partJumperProtoform;
  Handle<Node> partsParent;
  Handle<SR_Ring> ringBallProtoform, ringSelectorProtoform, ringCoinProtoform;
  Handle<SR_Target> targetProtoform;
  Vec3 endPosition{0};
  float endRotationZ = 0;
  std::vector<Vec3> roadPathVectors;
  std::vector<Handle<SR_Part>> parts;  // built and not yet left, in road order
  std::vector<MaterialPtr> mats;       // two, in turn
  int countGeneratedParts = 0, countNeedGenerateParts = 0;
  int howManyRoadsWasGenerated = 0;
  std::vector<Handle<SR_Part>> forDelete;
  Vec3 cameraPositionsOffset{0};
  float generateNextRoadSqrDistance = 10;
  bool isGeneratingNow = false;
  const runners::RingsConditionTable* ringscondition_settings = nullptr;
  std::vector<MaterialPtr> colorsMaterials_settings;  // one a colour
  runners::RoadPathShape pathShape = runners::RoadPathShape::ColorRoad();
  runners::RoadRoll roll;

  const SlimeConfig& GenerateConfig(int level);
  void Init();
  void Generate(Vec3 startPosition, bool isClear);
  void GenerateMesh(Vec3 vec);
  void SpawnRings(SR_Part& part, const SlimeConfig::Platform& platform);
  void SpawnTarget();
  void CheckNeedGenerateNextRoad();
  void AddPartInDestroyList(Handle<SR_Part> part) { forDelete.push_back(part); }
  void DestroyPart(Handle<SR_Part> part);
  void DestroyAllParts(bool isImmediately);
  const MaterialPtr& GetMaterialColor(runners::SR_RoadGenerator_Colors color) const;
  // `base` in `color`, with the alpha of `base`: one for all the rings of that colour, so that they draw together. The
  // selectors' discs and the coloured rings' films wear these.
  const MaterialPtr& TintedMaterial(runners::SR_RoadGenerator_Colors color, const MaterialPtr& base);
  int RoadCount() const { return levelConfig ? static_cast<int>(levelConfig->roads.size()) : 0; }

 private:
  Routine Streaming_Cor();
  std::map<const Material*, std::vector<MaterialPtr>> tintedMaterials_;  // by base, then by colour
  Handle<SR_Ring> RingProtoform(runners::SR_Ring_Type type) const;
};

}  // namespace color_road
