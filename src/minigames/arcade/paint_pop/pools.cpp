/*
 * Keeps bullets and particle effects in pools that are handed out in turn, so that no shot has to
 * create any. InitBullets fills the bullet pool and has to run before GetBullet. A bullet waits
 * inactive under its controller, is fired from wherever the player hangs it, and comes back
 * through DisableBullet, either from EndTween or from a hit on a wall.
 */
#include "minigames/arcade/paint_pop/pools.hpp"

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "shell/vibration/vibration.hpp"

namespace paint_pop {
namespace {

constexpr int kLandingMilliseconds = 25;

}  // namespace

void PaintPop_Bullet::Shoot() {
  const Color paint = mr->SharedMaterial()->GetColor();
  trail->startColor = paint;
  // The same colour with no alpha, so the trail fades out without changing its tint.
  trail->endColor = paint.WithAlpha(0);
  node->SetActive(true);
  tweenPos->Restart();
}

void PaintPop_Bullet::EndTween() {
  DisableBullet();
  shell::Vibration::Vibrate(kLandingMilliseconds, shell::VibrateAmplitude::Short);
}

void PaintPop_Bullet::DisableBullet() { PaintPop_BulletsController::Instance->DisableBullet(*this); }

void PaintPop_BulletsController::InitBullets() {
  for (int i = 0; i < maxBullet; ++i) {
    bullets.push_back(Instantiate(bulletProtoform, node));
    DisableBullet(*bullets.back());
  }
}

Handle<PaintPop_Bullet> PaintPop_BulletsController::GetBullet() {
  // Goes round without looking whether the bullet is free: with more than maxBullet in flight, the
  // oldest is taken back and fired again.
  if (++curBulletIndex >= maxBullet) curBulletIndex = 0;
  return bullets.at(curBulletIndex);
}

void PaintPop_BulletsController::DisableBullet(PaintPop_Bullet& bullet) {
  bullet.node->SetActive(false);
  // Back from the muzzle to the pool, so that a waiting bullet does not travel with the slime.
  bullet.node->SetParent(node, Node::Keep::LocalPose);
  bullet.node->SetLocalPosition({});
}

Handle<ParticleSystem> PaintPop_ParticleList::GetParticle() {
  if (++curParticleIndex >= std::ssize(particles)) curParticleIndex = 0;
  const Handle<ParticleSystem> effect = particles.at(curParticleIndex);
  // The effect may still be playing from its last turn; its old drops are removed before it is
  // used again.
  effect->Clear();
  return effect;
}

}  // namespace paint_pop
