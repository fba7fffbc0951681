/*
 * Spins a node at a steady rate while a run is under way.
 */
#include "minigames/runners/color_road/sr_effects.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"

namespace color_road {

void SR_RandomRotation::Start() { SR_Controller = color_road::SR_Controller::Instance; }

void SR_RandomRotation::Update() {
  if (!SR_Controller) return;
  const SR_Controller_State state = SR_Controller->state;
  if (state == SR_Controller_State::S0_None || state == SR_Controller_State::S6_End) return;
  // Scaled by frame time: a customAxis y of 90 gives a full turn in four seconds.
  node->Rotate(customAxis * Time::Delta());
}

}  // namespace color_road
