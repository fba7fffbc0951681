#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/slime_hit/fwd.hpp"
#include "minigames/arcade/slime_hit/level_table.hpp"

namespace slime_hit {

// Builds the ring for each attempt, and takes it down again.
class SlimeHit_LevelGenerator : public Single<SlimeHit_LevelGenerator> {
 public:
  LevelTable table;
  SlimeHit_ColorsController_LevelGenerator currentSettings;
  std::vector<Handle<SlimeHit_Part>> parts;
  Handle<Node> center;
  float distance = 0;
  Handle<SlimeHit_Part> protoformParts;
  MaterialPtr materialHitted;
  Handle<TweenScale> startTweenScale, loseTweenScale;
  std::vector<Quat> localRotations;
  bool recalculateRotations = true;

  // The slime in the middle.
  MeshPtr basicMesh;  // stands along y, half a unit in radius
  Handle<MeshRenderer> slimeMeshFilter;
  MaterialPtr slimeMaterial;
  std::vector<TexturePtr> normalMaps;

  // `num` counts from 0.
  void Init(int num);
  void Generate();
  void SetCountHittedParts(int count);
  // At once, or else they fall.
  void DestroyAllParts(bool isJustDestroy);
  // The ring shrinks away, and the level starts again.
  void Lose();
  void EndStartTween();
  void EndLoseTween();
  // Maps the slime's texture by the distance from its middle.
  void GenerateMeshForSlime();
};

}  // namespace slime_hit
