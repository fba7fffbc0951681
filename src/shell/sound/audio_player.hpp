#pragma once

#include "shell/sound/clip_player.hpp"

namespace shell {

// A player that stays in its scene, with one source for all of its one-shots.
class AudioPlayer : public Single<AudioPlayer, ClipPlayer> {
 public:
  void PlaySound(std::string_view clipName);
  // Only while no other one-shot plays.
  void PlaySound(const AudioClipPtr& clip);

  void OnCreate() override { LoadSounds(); }
};

}  // namespace shell
