/*
 * Plays a random clip from the crack or the freeze set, each on a pooled audio source that goes
 * back after a wait. The first player to be created sets up the clips and the pool.
 */
#include "toys/ice_stretch_fluid/ice/crack_sound_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"

namespace RuzEroded {

void CrackSoundPLayer::OnCreate() {
  // A second player leaves here, before it gets a pool, and destroys itself.
  if (Instance) return Destroy();
  Instance = this;
  // With no valid choice stored, the clips set by the scene stay.
  if (const IceSettings* look = settings->TryGetCurrentSettings()) {
    cracksAudioClip = look->audioSetCracks;
    iceFreeze = look->audioSetFreeze;
  }
  *objectPool = ObjectPool<Handle<AudioSource>>({
      .create = [this] { return Instantiate(audioSource, node); },
      .onTake = [](Handle<AudioSource> source) { source->node->SetActive(true); },
      .onRelease = [](Handle<AudioSource> source) { source->node->SetActive(false); },
      .onDiscard = [](Handle<AudioSource> source) { source->node->Destroy(); },
      .defaultCapacity = 6,
      .maxIdle = 60,
  });
}

void CrackSoundPLayer::PlayOneOf(const std::vector<AudioClipPtr>& clips) {
  if (!clips.empty()) StartRoutine(Play_Cor(Random::Pick(clips)));
}

Routine CrackSoundPLayer::Play_Cor(AudioClipPtr clip) {
  constexpr float kHeldLengths = 1.2f;  // a low pitch plays for longer
  // The routine holds the source until its wait is over, so overlapping sounds do not share one.
  const Handle<AudioSource> source = objectPool->Take();
  source->clip = clip;
  source->pitch = Random::Range(0.8f, 1.2f);
  source->Play();
  co_await RealSeconds(clip->Length() * kHeldLengths);
  objectPool->Release(source);
}

}  // namespace RuzEroded
