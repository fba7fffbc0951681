#pragma once

#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace Zib {

using namespace engine;

// Kills the drops around it if one touches it or it falls into the glass. Set off by another bomb, it only pushes them.
class PP_Bomb : public Component, public ContactListener2D {
 public:
  bool isActive = true;  // until it has gone off
  float gameOverDelay = 4;
  float explosionDelay = 1;
  float explosionPower = 10;
  float explosionRadius = 5;
  float upForce = 1;
  Handle<SpriteRenderer> bombSprite;  // whatever is on its node and below is hidden with it
  Handle<Node> explosionProtoform;
  Handle<Tween> bombScaleTween;
  Handle<Tween> bombColorTween;
  bool gameOver = false;  // its explosion kills
  bool explosionStarted = false;
  Handle<Rigidbody2D> ownRB;
  Handle<Collider2D> ownCollider;

  // Lights the fuse, once. `isDetonate`: by another bomb's blast.
  void Explosion(bool isDetonate);
  // The level template puts it back in its place.
  void ResetBomb();
  void SetBigBoom();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Handle<Collider2D> other) override;
  void OnDisable() override;

 private:
  bool IsArmed() const { return isActive && !explosionStarted; }
  Routine ExecuteExplosion(bool isDetonate);
  Routine GameOver();
  void ShowBlast(Vec3 center);
  void SetInPlay(bool isInPlay);
};

}  // namespace Zib
