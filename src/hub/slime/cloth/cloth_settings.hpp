#pragma once

#include <string>
#include <vector>

#include "hub/slime/cloth/cloth.hpp"

namespace Zib {

class AdditionalSettings;

// A shape for the cloth body.
struct MeshSettings {
  std::string name;
  MeshPtr mesh;
  Vec3 tr_position;
  Quat tr_rotation;
  Vec3 tr_scale{1};
  Vec3 boxColliderCenter, boxColliderSize;
  std::vector<float> cloth_maxDistance;  // 0 for a pinned vertex
  std::vector<float> cloth_collisionSphereDistance;
  std::vector<ClothCoefficient> csc;
  std::vector<bool> isVertexBorder;
};

// A feel for the cloth body.
struct SlimeSetting {
  std::string name;
  float springForce = 0;
  float followFinger = 0;  // the squared distance from rest at which a vertex lets go
  float cloth_Distance = 0;
  bool isActiveTouchMove = true;
  float damping = 5;
  bool isWater = false;  // neighbours share their positions, and repel each other
  float waterFactor = 0;
  bool isWater2 = false;  // neighbours share their velocities
  float waterFactor2 = 0;
  bool is3d = false;
  int meshNumber = 0;
  Handle<AdditionalSettings> additionalSettings;
  float forceOffset = -2;
};

// The cloth body's presets. Applying one rebuilds the body, which then lies still until Grid::ClothActivate_Cor runs.
class SlimeSettings : public Single<SlimeSettings> {
 public:
  static constexpr int kHelixBallPreset = 109;  // stands in for any other while the maker makes a ball
  static constexpr int kLockedMesh = 10;        // a body of this shape keeps its preset

  std::vector<MeshSettings> meshSettings;
  std::vector<SlimeSetting> slimeSettings;
  SlimeSetting currentSettings;
  bool isSceneMenu = false;
  int startSettingsIndex = 0;
  Handle<Cloth> cloth;
  int msi = 0;

  void SetSettings(int num);
  void SetCurrentSettings();
  // Writes the live cloth into meshSettings[msi].
  void SaveClothSettings();

  void Start() override;
};

}  // namespace Zib
