#pragma once

#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class AudioSource;

// One run through a clip, as the game sees it. While it can be heard, a voice of the mixer follows it.
struct Playback {
  Handle<AudioSource> source;
  AudioClipPtr clip;
  bool isOneShot = false;
  bool isPaused = false;
  float volumeScale = 1;
  double position = 0;  // seconds
  Mixer::VoiceId voice = 0;
  bool wasHeard = false;
  bool isHeard = false;  // in the last frame

  // Fades the voice out. If the playback goes on, the frame's end gives it a new one at its position.
  void Silence();
};

// Moves every playback on by the game's clock, and tells the mixer once a frame what should be heard.
class AudioSystem : public System {
 public:
  // A clip's name, the first time that one run through it can be heard: loud enough, with or without a device.
  static inline Event<const std::string&> OnHeard;

  float listenerVolume = 1;
  bool isListenerPaused = false;

  ~AudioSystem() override { SilenceAll(); }

  std::shared_ptr<Playback> Add(Playback playback);
  void StopIf(const std::function<bool(const Playback&)>& matches);
  void SetPaused(const AudioSource& source, bool isPaused);
  bool IsPlaying(const AudioSource& source) const;
  // The clips that could be heard in the last frame, by name, once for each run through them.
  std::vector<std::string> Heard() const;
  void SilenceAll();

  void FrameEnd() override;

 private:
  // False when the clip is over.
  bool Advance(Playback& playback) const;

  std::vector<std::shared_ptr<Playback>> playbacks_;
};

// The mixer that the device is playing; null without a device.
Mixer* DeviceMixer();

}  // namespace engine
