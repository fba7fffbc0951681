#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"

namespace shell {

using namespace engine;

// What SoundPlayer and AudioPlayer share: the clips of the "Sounds" folder by name, and the loops.
// A clip that is not in that folder is warned of, and stays silent.
class ClipPlayer : public Component {
 public:
  Handle<AudioSource> oneShotSoundsSource;
  Handle<AudioSource> loopSoundSource;       // plays the unnamed loop
  std::vector<Handle<AudioSource>> sources;  // those that MuteSounds mutes

  // Makes the two sources on the node and links them.
  void AddSources();

  // An empty postfix means the unnamed loop. A loop that is playing goes on as it is. After a delay, in scaled
  // seconds, the clip always becomes the unnamed loop.
  void PlayLoopSound(const AudioClipPtr& clip, float delay = 0, const std::string& postfix = {});
  void StopLoopSound(const std::string& postfix = {});
  void StopDelayedSound();

  void MuteSounds(bool flag);
  void SetLoopPitch(float value);
  void SetLoopVolume(float value);

  void Update() override;

 protected:
  void LoadSounds();
  // Each warns when the answer is no.
  AudioClipPtr Find(std::string_view clipName) const;
  bool Knows(const AudioClipPtr& clip) const;

 private:
  std::map<std::string, AudioClipPtr, std::less<>> sounds;
  float delayedLoopPlay = 0;
  AudioClipPtr delayedLoopClip;
  bool canStop = false;
  std::map<std::string, Handle<AudioSource>> loopObjectsList;
};

}  // namespace shell
