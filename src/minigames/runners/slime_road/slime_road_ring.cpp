/*
 * Runs a ring from its pop-in to its break. Init chooses the slime or crystal look, Take scores
 * and pays, and the three breaks end it: BreakRing throws the fragments, each of which then moves
 * itself, while the other two only restart prepared tweens.
 */
#include "minigames/runners/slime_road/slime_road_ring.hpp"

#include "economy/wallet/pay.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"

namespace slime_road {
namespace {

constexpr float kBurstForce = 15;
constexpr float kFragmentMass = 20;  // the force, over this, is the fragment's speed
constexpr float kFragmentDrag = 1.5f;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void SlimeRoad_Fragment::Update() {
  const float dt = Time::Delta();
  node->Translate(velocity * dt);
  node->Rotate(spin * dt);
  // Exponential decay slows the fragment equally at any frame rate. From 0.75 units a second it
  // drifts about 0.75 / 1.5 = 0.5 units in all.
  velocity *= std::exp(-kFragmentDrag * dt);
}

void SlimeRoad_Ring::Init(SlimeRoad_Ring_Type ringType, float revealTime) {
  type = ringType;
  const bool isCrystal = type == SlimeRoad_Ring_Type::Crystal;
  if (to_crystal) to_crystal->SetActive(isCrystal);
  if (to_slime) to_slime->SetActive(!isCrystal);
  if (revealTime != 0 && reveal) {
    // Zero scale is set at once, so the ring stays hidden through the delay. A reveal time of 0
    // skips this and leaves it at full size.
    reveal->node->SetLocalScale(0);
    reveal->delay = revealTime;
    reveal->Restart();
  }
}

void SlimeRoad_Ring::Take() {
  if (takeObjects) takeObjects->SetActive(false);
  const auto controller = SlimeRoad_Controller::Instance;
  if (controller) controller->SetCurrentScore(controller->CurrentScore() + 1);
  if (type == SlimeRoad_Ring_Type::Crystal) {
    if (controller) controller->RingTake(this, false);
    // With the default value of 1 a crystal ring pays 2 crystals, and does so even without a
    // controller; the score needs one.
    curRewardCrystal = 2 * crystalRewardValue;
    economy::PayCrystals(curRewardCrystal);
  } else if (controller) {
    controller->RingTake(this, true);
  }
}

void SlimeRoad_Ring::ChangeMaterial(const MaterialPtr& material) {
  for (const auto& fragment : parts) {
    if (fragment) fragment->SetMaterial(material);
  }
}

void SlimeRoad_Ring::BreakRing(float forceMultiplier) {
  if (std::exchange(isBroken_, true)) return;
  const Vec3 centre = ringCenter->Position() + kUp * 0.2f;
  for (const auto& fragment : parts) {
    if (!fragment) continue;
    const Vec3 away = fragment->node->Position() - centre;
    fragment->node->Add<SlimeRoad_Fragment>([&](SlimeRoad_Fragment& flight) {
      // A multiplier of 1 gives 15 / 20 = 0.75 units a second. A fragment exactly at the centre
      // has no direction to normalise, so it goes up.
      flight.velocity =
          (Length(away) > 0 ? glm::normalize(away) : kUp) * (forceMultiplier * kBurstForce / kFragmentMass);
      flight.spin = Random::InsideUnitSphere() * 360.f;
    });
    fragment->OwnMaterial()->SetColor(kRed);
  }
}

void SlimeRoad_Ring::BreakRing2(float duration) {
  if (!tweenScale_BreakRing2) return;
  tweenScale_BreakRing2->duration = duration;
  tweenScale_BreakRing2->Restart();
}

void SlimeRoad_Ring::BreakRing3() {
  for (const auto& tweens : {tweensPos_breakRing3, tweensScale_breakRing3}) {
    // Each shard's move and shrink must start together, so that it vanishes as it arrives.
    for (const auto& tween : tweens) {
      if (tween) tween->Restart();
    }
  }
}

}  // namespace slime_road
