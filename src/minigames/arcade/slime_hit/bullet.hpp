#pragma once

#include "engine/physics3d/physics.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/slime_hit/fwd.hpp"

namespace engine {
class TrailRenderer;
}

namespace slime_hit {

// A ball of slime. It is thrown along its node's forward.
class SlimeHit_Bullet : public Component, public ContactListener {
 public:
  Handle<Rigidbody> rb;
  float startForce = 0, reboundForce = 0;
  bool isWasHit = false;
  Handle<TweenPosition> startTweenPos;  // brings it into the hand
  Color color;
  Handle<MeshRenderer> mr;
  Handle<Collider> coll;  // off in the hand, where the ball before it may still be
  Handle<TrailRenderer> trail;

  void Shoot();
  // It falls away towards the point, and touches nothing more.
  void Rebound(Vec3 towards);
  void ChangeColor(Color newColor);

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Expire();
};

}  // namespace slime_hit
