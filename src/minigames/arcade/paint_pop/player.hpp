#pragma once

#include <vector>

#include "engine/physics3d/collider.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace paint_pop {

// Marks the slime's body.
class PP_Slime : public Component {};

// The slime that fires itself away as paint.
class PaintPop_Player : public Component {
 public:
  // Of the slime's mesh.
  enum BlendShape { kWobbleA, kWobbleB, kSquash, kBlendShapeCount };

  Handle<Node> slime;
  int curSlimeMaterialIndex = 0;  // the skin
  std::vector<MaterialPtr> slimeMaterials;
  std::vector<Handle<Node>> models;
  float decreaseScaleDelta = 0;
  Handle<TweenScale> tweenScaleSlime;
  Handle<Node> bulletPoint;
  Handle<TweenPosition> tweenPos;
  uint32_t raycastLayerMask = 0;
  float raycastDelay = 0;
  bool isDebugVectors = false;
  std::vector<Vec3> raycastVectorsLose, raycastVectorsNear;
  Handle<MeshRenderer> slimeSMR;
  float blendShape2_min = 10;
  float blendShape2_max = 30;
  Handle<minigames::SlimeFace> face;
  Handle<ParticleSystem> wallSplash;

  void Init();
  void Reset();
  void Shoot();
  void DecreaseScale();
  void MoveToNextDisk();

  // A skin that there is none of is skin 0.
  void SetSlimeMaterial(int num, bool isReInitColorController);
  void SetSlimeMaterial(MaterialPtr material);
  void ResetSlimeMaterial();

  // From the muzzle, against the walls.
  RaycastHit Raycast(Vec3 direction) const;
  void DebugRay(Vec3 direction, Color color) const;

  void OnCreate() override { resetPosition = node->LocalPosition(); }
  void Update() override { UpdateBlendShapes(); }

 private:
  Routine RaycastCheck_Cor(Mode mode, Handle<PaintPop_Bullet> bullet);
  Routine Rainbow_Cor(Mode mode);
  Routine BlandShapes_Shoot_Cor();
  void UpdateBlendShapes();
  void SplashOnWall(PaintPop_Bullet& bullet, Vec3 point);

  Vec3 resetPosition;
  float random0 = 0, random1 = 0;
};

}  // namespace paint_pop
