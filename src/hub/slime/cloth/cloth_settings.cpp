/*
 * Applies a preset to the cloth body, and stores the live body back into a shape. SetSettings
 * joins the preset with the shape it names, has the grid rebuild the body, then hands the preset
 * to the deformer. The body stays disabled until the caller starts the grid's routine.
 */
#include "hub/slime/cloth/cloth_settings.hpp"

#include "engine/physics3d/collider.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/cloth/grid.hpp"
#include "hub/slime/cloth/mesh_deformer.hpp"
#include "hub/slime/cloth/mesh_deformer_input.hpp"

namespace Zib {

void SlimeSettings::Start() {
  if (isSceneMenu) SetSettings(startSettingsIndex);
}

void SlimeSettings::SetSettings(int num) {
  if (currentSettings.meshNumber == kLockedMesh) return;
  const auto maker = hub::SlimeMaker::Instance;
  const bool isMakingHelixBall = maker && maker->currentMakeMode == hub::MakeMode::M1_HelixBall;
  // While the maker makes a helix ball, the number asked for is ignored.
  const SlimeSetting& preset = slimeSettings.at(isMakingHelixBall ? kHelixBallPreset : num);
  MeshSettings& shape = meshSettings.at(preset.meshNumber);
  shape.csc.clear();
  for (size_t i = 0; i < shape.cloth_maxDistance.size(); ++i) {
    // The shape only says which vertices are pinned: with a cloth_Distance of 0.5, a 1 becomes 0.5
    // and a 0 stays 0.
    shape.csc.push_back(
        {shape.cloth_maxDistance[i] != 0 ? preset.cloth_Distance : 0, shape.cloth_collisionSphereDistance.at(i)});
  }
  MeshDeformerInput::Instance->forceOffset = preset.forceOffset;
  // Copies the limits out of the shape, so they must be filled in by now.
  Grid::Instance->Generate(shape);
  currentSettings = preset;
  SetCurrentSettings();
  if (hub::YoxGame::Instance) hub::YoxGame::Instance->SettingsWasChanged();
}

void SlimeSettings::SetCurrentSettings() { MeshDeformer::Instance->SetSettings(currentSettings); }

void SlimeSettings::SaveClothSettings() {
  MeshSettings& shape = meshSettings.at(msi);
  shape.tr_position = cloth->node->Position();
  shape.tr_rotation = cloth->node->Rotation();
  shape.tr_scale = cloth->node->LocalScale();
  shape.csc = cloth->coefficients;
  shape.cloth_maxDistance.clear();
  shape.cloth_collisionSphereDistance.clear();
  shape.isVertexBorder.clear();
  for (const ClothCoefficient& limits : shape.csc) {
    shape.cloth_maxDistance.push_back(limits.maxDistance);
    shape.cloth_collisionSphereDistance.push_back(limits.collisionSphereDistance);
    shape.isVertexBorder.push_back(limits.maxDistance == 0);
  }
  const Handle<BoxCollider> box = cloth->node->Get<BoxCollider>();
  // By now the transform and the limits are stored; only the box keeps its old values.
  if (!box) return Log::Error("Box Collider Is NULL");
  shape.boxColliderCenter = box->center;
  shape.boxColliderSize = box->size;
}

}  // namespace Zib
