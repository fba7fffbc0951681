/*
 * Builds the ring from a preset and drives its life through two tweens. Init sets the number of
 * balls, places the parts and marks some as hit, while throwing stays off until the start tween
 * calls EndStartTween. Lose starts the other tween, and EndLoseTween clears the parts and has the
 * controller begin the level again.
 */
#include "minigames/arcade/slime_hit/level_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/slime_hit/colors_controller.hpp"
#include "minigames/arcade/slime_hit/controller.hpp"
#include "minigames/arcade/slime_hit/part.hpp"

namespace slime_hit {

void SlimeHit_LevelGenerator::Init(int num) {
  currentSettings = table.presets.at(table.PresetIndex(num));
  SlimeHit_Controller::Instance->SetCountAttempts(currentSettings.countAttempts);
  Generate();
  SetCountHittedParts(currentSettings.countHitted);
  slimeMaterial->SetTexture("_BumpMap", normalMaps.at(num % normalMaps.size()));
}

void SlimeHit_LevelGenerator::Generate() {
  localRotations.resize(table.countParts);
  for (int i = 0; i < table.countParts; ++i) {
    // With 12 parts they stand 30 degrees apart, starting on the x axis.
    const Vec3 place{Rotated({distance, 0}, 360.f / table.countParts * i), 0};
    // Turns the part's z towards the centre and its y along the ring's axis.
    if (recalculateRotations) localRotations[i] = LookRotation(-place, kForward);
    const Handle<SlimeHit_Part> part = Instantiate(protoformParts, center);
    part->node->SetLocalPosition(place);
    part->node->SetLocalRotation(localRotations[i]);
    parts.push_back(part);
  }
  startTweenScale->Restart();
  SlimeHit_Controller::Instance->isStart = false;
}

void SlimeHit_LevelGenerator::SetCountHittedParts(int count) {
  // A copy is shuffled, so the list of parts keeps its order around the ring. Its first `count`
  // entries are then distinct; LevelTable::Read keeps the count within the number of parts.
  std::vector<Handle<SlimeHit_Part>> drawn = parts;
  Random::Shuffle(drawn);
  drawn.resize(count);
  for (const auto& part : drawn) {
    part->ChangeState(SlimeHit_Part_State::hited);
    if (SlimeHit_Controller::Instance->IsBoss()) {
      part->ChangeColor(Random::Pick(SlimeHit_ColorsController::Instance->colorsForBoss));
    }
  }
}

void SlimeHit_LevelGenerator::DestroyAllParts(bool isJustDestroy) {
  for (const auto& part : std::exchange(parts, {})) isJustDestroy ? part->node->Destroy() : part->DestroyPart();
}

void SlimeHit_LevelGenerator::Lose() { loseTweenScale->Restart(); }

void SlimeHit_LevelGenerator::EndStartTween() { SlimeHit_Controller::Instance->isStart = true; }

void SlimeHit_LevelGenerator::EndLoseTween() {
  // The old parts must go first, since Generate appends to the list.
  DestroyAllParts(true);
  SlimeHit_Controller::Instance->Init();
}

void SlimeHit_LevelGenerator::GenerateMeshForSlime() {
  const MeshPtr mesh = basicMesh->Clone();
  std::vector<Vec2>& uvs = mesh->EditUvs();
  uvs.clear();
  // The radius is half a unit, so v runs from 0 in the middle to 1 at the rim, matching the rows
  // of the gradient.
  for (const Vec3& position : mesh->Positions()) uvs.push_back({0.5f, 2 * Length(Vec2(position.x, position.z))});
  slimeMeshFilter->mesh = mesh;
}

}  // namespace slime_hit
