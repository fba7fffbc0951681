#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/transient.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct Playback;

// Plays one clip, and any number of one-shots over it, wherever its node is. It keeps unscaled game time, with or
// without a device. Disabling it stops everything; a disabled source, or one with no clip, does not play.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool playOnEnable = false;
  // These may change while it plays.
  bool loop = false;
  bool mute = false;
  bool ignoreListenerPause = false;
  float volume = 1;  // 0..1
  float pitch = 1;   // also the speed

  // Starts the clip again, or goes on with it if it is paused.
  void Play();
  // Plays another clip once, at `volumeScale` times this source's volume.
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
  // These three take in the one-shots too. UnPause does not start a stopped source.
  void Pause();
  void UnPause();
  void Stop();

  // The clip or a one-shot is under way and not paused.
  bool IsPlaying() const;
  // Seconds into the clip. Set on a stopped source, it is where the next Play begins.
  float Position() const;
  void SetPosition(float seconds);

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnBackground() override;

 private:
  std::shared_ptr<Playback> Begin(AudioClipPtr sound);

  struct State {
    std::weak_ptr<Playback> main;  // expires when the clip ends or is stopped
    float startPosition = 0;
  };
  Transient<State> state_;
};

}  // namespace engine
