/*
 * Plays an effect as three independent steps: particles, sound and vibration. Play and
 * PlayWithDelay both pass each step to Run, which calls it directly or leaves it to a routine that
 * waits first.
 */
#include "shell/bases/custom_particle.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "shell/vibration/vibration.hpp"

namespace shell {

void CustomParticle_Simple::Play() {
  // Comes before the steps, so that they start under an active parent; a node without a parent is
  // played as it is.
  if (const auto parent = node->Parent()) parent->SetActive(true);
  PlayWithDelay(0, 0, 0);
}

void CustomParticle_Simple::Stop() {
  for (const auto& system : particles) {
    if (system) system->Clear();
  }
}

void CustomParticle_Simple::PlayWithDelay(float delayParticles, float delaySound, float delayVibration) {
  Run(&CustomParticle_Simple::Run_Particles, delayParticles);
  Run(&CustomParticle_Simple::Run_Sound, delaySound);
  Run(&CustomParticle_Simple::Run_Vibration, delayVibration);
}

void CustomParticle_Simple::Run_Particles() {
  for (const auto& system : particles) {
    if (system) system->Play();
  }
}

void CustomParticle_Simple::Run_Sound() {
  if (soundPLay) soundPLay->Play();
}

void CustomParticle_Simple::Run_Vibration() {
  if (isVibrateOnPlay) Vibration::Vibrate(vibrateTimeMs, VibrateAmplitude::Short);
}

void CustomParticle_Simple::Run(Step step, float delay) {
  // Zero or less runs the step within this call, with no routine. Delays of 0, 0.5 and 0 give
  // particles and vibration now, and the sound half a second later.
  if (delay > 0) {
    StartRoutine(Run_Cor(step, delay));
  } else {
    (this->*step)();
  }
}

Routine CustomParticle_Simple::Run_Cor(Step step, float delay) {
  co_await RealSeconds(delay);
  (this->*step)();
}

}  // namespace shell
