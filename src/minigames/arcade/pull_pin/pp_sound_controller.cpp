/*
 * Passes pull pin's clips to the shared sound player.
 */
#include "minigames/arcade/pull_pin/pp_sound_controller.hpp"

#include "shell/sound/sound_player.hpp"

namespace Zib {

void PP_SoundController::PlaySound(const AudioClipPtr& clip) const { shell::PlaySound(clip); }

void PP_SoundController::PlayLoopSound(const AudioClipPtr& clip) const {
  // The name given here is the key that StopLoopSound uses, so clips that loop together need
  // different names.
  if (const auto player = shell::SoundPlayer::Instance) player->PlayLoopSound(clip, 0, clip->Name());
}

void PP_SoundController::StopLoopSound(const AudioClipPtr& clip) const {
  if (const auto player = shell::SoundPlayer::Instance) player->StopLoopSound(clip->Name());
}

}  // namespace Zib
