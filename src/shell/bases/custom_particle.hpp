#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace shell {

using namespace engine;

// A win or hit effect.
class CustomParticle : public Component {
 public:
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// Particles, a sound and a short vibration.
class CustomParticle_Simple : public CustomParticle {
 public:
  std::vector<Handle<ParticleSystem>> particles;
  Handle<AudioSource> soundPLay;
  bool isVibrateOnPlay = true;
  int vibrateTimeMs = 60;

  // Activates the parent node first.
  void Play() override;
  // Removes the live particles; the sound plays on.
  void Stop() override;
  // The delays are real seconds. The parent is left as it is.
  void PlayWithDelay(float delayParticles, float delaySound, float delayVibration);

  void Run_Particles();
  void Run_Sound();
  void Run_Vibration();

 private:
  using Step = void (CustomParticle_Simple::*)();
  void Run(Step step, float delay);
  Routine Run_Cor(Step step, float delay);
};

}  // namespace shell
