/*
 * Takes a bomb from the touch that lights it through the blast to the reset. The contact handlers
 * set gameOver and call Explosion, which starts the routine once. After the fuse, the routine
 * pushes the drops that it caught, kills them if gameOver is set, lights other bombs and parks
 * this one. Nothing is destroyed, so ResetBomb can bring it back when the level is reset.
 */
#include "minigames/arcade/pull_pin/pp_bomb.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drop.hpp"
#include "minigames/arcade/pull_pin/pp_sound_controller.hpp"
#include "minigames/arcade/pull_pin/pp_tags.hpp"
#include "minigames/pouring/stage_order.hpp"
#include "shell/bases/library.hpp"

namespace Zib {
namespace {

constexpr Vec3 kParking{0, 50, 0};
constexpr float kEffectSeconds = 5;
constexpr float kSecondsPerDrop = 0.01f;

}  // namespace

void PP_Bomb::OnCreate() {
  if (!ownRB) ownRB = node->Get<Rigidbody2D>();
  if (!ownCollider) ownCollider = node->Get<Collider2D>();
  bombScaleTween->duration = bombColorTween->duration = explosionDelay;
}

void PP_Bomb::OnEnable() { PP_Controller::OnLevelReset.Add(this, &PP_Bomb::ResetBomb); }

void PP_Bomb::OnDisable() { PP_Controller::OnLevelReset.RemoveAll(this); }

void PP_Bomb::Start() { ownRB->bodyType = BodyType2D::Dynamic; }

// Doubles what is there, so it is for one call, after the values are set.
void PP_Bomb::SetBigBoom() {
  explosionPower *= 2;
  explosionRadius *= 2;
}

void PP_Bomb::OnCollisionEnter2D(const Collision2D& collision) {
  // A lit bomb stops here, so a later touch cannot overwrite gameOver.
  if (!IsArmed() || !collision.collider) return;
  gameOver = collision.collider->HasTag(pouring::kDropTag);
  if (gameOver || collision.collider->HasTag(kBombTag)) Explosion(false);
}

void PP_Bomb::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (!other->HasTag(kGatesTag)) return;
  // Set even if the fuse is already burning: a bomb lit by another one still kills if it drops
  // into the glass before it goes off.
  gameOver = true;
  Explosion(false);
}

void PP_Bomb::Explosion(bool isDetonate) {
  if (!IsArmed()) return;
  explosionStarted = true;
  StartRoutine(ExecuteExplosion(isDetonate));
}

Routine PP_Bomb::ExecuteExplosion(bool isDetonate) {
  bombScaleTween->Restart();
  bombColorTween->Restart();
  if (const auto sounds = PP_SoundController::Instance) sounds->PlaySound(sounds->fuseSound);
  co_await Seconds(explosionDelay);

  const Vec3 center = node->Position();
  const auto caught = Physics2D::OverlapCircleAll(center, explosionRadius);
  ShowBlast(center);
  // The blast takes seconds to go round, and a bomb that is gone must neither dam the water nor fall into the glass.
  ownRB->simulated = false;
  // The list is fixed at the moment of the blast, but the waits spread it out, about 1 s for 100
  // drops, and a collider may be gone by its turn.
  for (const Handle<Collider2D>& collider : caught) {
    if (!collider) continue;
    // This bomb's own collider may be among them, and Explosion then returns because it has
    // already started.
    if (collider->HasTag(kBombTag)) collider->node->Get<PP_Bomb>()->Explosion(true);
    const auto drop = collider->node->Get<PP_Drop>();
    if (!drop || drop->isDead) continue;
    shell::Library::AddExplosionForceCustom(drop->rb, explosionPower, center, explosionRadius, upForce,
                                            ForceMode::Impulse);
    if (gameOver) drop->SetDead();
    co_await Seconds(kSecondsPerDrop);
  }

  if (!isDetonate && gameOver) {
    if (const auto game = PP_Controller::Instance) {
      game->ResetTimer(true);
    } else {
      StartRoutine(GameOver());
    }
  }
  SetInPlay(false);
  node->SetPosition(kParking);
}

void PP_Bomb::ShowBlast(Vec3 center) {
  if (const auto sounds = PP_SoundController::Instance) sounds->PlayExplosionSound();
  if (const auto game = PP_Controller::Instance) game->ShakeCamera();
  if (explosionProtoform)
    Instantiate(explosionProtoform, center, Euler(0, 0, 0), node->Parent())->Destroy(kEffectSeconds);
  // Hides the picture alone: the bomb itself stays on, as its routine still has the drops to push.
  bombSprite->node->SetActive(false);
}

Routine PP_Bomb::GameOver() {
  co_await Seconds(gameOverDelay);
  if (const auto game = PP_Controller::Instance) game->GameOver(false);
}

void PP_Bomb::SetInPlay(bool isInPlay) {
  isActive = ownRB->simulated = isInPlay;
  ownRB->bodyType = isInPlay ? BodyType2D::Dynamic : BodyType2D::Static;
  ownCollider->SetEnabled(isInPlay);
}

void PP_Bomb::ResetBomb() {
  // Puts out a burning fuse, which would otherwise go off in the new attempt.
  StopAllRoutines();
  gameOver = explosionStarted = false;
  SetInPlay(true);
  bombSprite->node->SetActive(true);
  for (const Handle<Tween>& tween : {bombScaleTween, bombColorTween}) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
}

}  // namespace Zib
