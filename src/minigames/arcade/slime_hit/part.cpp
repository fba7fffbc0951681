/*
 * Switches a part between its free and hit looks, and lets it drop off the ring. In Hit the state
 * changes first, because that replaces the material which ChangeColor then tints.
 */
#include "minigames/arcade/slime_hit/part.hpp"

#include "engine/core/random.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/slime_hit/bullet.hpp"

namespace slime_hit {
namespace {

constexpr float kDownwardBias = 3;
constexpr float kTumble = 380;  // degrees a second

}  // namespace

void SlimeHit_Part::Hit(const SlimeHit_Bullet& bullet) {
  ChangeState(SlimeHit_Part_State::hited);
  ChangeColor(bullet.color);
  tweenHit->Restart();
}

void SlimeHit_Part::ChangeState(SlimeHit_Part_State newState) {
  state = newState;
  // A falling part keeps the look it had.
  if (state == SlimeHit_Part_State::destroy) return;
  const bool isHit = state == SlimeHit_Part_State::hited;
  mr->SetMaterial(isHit ? material_hited : material_basic);
  mr->mesh = isHit ? mesh_hited : mesh_basic;
}

void SlimeHit_Part::ChangeColor(Color color) { mr->OwnMaterial()->SetColor(color); }

void SlimeHit_Part::DestroyPart() {
  ChangeState(SlimeHit_Part_State::destroy);
  // Once detached, it is no longer carried along by the ring's turning and scaling.
  node->SetParent({});
  rb->isKinematic = false;
  coll->SetEnabled(false);
  // The random direction has a length of 1 and the bias is 3, so the vertical share lies between
  // -4 and -2: the push is downwards whatever is drawn.
  rb->AddForce(deathForce * (Random::OnUnitSphere() - kUp * kDownwardBias));
  rb->angularVelocity = Random::OnUnitSphere() * kTumble;
  node->Destroy(destroyTimer);
}

}  // namespace slime_hit
