/*
 * Spins a rigid body with a fresh random torque each frame, and zeroes its spin while the
 * controller is in S0_None. Start looks up the body and the controller, and Update does nothing
 * without both.
 */
#include "minigames/runners/slime_road/slime_road_effects.hpp"

#include "engine/core/random.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"

namespace slime_road {

void SlimeRoad_RandomRotation::Start() {
  rb = node->Get<Rigidbody>();
  slimeRoad_Controller = SlimeRoad_Controller::Instance;
}

void SlimeRoad_RandomRotation::Update() {
  if (!rb || !slimeRoad_Controller) return;
  if (slimeRoad_Controller->state == SlimeRoad_Controller_State::S0_None) {
    rb->angularVelocity = Vec3(0);
  } else {
    rb->AddRelativeTorque(Random::InsideUnitSphere() * kTorque);
  }
}

}  // namespace slime_road
