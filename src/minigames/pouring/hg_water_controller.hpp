#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.hpp"
#include "minigames/pouring/hg_colors.hpp"

namespace engine {
class AudioSource;
}

namespace pouring {

class HG_WaterSpawn;

// The water of half glass: a pool of drops that leave the spawn one by one.
class HG_WaterController : public Single<HG_WaterController> {
 public:
  float pourForce = 0;         // acts for one physics step
  float checkFillSqrMagn = 0;  // how near a drop must come to a check point, squared
  Handle<Node> dropPrefrab;    // see MakeDrop
  Handle<Node> dropsParent;    // where the idle drops lie: out of sight, and away from the glasses
  Handle<HG_WaterSpawn> waterSpawn;
  bool isPour = false;
  float timePour = 0.1f;
  float timerPour = 0;
  std::vector<Handle<Node>> drops;
  int maxDrop = 0;  // to pour; at creation, the size of the pool
  int indexDrop = 0;
  std::vector<HG_Colors> colorsPresets;
  std::vector<Color> curColors;
  Handle<AudioSource> soundWater;

  void StartPour();
  // Takes the drops back.
  void ResetWater();
  // 0 changes nothing. No more are poured than the pool holds.
  void SetWaterCountDrops(int count);
  void SetWaterSpawn(Handle<HG_WaterSpawn> spawn) { waterSpawn = spawn; }
  // Whether there is a drop at each of the points.
  bool CheckGlassFill(std::span<const Vec3> points) const;
  // Of the drops and the tube.
  void SetColor(int index);
  void ApplyColors();

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void PourDrop();
  void TakeBack(Node& drop);
};

}  // namespace pouring
