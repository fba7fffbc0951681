/*
 * Takes a ball from the hand to the ring. Shoot hands it over to physics and starts a time limit;
 * a collision with a part passes it to the controller, which either destroys it or sends it away
 * through Rebound. isWasHit lets only the first part that is touched count.
 */
#include "minigames/arcade/slime_hit/bullet.hpp"

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/slime_hit/controller.hpp"
#include "minigames/arcade/slime_hit/part.hpp"

namespace slime_hit {
namespace {

constexpr float kFlightLimit = 5, kReboundLimit = 3;  // seconds
constexpr float kReboundSpin = 400;                   // degrees a second

}  // namespace

void SlimeHit_Bullet::Shoot() {
  startTweenPos->SetEnabled(false);
  rb->isKinematic = false;
  coll->SetEnabled(true);
  trail->emitting = true;
  rb->AddRelativeForce(kForward * startForce);
  After(kFlightLimit, {this, &SlimeHit_Bullet::Expire});
}

void SlimeHit_Bullet::Expire() {
  SlimeHit_Controller::Instance->OnBulletExpired(*this);
  node->Destroy();
}

void SlimeHit_Bullet::Rebound(Vec3 towards) {
  // Set here too, since the controller also rebounds balls that are still in the air when an
  // attempt ends.
  isWasHit = true;
  coll->SetEnabled(false);
  rb->velocity = {};
  rb->angularVelocity = kForward * kReboundSpin;
  rb->useGravity = true;
  rb->AddForce(reboundForce * (towards - node->Position()));
  node->Destroy(kReboundLimit);
}

void SlimeHit_Bullet::ChangeColor(Color newColor) {
  color = newColor;
  mr->OwnMaterial()->SetColor(color);
  trail->startColor = color;
  trail->endColor = color.WithAlpha(0);
}

void SlimeHit_Bullet::OnCollisionEnter(const Collision& collision) {
  // A collider without a body cannot belong to a part, so such a touch leaves the ball in play.
  if (isWasHit || !collision.body) return;
  if (const auto part = collision.body->node->Get<SlimeHit_Part>()) {
    isWasHit = true;
    SlimeHit_Controller::Instance->Hit(*part, *this);
  }
}

}  // namespace slime_hit
