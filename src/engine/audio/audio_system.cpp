/*
 * Keeps the list of playbacks and brings the mixer in line with them once a frame. FrameEnd drops
 * those whose source is gone, and Advance then starts, adjusts or stops the voice of each that is
 * left and moves its position on. The position is counted here and not asked of the mixer, so a
 * playback ends at the same time without a device.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/application.hpp"

namespace engine {
namespace {

constexpr float kHighestPitch = 8;

// Volumes and pitches are often worked out from speeds, so a NaN must do no harm.
float Bounded(float value, float most) { return value > 0 ? std::min(value, most) : 0; }

}  // namespace

void Playback::Silence() {
  if (Mixer* mixer = DeviceMixer(); mixer && voice) mixer->Stop(voice);
  // 0 stands for no voice, and makes Advance start a new one.
  voice = 0;
}

std::shared_ptr<Playback> AudioSystem::Add(Playback playback) {
  // The list keeps the playback alive while its source holds only a weak pointer, so erasing it
  // here is what makes AudioSource see it as over.
  return playbacks_.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

void AudioSystem::StopIf(const std::function<bool(const Playback&)>& matches) {
  std::erase_if(playbacks_, [&](const auto& playback) {
    if (!matches(*playback)) return false;
    // Must come before the erasure, as the voice's id is lost with the playback.
    playback->Silence();
    return true;
  });
}

void AudioSystem::SetPaused(const AudioSource& source, bool isPaused) {
  for (const auto& playback : playbacks_)
    if (playback->source == &source) playback->isPaused = isPaused;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(playbacks_,
                             [&](const auto& playback) { return playback->source == &source && !playback->isPaused; });
}

std::vector<std::string> AudioSystem::Heard() const {
  std::vector<std::string> names;
  for (const auto& playback : playbacks_)
    if (playback->isHeard) names.push_back(playback->clip->Name());
  std::ranges::sort(names);
  return names;
}

void AudioSystem::SilenceAll() {
  for (const auto& playback : playbacks_) playback->Silence();
}

void AudioSystem::FrameEnd() {
  // Has to come first, because Advance dereferences the source.
  StopIf([](const Playback& playback) { return !playback.source; });
  // A voice that is a little behind the game's clock is left to ring out.
  std::erase_if(playbacks_, [this](const auto& playback) { return !Advance(*playback); });
}

bool AudioSystem::Advance(Playback& playback) const {
  const AudioSource& source = *playback.source;
  // A negative pitch or a NaN becomes 0, which holds the playback where it is; 12 becomes 8.
  const float pitch = Bounded(source.pitch, kHighestPitch);
  playback.isHeard = false;
  if (playback.isPaused || pitch == 0 || Application::IsInBackground() ||
      (isListenerPaused && !source.ignoreListenerPause)) {
    playback.Silence();
    // Kept without moving its position, so it later goes on from the same place.
    return true;
  }

  // The cap comes before the listener's volume: a source at 0.5 with a scale of 3 is cut from 1.5
  // to 1, and a listener at 0.5 makes that 0.5.
  const Mixer::Controls controls{
      .gain = source.mute ? 0 : Bounded(source.volume * playback.volumeScale, 1) * listenerVolume,
      .pitch = pitch,
      .loop = source.loop && !playback.isOneShot};
  playback.isHeard = controls.gain > 0;
  if (playback.isHeard && !std::exchange(playback.wasHeard, true)) OnHeard.Raise(playback.clip->Name());
  // Without gain the voice is given up but the position still moves, so an unmuted sound comes
  // back where it would have been.
  if (Mixer* mixer = DeviceMixer(); !mixer || controls.gain == 0)
    playback.Silence();
  else if (playback.voice)
    mixer->Adjust(playback.voice, controls);
  else
    playback.voice = mixer->Start(playback.clip->LoadSamples(), playback.position, controls);

  // Moved only after the voice has started, so a new playback reaches the mixer at 0 seconds and
  // keeps its attack.
  playback.position += Time::UnscaledDelta() * pitch;
  // Keeps what runs over the end: 2.05 s in a clip of 2 s becomes 0.05 s.
  if (controls.loop) playback.position = std::fmod(playback.position, playback.clip->Length());
  return playback.position < playback.clip->Length();
}

float Audio::ListenerVolume() { return System::Use<AudioSystem>().listenerVolume; }

void Audio::SetListenerVolume(float volume) { System::Use<AudioSystem>().listenerVolume = Bounded(volume, 1); }

void Audio::SetListenerPaused(bool isPaused) { System::Use<AudioSystem>().isListenerPaused = isPaused; }

}  // namespace engine
