/*
 * Plays one-shot sounds and changes music by fading the old track out and the new one in.
 * PlayMusic picks the next clip and starts the fade-out; Update moves the level each frame and
 * calls Switch at silence, which swaps the clip. fade_ counts down in Phase::Out and up in
 * Phase::In, so it must be converted when the phase changes.
 */
#include "minigames/match3/audio_assistant.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "minigames/match3/project.hpp"
#include "shell/sound/sound_player.hpp"
#include "shell/sound/sound_volume_controller.hpp"
#include "shell/stored.hpp"

namespace match3 {

using namespace engine;

bool AudioAssistant::Shot(std::string_view name, float volume) {
  const float now = Time::Unscaled();
  // With a delay of 0.1, a repeat at 0.06 is refused and one at 0.12 plays. A clock that has gone
  // back also empties the buffer.
  if (now - bufferedAt_ >= mixBufferClearDelay || now < bufferedAt_) mixBuffer.clear();
  if (mixBuffer.empty()) bufferedAt_ = now;  // the delay runs from the first sound it holds
  if (name.empty() || std::ranges::find(mixBuffer, name) != mixBuffer.end()) return false;
  mixBuffer.emplace_back(name);
  shell::PlaySound(name, volume * (Instance ? Instance->sfxVolume_ : 1));
  return true;
}

void AudioAssistant::OnCreate() {
  // Kept as they are, and written with their defaults the first time.
  musicVolume_ = Clamp01(Store::GetFloat(kMusicVolumeKey, musicVolume_));
  sfxVolume_ = Clamp01(Store::GetFloat(kSfxVolumeKey, sfxVolume_));
  Store::SetFloat(kMusicVolumeKey, musicVolume_);
  Store::SetFloat(kSfxVolumeKey, sfxVolume_);
  mute = !shell::StoredSwitch(shell::SoundVolumeController::kKey);
  for (MusicTrack& track : tracks) track.fullName = track.path.empty() ? track.name : track.path + "/" + track.name;
  if (music) {
    music->volume = FullVolume();
    if (mute) music->playOnEnable = false;
  }
}

float AudioAssistant::FullVolume() const {
  return musicVolume_ * (Project::Instance ? Project::Instance->music_volume_max : 1);
}

void AudioAssistant::SetLevel(float fraction) {
  if (music) music->volume = Clamp01(fraction) * FullVolume();
}

void AudioAssistant::PlayMusic(const std::string& trackName) {
  if (trackName == currentTrack) return;
  if (!trackName.empty()) currentTrack = trackName;
  const auto track = std::ranges::find(tracks, trackName, &MusicTrack::fullName);
  // An empty or unknown name gives a null clip, so the music fades out and stops.
  next_ = trackName.empty() || track == tracks.end() ? nullptr : track->track;
  // Out from where a fade stands; in at once when nothing plays.
  if (phase_ == Phase::In) {
    // Keeps the level across the turn: halfway in becomes half of kFadeOutSeconds. During a
    // fade-out only next_ changes.
    fade_ = std::min(kFadeOutSeconds, fade_ / kFadeInSeconds * kFadeOutSeconds);
  } else if (phase_ == Phase::Idle) {
    fade_ = kFadeOutSeconds;
  }
  phase_ = Phase::Out;
  if (!music || !music->clip || !music->IsPlaying()) Switch();
}

void AudioAssistant::Switch() {
  // Set first, so the early returns leave no fade running.
  phase_ = Phase::Idle;
  if (!music) return;
  music->clip = next_;
  if (!next_ || mute) {
    music->Stop();
    return;
  }
  music->Stop();
  music->Play();
  fade_ = 0;
  SetLevel(0);
  phase_ = Phase::In;
}

void AudioAssistant::Update() {
  // Unscaled time lets fades go on while game time is paused.
  const float dt = Time::UnscaledDelta();
  if (phase_ == Phase::Out) {
    fade_ -= dt;
    SetLevel(fade_ / kFadeOutSeconds);
    if (fade_ <= 0) Switch();
  } else if (phase_ == Phase::In) {
    fade_ += dt;
    SetLevel(fade_ / kFadeInSeconds);
    if (fade_ >= kFadeInSeconds) {
      SetLevel(1);
      phase_ = Phase::Idle;
    }
  }
}

}  // namespace match3
