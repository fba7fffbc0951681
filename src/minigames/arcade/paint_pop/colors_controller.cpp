/*
 * Decides which paint goes on bullets and on the disk's parts, and tints the scenery by level.
 * Init loads the preset of the slime's skin into the shared materials and may draw a new colouring
 * type. From then on, bullets and parts both go through Paint, which reads the game's mode, the
 * colouring type and the part in front. ColorDrops runs after a surface is painted, since it takes
 * the colour from there.
 */
#include "minigames/arcade/paint_pop/colors_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/player.hpp"
#include "minigames/arcade/paint_pop/pools.hpp"

namespace paint_pop {
namespace {

constexpr int kColoringTypes = 3;
constexpr float kBottomShade = 0.3f;
constexpr int kRainbowDropHues = 6;

}  // namespace

void PaintPop_ColorsController::Init(int level, bool isResetLevel) {
  // The preset comes first, because a gradient drawn below is built from its colours. at(i) throws
  // if a preset has fewer colours than there are basic materials.
  curPreset = colorPresets.at(PaintPop_Controller::Instance->player->curSlimeMaterialIndex);
  for (size_t i = 0; i < basic_Colored.size(); ++i) basic_Colored[i]->SetColor(curPreset.colors.at(i));
  if (isResetLevel) SetRandomTypeColored();
  InitEnvironment(level);
}

void PaintPop_ColorsController::InitEnvironment(int level) {
  // Colours and textures wrap separately: with 5 colours and 3 textures the same pair returns
  // after 15 levels.
  curColorEnvironment = colorsEnvironment.at(level % colorsEnvironment.size());
  backgroundGradient->SetSky(curColorEnvironment, (curColorEnvironment * kBottomShade).WithAlpha(1));
  backgroundGradient->fog.color = curColorEnvironment;
  for (const MaterialPtr& material : environmentMaterials) material->SetColor(curColorEnvironment);
  environmentMaterials.at(0)->SetTexture(environmentTextures.at(level % environmentTextures.size()));
}

void PaintPop_ColorsController::SetRandomTypeColored() {
  typeColored = static_cast<TypeColored>(Random::Range(0, kColoringTypes));
  if (typeColored == TypeColored::Gradient) SetGradient(curPreset.colors);
}

// It ends as it begins, since it is laid around a circle.
void PaintPop_ColorsController::SetGradient(const std::vector<Color>& colors) {
  grad.keys.clear();
  const size_t count = colors.size();
  // One key more than there are colours: four give keys at 0, 0.25, 0.5, 0.75 and 1, the last
  // repeating the first. An empty list would make the modulo divide by zero.
  for (size_t i = 0; i <= count; ++i) grad.keys.push_back({static_cast<float>(i) / count, colors.at(i % count)});
}

void PaintPop_ColorsController::SetRandomRainbowMaterial() { currentRainbowMaterial = Random::Pick(rainbowMaterials); }

void PaintPop_ColorsController::ChangeMaterial_Bullet(PaintPop_Bullet& bullet) {
  // The draw is made for the bullet and kept, so that a part painted after it takes the same
  // material instead of drawing again.
  if (PaintPop_Controller::Instance->mode == Mode::Basic && typeColored == TypeColored::Random) {
    randomMaterialIndex = Random::Range(0, static_cast<int>(basic_Colored.size()));
  }
  Paint(*bullet.mr);
}

void PaintPop_ColorsController::ChangeMaterial_Part(PaintPop_Part& part) const { Paint(*part.mr); }

void PaintPop_ColorsController::Paint(MeshRenderer& renderer) const {
  const auto game = PaintPop_Controller::Instance;
  if (game->mode == Mode::Rainbow) return renderer.SetMaterial(currentRainbowMaterial);
  const int front = game->disk->curPartIndex;
  switch (typeColored) {
    case TypeColored::InOrded: return renderer.SetMaterial(basic_Colored.at(front % basic_Colored.size()));
    case TypeColored::Random: return renderer.SetMaterial(basic_Colored.at(randomMaterialIndex));
    case TypeColored::Gradient:
      renderer.SetMaterial(basic_Colored.at(0));
      // front stays below maxIndex, so the key at 1 is approached but not reached: part 5 of 20 is
      // evaluated at 0.25.
      return renderer.OwnMaterial()->SetColor(grad.Evaluate(static_cast<float>(front) / game->disk->maxIndex));
  }
}

void PaintPop_ColorsController::ColorDrops(ParticleSystem& drops, const MeshRenderer& painted) const {
  drops.startColor = painted.SharedMaterial()->GetColor();
  // Emptied before the test, or an emitter used during a rainbow would keep its hues for plain
  // paint.
  drops.palette.clear();
  if (painted.SharedMaterial() != currentRainbowMaterial) return;
  // Hues run from 0 to 5/6; a step to 1 would give the first hue again.
  for (float i = 0; i < kRainbowDropHues; ++i) drops.palette.push_back(Color::FromHsv(i / kRainbowDropHues, 0.7f, 1));
}

}  // namespace paint_pop
