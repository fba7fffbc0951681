#pragma once

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/arcade/slime_hit/fwd.hpp"

namespace slime_hit {

enum class SlimeHit_Part_State { basic, hited, destroy };

// One piece of the ring.
class SlimeHit_Part : public Component {
 public:
  SlimeHit_Part_State state = SlimeHit_Part_State::basic;
  Handle<MeshRenderer> mr;
  MaterialPtr material_basic, material_hited;
  MeshPtr mesh_basic, mesh_hited;  // so that colour is not the only sign
  Handle<TweenScale> tweenHit;
  Handle<Rigidbody> rb;
  Handle<Collider> coll;
  float destroyTimer = 5;
  float deathForce = 100;

  void Hit(const SlimeHit_Bullet& bullet);
  void ChangeState(SlimeHit_Part_State newState);
  void ChangeColor(Color color);
  // It falls off the ring.
  void DestroyPart();
};

}  // namespace slime_hit
