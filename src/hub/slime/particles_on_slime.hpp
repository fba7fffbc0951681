#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace hub {
using namespace engine;

// Sparkles under the fingers: the faster one moves, the more.
class ParticlesOnSlime : public Component {
 public:
  bool isEmit = true;
  Handle<Node> particleTR;
  Handle<ParticleSystem> particle;
  Handle<Camera> slimeCamera;
  float emitDeltaTime = 0.1f;

  void Emit();

  void Start() override { emitTimer = emitDeltaTime; }
  void Update() override;

 private:
  float emitTimer = 0;
};

}  // namespace hub
