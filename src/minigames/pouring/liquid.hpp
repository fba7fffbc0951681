#pragma once

#include <vector>

#include "engine/render/sprite_renderer.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace pouring {

using namespace engine;

// The look of one drop, on or below its body. Without a sprite it melts into its neighbours, in its `color`; with one
// it is an ordinary sprite.
class LiquidDrop : public SpriteRenderer {
 public:
  float radius = 0.1f;  // of the drop's collider, in the node's units

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class LiquidRenderer;

  Handle<Rigidbody2D> body_;
  Vec2 lastPosition_, lastVelocity_;
};

// Draws all the LiquidDrops of the scene as one body of water, and makes it spray and plop where it lands.
//
// Each drop is a soft blob in a small texture, drawn longer the faster it goes. The water is where they add up.
class LiquidRenderer : public Single<LiquidRenderer, Drawable> {
 public:
  Handle<ParticleSystem> spray;
  Handle<AudioSource> soundPlop;

  void LateUpdate() override;
  void Draw(Batcher& batcher) override;

 private:
  friend class LiquidDrop;

  void Splash(Vec3 point, Color color);

  std::vector<Handle<LiquidDrop>> drops_;
  RenderTexturePtr field_;
  int splashes_ = 0;
  float nextPlopAt_ = 0;
};

// A drop on `node`: the tag "Drop", a slippery round body, and a child "look" with its LiquidDrop.
Handle<LiquidDrop> MakeDrop(Handle<Node> node, float radius, float mass);

}  // namespace pouring
