/*
 * Adds all voices up into the buffer that the device asks for. Start, Adjust and Stop only change
 * the list of voices, and Mix, called from the device's thread, plays them; the mutex keeps the
 * two sides apart. A voice leaves the list only in Mix, once its clip has run out or its fade has
 * reached zero.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGainStep = 1 / (0.015f * AudioClip::kSampleRate);  // full scale in 15 ms
// The share of the missing gain won back at each sample: about 63% of it within 150 ms.
constexpr float kLimiterRecovery = 1 / (0.15f * AudioClip::kSampleRate);
constexpr float kCeiling = 0.98f;
constexpr int kMostOneShots = 32;

}  // namespace

Mixer::VoiceId Mixer::Start(AudioClip::Samples samples, double seconds, Controls controls) {
  const std::lock_guard lock(mutex_);
  const auto isOneShot = [](const Voice& voice) { return !voice.controls.loop && !voice.isStopping; };
  // Voices stand in the order they were started, so the oldest one-shot makes room for the new
  // one. It fades out and is no longer counted; loops do not count either.
  if (std::ranges::count_if(voices_, isOneShot) >= kMostOneShots)
    std::ranges::find_if(voices_, isOneShot)->isStopping = true;

  // A one-shot begins in silence by itself, and a ramp would blunt its attack.
  const float gain = seconds == 0 && !controls.loop ? controls.gain : 0;
  // The cursor counts samples: 0.5 s is 22050.
  voices_.push_back({++lastId_, std::move(samples), seconds * AudioClip::kSampleRate, controls, gain});
  return lastId_;
}

void Mixer::Adjust(VoiceId id, Controls controls) {
  const std::lock_guard lock(mutex_);
  // An unknown id is passed over, since the voice may have run out in Mix meanwhile.
  if (auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->controls = controls;
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  if (auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->isStopping = true;
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::lock_guard lock(mutex_);
  // The test itself does the mixing, and runs once for each voice.
  std::erase_if(voices_, [output](Voice& voice) { return !voice.AddTo(output); });
  Limit(output);
}

bool Mixer::Voice::AddTo(std::span<float> output) {
  const std::vector<int16_t>& wave = *samples;
  const auto length = static_cast<double>(wave.size());
  const float target = isStopping ? 0 : controls.gain;
  for (float& sum : output) {
    if (cursor >= length) {
      // What was already added to this buffer stays. An empty wave must stop here, as fmod by 0
      // gives NaN.
      if (!controls.loop || wave.empty()) return false;
      cursor = std::fmod(cursor, length);
    }
    const auto index = static_cast<size_t>(cursor);
    // At 10.25 the result is three quarters of sample 10 and one quarter of sample 11. After the
    // last sample comes the first one in a loop, and silence otherwise.
    const float here = wave[index], next = index + 1 < wave.size() ? wave[index + 1] : controls.loop ? wave[0] : 0;
    gain += std::clamp(target - gain, -kGainStep, kGainStep);
    sum += gain * (here + (next - here) * static_cast<float>(cursor - index)) / 32768;
    cursor += controls.pitch;
  }
  // The last step of a fade is cut to what is left, so the gain lands on exactly 0.
  return !isStopping || gain > 0;
}

void Mixer::Limit(std::span<float> output) {
  for (float& sample : output) {
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
    // A peak of 1.96 pulls the gain down to 0.5 at once, so it leaves at 0.98. The gain carries
    // over to the next buffer and recovers from there.
    if (std::abs(sample) * limiterGain_ > kCeiling) limiterGain_ = kCeiling / std::abs(sample);
    sample *= limiterGain_;
  }
}

}  // namespace engine
