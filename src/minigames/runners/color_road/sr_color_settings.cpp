/*
 * Colours the road by level and dresses it in the chosen style. SetSettings picks the level's
 * theme and puts the stored style back on, while ChangeRoad swaps the style and keeps the theme.
 * Both write into the generator's own materials, and the tint goes on last because copying a style
 * replaces the colour.
 */
#include "minigames/runners/color_road/sr_color_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/store/store.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"

namespace color_road {

void SR_ColorSettings::SetSettings(int index) {
  const int count = static_cast<int>(colorSettings.size());
  if (count == 0) return;
  if (index < 0 || index >= count) {
    Log::Error("Wrong Color Index");
    index = Random::Range(0, std::max(count - 1, 1));
  }
  currentColorSettings = colorSettings[static_cast<size_t>(index)];
  ApplyCurrentSettings(true);
}

void SR_ColorSettings::ApplyCurrentSettings(bool isChangeRoad) {
  if (isChangeRoad) {
    // A stored style out of range, from an older table, wears the first.
    const int stored = Store::GetInt(kRoadKey, 0);
    ChangeRoad(stored >= 0 && stored < static_cast<int>(roadMaterials.size()) ? stored : 0);
  }
  // A theme without a second colour leaves the materials as the style made them.
  if (currentColorSettings.road.size() < 2) return;
  const Color tint = currentColorSettings.road[1];
  if (const auto generator = SR_RoadGenerator::Instance) {
    for (const MaterialPtr& material : generator->mats) material->SetColor(tint);
  }
  for (const MaterialPtr& material : jumper) {
    if (material) material->SetColor(tint);
  }
}

void SR_ColorSettings::ChangeRoad(int roadNum) {
  if (roadNum < 0 || roadNum >= static_cast<int>(roadMaterials.size())) {
    Log::Error("_roadNum >= roadMaterials.Length");
    return;
  }
  if (const auto generator = SR_RoadGenerator::Instance) {
    // The contents are copied, not the pointers, so whatever already holds these materials shows
    // the new style.
    for (const MaterialPtr& material : generator->mats) {
      *material = *roadMaterials[static_cast<size_t>(roadNum)];
      if (currentColorSettings.road.size() > 1) material->SetColor(currentColorSettings.road[1]);
    }
  }
  Store::SetInt(kRoadKey, roadNum);
  // Must be false: true would call ChangeRoad again, without end.
  ApplyCurrentSettings(false);
}

void SR_ColorSettings::SetCubesColor(runners::SR_RoadGenerator_Colors color) {
  const auto index = static_cast<size_t>(color);
  // A colour beyond the table leaves the cubes as they are.
  if (cubesMaterial && index < cubesColors.size()) cubesMaterial->SetColor(cubesColors[index]);
}

}  // namespace color_road
