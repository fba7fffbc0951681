/*
 * Plays one-shot clips, each on a child node of its own that is destroyed afterwards. A name is
 * first resolved to a clip and then takes the same path, and the free functions forward to the
 * instance if there is one.
 */
#include "shell/sound/sound_player.hpp"

#include "engine/core/log.hpp"

namespace shell {

void SoundPlayer::PlaySound(std::string_view clipName, float volume) {
  if (clipName.empty()) return Log::Warning("Audioclip name is empty string!");
  if (const AudioClipPtr clip = Find(clipName)) PlaySound(clip, volume);
}

void SoundPlayer::PlaySound(const AudioClipPtr& clip, float volume) {
  if (!Knows(clip)) return;
  const auto source = node->AddChild("OneShotObject_" + clip->Name())->Add<AudioSource>();
  source->volume = volume;
  source->PlayOneShot(clip);
  // The extra second lets the clip ring out: one of 2 seconds loses its node after 3.
  source->node->Destroy(clip->Length() + 1);
}

void PlaySound(std::string_view clipName, float volume) {
  if (SoundPlayer::Instance) SoundPlayer::Instance->PlaySound(clipName, volume);
}

void PlaySound(const AudioClipPtr& clip, float volume) {
  if (SoundPlayer::Instance) SoundPlayer::Instance->PlaySound(clip, volume);
}

}  // namespace shell
