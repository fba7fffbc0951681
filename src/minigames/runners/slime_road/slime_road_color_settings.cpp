/*
 * Paints the run in one theme from a table: the ball, the road and jumper materials, and the level
 * track's icons and bar. SetSettings copies the theme and applies it. ChangeRoad copies a road
 * style over the generator's materials, saves its number, and applies the theme again, because the
 * copy brings its own colours. The two paths call each other, and the flag of ApplyCurrentSettings
 * is what ends the loop.
 */
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/face.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/road/color_index.hpp"
#include "minigames/runners/road/road_hud.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"

namespace slime_road {
namespace {

// An empty table yields 0 as well, which ChangeRoad then refuses with a log line.
int StoredRoad(int count) {
  const int stored = Store::GetInt(SlimeRoad_ColorSettings::kRoadKey, 0);
  return stored >= 0 && stored < count ? stored : 0;
}

}  // namespace

void SlimeRoad_ColorSettings::SetSettings(int index) {
  index = runners::CheckedColorIndex(index, static_cast<int>(colorSettings.size()));
  if (index < 0) return;
  currentColorSettings = colorSettings[static_cast<size_t>(index)];
  ApplyCurrentSettings(true);
}

void SlimeRoad_ColorSettings::ApplyCurrentSettings(bool isChangeRoad) {
  // A stored style out of range, from an older table, wears the first.
  const int style = StoredRoad(static_cast<int>(roadMaterials.size()));
  // Runs first, as it overwrites the materials that are painted below.
  if (isChangeRoad) ChangeRoad(style);
  const SlimeRoad_ColorSettings_ColorSetting& theme = currentColorSettings;
  if (const auto ball = SlimeRoad_Ball::Instance) ball->SetColor(theme.ballColor);
  if (theme.road.size() < 2) return;
  if (const auto generator = SlimeRoad_RoadGenerator::Instance; generator && generator->mats.size() >= 2) {
    // Style 0 gives the two materials different colours, so neighbouring pieces alternate; any
    // other style paints both with road[1].
    generator->mats[0]->SetColor(style != 0 ? theme.road[1] : theme.road[0]);
    generator->mats[1]->SetColor(theme.road[1]);
  }
  if (jumper.size() > 0 && jumper[0]) jumper[0]->SetColor(theme.road[0]);
  if (jumper.size() > 1 && jumper[1]) jumper[1]->SetColor(theme.road[1]);
  const auto controller = SlimeRoad_Controller::Instance;
  if (!controller || !controller->levelTrack) return;
  const minigames::LevelTrack& track = *controller->levelTrack;
  // On white discs, so that they take the theme's colours as they are.
  if (track.spriteCurLevel) {
    track.spriteCurLevel->sprite = look::RoundSprite(look::White);
    track.spriteCurLevel->color = theme.road[1];
  }
  if (track.spriteNextLevel) track.spriteNextLevel->color = theme.ballColor;
  if (track.progressBar) track.progressBar->color = theme.road[1];
  if (controller->progressSlider) runners::SetThumbColor(*controller->progressSlider, theme.ballColor);
}

void SlimeRoad_ColorSettings::ChangeRoad(int roadNum) {
  if (roadNum < 0 || roadNum >= static_cast<int>(roadMaterials.size())) {
    Log::Error("_roadNum >= roadMaterials.Length");
    return;
  }
  if (const auto generator = SlimeRoad_RoadGenerator::Instance) {
    // Assigned through the pointer, so holders of these materials get the new look without being
    // handed new ones.
    for (const MaterialPtr& material : generator->mats) *material = *roadMaterials[static_cast<size_t>(roadNum)];
  }
  // Saved before applying, since ApplyCurrentSettings reads the style back from the store to
  // choose the colours.
  Store::SetInt(kRoadKey, roadNum);
  ApplyCurrentSettings(false);
}

}  // namespace slime_road
