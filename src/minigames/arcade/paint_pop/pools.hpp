// Ten shots a second make no new objects: bullets and splashes are used in turn.
#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace engine {
class TrailRenderer;
}

namespace paint_pop {

// Only a show: the player's rays decide what a shot does.
class PaintPop_Bullet : public Component {
 public:
  Mode type = Mode::Basic;
  Handle<TweenPosition> tweenPos;
  Handle<MeshRenderer> mr;
  Handle<TrailRenderer> trail;

  void Shoot();
  void EndTween();
  void DisableBullet();
};

class PaintPop_BulletsController : public Single<PaintPop_BulletsController> {
 public:
  std::vector<Handle<PaintPop_Bullet>> bullets;
  Handle<PaintPop_Bullet> bulletProtoform;
  int curBulletIndex = 0;
  int maxBullet = 0;

  void InitBullets();
  Handle<PaintPop_Bullet> GetBullet();
  void DisableBullet(PaintPop_Bullet& bullet);

  void Start() override { InitBullets(); }
};

class PaintPop_ParticleList : public Single<PaintPop_ParticleList> {
 public:
  std::vector<Handle<ParticleSystem>> particles;
  int curParticleIndex = 0;

  // Cleared.
  Handle<ParticleSystem> GetParticle();
};

}  // namespace paint_pop
