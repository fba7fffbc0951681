#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/road/road_path.hpp"
#include "minigames/runners/road/road_weld.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace slime_road {

using namespace engine;

class SlimeRoad_Part;
class SlimeRoad_Ring;
class SlimeRoad_Target;

// Which pieces of an ordinary road of `count` carry a ring: from the seventh on, on even pieces, a quarter of them,
// never two even pieces in a row, and never the last.
std::vector<bool> PlanRoadRings(int count, RandomSource& random);

// Builds each road at once: ordinary roads of 50 hopping pieces, flying roads of 11 in the air. The road that starts
// once the level's rings are passed ends in the target.
class SlimeRoad_RoadGenerator : public Single<SlimeRoad_RoadGenerator> {
 public:
  static constexpr int kBasicParts = 50, kFlyParts = 11;

  SlimeRoad_RoadGenerator_Type type = SlimeRoad_RoadGenerator_Type::BasicParts;
  Handle<SlimeRoad_Part> partProtoform, flyPartProtoform, partJumperProtoform;
  Handle<Node> partsParent;
  std::vector<runners::SR_RoadGenerator_VertexInfo> verticesInfo;  // of the ordinary piece's back edge
  Handle<SlimeRoad_Ring> ringProtoform;
  float ringRevealDelta = 0.25f;
  float curRingReveal = 0;
  Handle<SlimeRoad_Target> targetProtoform;
  Vec3 endPosition{0};
  float endRotationZ = 0;
  std::vector<Vec3> roadPathVectors;
  std::vector<Handle<SlimeRoad_Part>> parts;
  std::vector<MaterialPtr> mats;
  int countGeneratedParts = 0, countNeedGenerateParts = 0;
  int howManyRoadsWasGenerated = 0;
  std::vector<Handle<SlimeRoad_Part>> forDelete;
  int tempIntForCrystal = 0;  // the extra crystal ring stands so many pieces before a flying road's end
  runners::RoadRoll roll;

  void Init();
  void Generate(SlimeRoad_RoadGenerator_Type roadType, Vec3 startPosition);
  void GenerateMesh(Vec3 vec, bool hasRing);
  void GenerateFlyPart();
  void SpawnTarget();
  void AddPartInDestroyList(Handle<SlimeRoad_Part> part) { forDelete.push_back(part); }
  void DestroyPart(Handle<SlimeRoad_Part> part);
  void DestroyAllParts(bool isImmediately);

 private:
  void PlaceRing(SlimeRoad_Part& part, SlimeRoad_Ring_Type ringType);
};

}  // namespace slime_road
