#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

AudioSystem& Sounds() { return System::Use<AudioSystem>(); }

}  // namespace

std::shared_ptr<Playback> AudioSource::Begin(AudioClipPtr sound) {
  // Not IsActiveAndEnabled: a neighbour may start this source from its own OnCreate, before anything is enabled.
  if (!sound || !IsEnabled() || !node->IsActiveInScene()) return nullptr;
  return Sounds().Add({.source = this, .clip = std::move(sound)});
}

void AudioSource::Play() {
  if (const auto current = state_->main.lock()) {
    if (current->isPaused && current->clip == clip) return UnPause();
    Sounds().StopIf([&](const Playback& playback) { return &playback == current.get(); });
  }
  if (const auto playback = Begin(clip)) {
    state_->main = playback;
    SetPosition(std::exchange(state_->startPosition, 0));
  }
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  if (const auto playback = Begin(std::move(shot))) {
    playback->isOneShot = true;
    playback->volumeScale = volumeScale;
  }
}

void AudioSource::Pause() { Sounds().SetPaused(*this, true); }

void AudioSource::UnPause() { Sounds().SetPaused(*this, false); }

void AudioSource::Stop() {
  Sounds().StopIf([this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const { return Sounds().IsPlaying(*this); }

float AudioSource::Position() const {
  const auto current = state_->main.lock();
  return current ? static_cast<float>(current->position) : state_->startPosition;
}

void AudioSource::SetPosition(float seconds) {
  if (const auto current = state_->main.lock()) {
    current->position = std::clamp(seconds, 0.f, current->clip->Length());
    current->Silence();
  } else {
    state_->startPosition = seconds;
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable && state_->main.expired()) Play();
}

// No frame runs in the background, so the mixer has to be told now. The next frame brings the sounds back.
void AudioSource::OnBackground() { Sounds().SilenceAll(); }

}  // namespace engine
