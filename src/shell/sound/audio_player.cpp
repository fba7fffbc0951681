/*
 * Plays one-shots on a shared source, by name or by clip; either way the name must be among the
 * loaded sounds, or a warning is logged and nothing plays.
 */
#include "shell/sound/audio_player.hpp"

#include "engine/core/log.hpp"

namespace shell {

void AudioPlayer::PlaySound(std::string_view clipName) {
  if (clipName.empty()) return Log::Warning("Audioclip not attached to script");
  if (const AudioClipPtr clip = Find(clipName)) oneShotSoundsSource->PlayOneShot(clip);
}

void AudioPlayer::PlaySound(const AudioClipPtr& clip) {
  if (Knows(clip) && !oneShotSoundsSource->IsPlaying()) oneShotSoundsSource->PlayOneShot(clip);
}

}  // namespace shell
