#pragma once

#include "shell/bases/persistent.hpp"
#include "shell/sound/clip_player.hpp"

namespace shell {

// The game's sound service. It outlives scenes, and so does a loop that nobody stops.
class SoundPlayer : public Persistent<SoundPlayer, ClipPlayer> {
 public:
  SoundPlayer() { dntDestroyOnLoad = true; }

  // Any number may overlap.
  void PlaySound(std::string_view clipName, float volume = 1);
  void PlaySound(const AudioClipPtr& clip, float volume = 1);

  void Start() override { LoadSounds(); }
};

// The same, or nothing where there is no service.
void PlaySound(std::string_view clipName, float volume = 1);
void PlaySound(const AudioClipPtr& clip, float volume = 1);

}  // namespace shell
