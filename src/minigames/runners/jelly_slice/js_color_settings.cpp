/*
 * Copies a stored style of road surface into the generator's shared materials and sets the glow of
 * the road's edge and the jump arrow from the mover's colour. ApplyCurrentSettings and ChangeRoad
 * call each other: a true flag goes through ChangeRoad, which stores the style and comes back with
 * false, and false ends the loop. Without a generator the style is still stored, and only the
 * materials are left as they are.
 */
#include "minigames/runners/jelly_slice/js_color_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/store/store.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/road/color_index.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace jelly_slice {
namespace {

constexpr const char* kEmission = runners::SR_MaterialEmission::kProperty;

// Called after an emission colour is written, so the pulse takes the material up again; a missing
// pulse or material is skipped.
void Reread(const MaterialPtr& material) {
  if (const auto pulse = runners::SR_MaterialEmission::Instance; pulse && material) pulse->ResetMaterial(material);
}

Color MoverColor() { return JS_Ball::Instance ? JS_Ball::Instance->GetColor() : Color{1, 1, 1, 1}; }

}  // namespace

void JS_ColorSettings::Start() {
  // The style chosen on an earlier visit.
  ApplyCurrentSettings(true);
}

void JS_ColorSettings::SetSettings(int index) {
  // A negative result means no usable entry, so the current settings stay.
  index = runners::CheckedColorIndex(index, static_cast<int>(colorSettings.size()));
  if (index < 0) return;
  currentColorSettings = colorSettings[static_cast<size_t>(index)];
  if (!ringColors.empty()) neonColor = Random::Range(0, static_cast<int>(ringColors.size()));
  ApplyCurrentSettings(true);
}

void JS_ColorSettings::ApplyCurrentSettings(bool isChangeRoad) {
  // A stored style beyond the list, from an older table, wears the first.
  if (isChangeRoad) {
    const int stored = Store::GetInt(kRoadKey, 0);
    ChangeRoad(stored >= 0 && stored < static_cast<int>(roadMaterials.size()) ? stored : 0);
  }
  const Color glow = MoverColor();
  if (const auto generator = JS_RoadGenerator::Instance; generator && generator->mats.size() > 2) {
    generator->mats[2]->SetColor(kEmission, glow);
    Reread(generator->mats[2]);
  }
  if (jumperArrow) {
    jumperArrow->SetColor(kEmission, glow);
    Reread(jumperArrow);
  }
}

void JS_ColorSettings::ChangeRoad(int roadNum) {
  // An empty list ends here too: the fallback to style 0 is then out of range, and nothing is
  // stored.
  if (roadNum < 0 || roadNum >= static_cast<int>(roadMaterials.size())) {
    Log::Error("_roadNum >= roadMaterials.Length");
    return;
  }
  // Assigning through the pointers changes the material objects in place, so whatever shares them
  // wears the new style.
  if (const auto generator = JS_RoadGenerator::Instance; generator && generator->mats.size() > 2) {
    *generator->mats[0] = *roadMaterials[static_cast<size_t>(roadNum)];
    *generator->mats[1] = *roadMaterials[static_cast<size_t>(roadNum)];
    if (pinkThing) *generator->mats[2] = *pinkThing;
    if (!ringColors.empty()) {
      // The modulo keeps neonColor inside the list even if the list is shorter than when it was
      // picked.
      generator->mats[2]->SetColor(kEmission, ringColors[static_cast<size_t>(neonColor) % ringColors.size()]);
    }
    Reread(generator->mats[2]);
  }
  Store::SetInt(kRoadKey, roadNum);
  ApplyCurrentSettings(false);
}

void JS_ColorSettings::SetCubesColor(int color) {
  if (cubesMaterial && color >= 0 && color < static_cast<int>(cubesColors.size())) {
    cubesMaterial->SetColor(kEmission, cubesColors[static_cast<size_t>(color)]);
  }
}

}  // namespace jelly_slice
