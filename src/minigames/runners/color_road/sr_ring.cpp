#include "minigames/runners/color_road/sr_ring.hpp"

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"

namespace color_road {

void SR_Ring::Init() {
  const auto generator = SR_RoadGenerator::Instance;
  if (!generator || !mr || ringType == SR_Ring_Type::Coin) return;
  const MaterialPtr& material = generator->GetMaterialColor(color);
  if (ringType == SR_Ring_Type::Selector) {
    mr->SetMaterial(generator->TintedMaterial(color, mr->SharedMaterial(1)), 1);
    return;
  }
  mr->SetMaterial(material);
  // The film across a coloured ring is of its colour, and goes when the ball passes it in that colour.
  const auto film = takeObjects ? takeObjects->GetInChildren<MeshRenderer>(Inactive::Include) : Handle<MeshRenderer>();
  if (film) film->SetMaterial(generator->TintedMaterial(color, film->SharedMaterial()));
}

void SR_Ring::Take() {
  if (const auto controller = SR_Controller::Instance) controller->RingTake(this, ringType != SR_Ring_Type::Selector);
}

}  // namespace color_road
