#pragma once

#include <mutex>
#include <span>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// Sums voices into one signal that never clips. Every change of gain is a short ramp, so none clicks.
// Mix may run on another thread than the rest.
class Mixer {
 public:
  using VoiceId = uint64_t;  // never 0; that of a voice which has ended is ignored
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  VoiceId Start(AudioClip::Samples samples, double seconds, Controls controls);
  void Adjust(VoiceId id, Controls controls);
  void Stop(VoiceId id);

  void Mix(std::span<float> output);

 private:
  struct Voice {
    VoiceId id;
    AudioClip::Samples samples;
    double cursor;
    Controls controls;
    float gain;  // on its way to controls.gain
    bool isStopping = false;

    // False when the voice has ended.
    bool AddTo(std::span<float> output);
  };

  void Limit(std::span<float> output);

  std::mutex mutex_;
  std::vector<Voice> voices_;  // oldest first
  VoiceId lastId_ = 0;
  float limiterGain_ = 1;
};

}  // namespace engine
