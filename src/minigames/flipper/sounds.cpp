/*
 * Plays the short sounds of the game through SoundManager, and music, loops and effects through
 * ManagerSound. SoundManager::Play finds or makes the entry of a name, loads its clip at the first
 * play and starts it on a source from pool_UNuse or a new one; a timer later moves that player
 * from pool_USE back to pool_UNuse. The model's INDICATION_SOUND value drives the muting through a
 * listener. ManagerSound keeps its own sources, which StartCustom has to make before its setters
 * have anything to play. The timers of both run on real time.
 */
#include "minigames/flipper/sounds.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {

// ---- SoundManager

void SoundManager::Play(std::string_view name) {
  if (!Instance) Core::Q();  // the model brings its sound player
  if (!Instance) return;
  SoundNew* entry = Instance->Entry(name);
  if (!entry) {
    // A sound of the board's own beyond the entries plays the same way, from its clip.
    auto found = Instance->others_.find(name);
    // The entry stays in the map even if no clip is found, so loading is tried once for each name.
    // Map elements do not move when others are added, so the pointer taken below stays good.
    if (found == Instance->others_.end()) found = Instance->others_.emplace(name, SoundNew{std::string(name)}).first;
    entry = &found->second;
  }
  Instance->PlaySound(*entry, true, 1);
}

SoundManager::SoundNew* SoundManager::Entry(std::string_view name) {
  // Matches by the entry's name and not by the member's. A member left out of this list would
  // still be played by name, but through a separate entry in others_.
  for (SoundNew* entry : {&start,     &pop,     &bass,  &flipperDown, &flipperDown1, &ballrun,
                          &ballRoll4, &tap,     &paint, &techno_kick, &bust,         &pinball_buttons,
                          &gate1,     &dead,    &win,   &lose,        &cash,         &click,
                          &rulet,     &open,    &close, &star,        &but1,         &coinln,
                          &coinln2,   &cristal, &clock, &five,        &click1,       &Bumper7}) {
    if (entry->name == name) return entry;
  }
  return nullptr;
}

void SoundManager::OnCreate() {
  // A second sound player destroys its whole node and leaves Instance with the first.
  if (Instance && Instance != this) return node->Destroy();
  Instance = this;
}

void SoundManager::OnEnable() {
  // Only the player that holds Instance listens to the switch; the model is reached through the
  // Core on the same node.
  if (Instance != this) return;
  if (const Handle<Core> core = node->Get<Core>(); core && core->model) {
    core->model->SetListerIndicationValue(core->data->typesIndication.INDICATION_SOUND, this, &SoundManager::Mute);
  }
}

void SoundManager::OnDisable() {
  if (const Handle<Core> core = node->Get<Core>(); core && core->model) {
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_SOUND, this);
  }
}

void SoundManager::OnDestroy() {
  // The check keeps a duplicate that is being destroyed from clearing the handle of the live
  // player.
  if (Instance == this) Instance = {};
}

void SoundManager::Mute(ValuesIndication* sound) {
  // The value says whether sound is on, so it is turned round: true unmutes, false mutes. Without
  // a bool at index 0 the state stays as it is.
  if (sound && sound->HasValueList(false, 0)) SetIsMute(!sound->Bool());
}

void SoundManager::SetIsMute(bool isMute) {
  // The stopping is done only on the change from sounding to muted. Players waiting in pool_UNuse
  // are kept and serve again after unmuting.
  if (isMute && !isMute_) {
    // What plays now stops at once; those players are let go rather than freed.
    for (const std::shared_ptr<AudioPlayerCustom>& player : pool_USE) DestroyAudioSource(*player);
    pool_USE = {};
    isPlaySoundBallOnTheWall = false;
    for (const Handle<AudioSource>& source : {SoundBallOnTheWall, SoundBallStart}) {
      if (source) source->Stop();
    }
  }
  isMute_ = isMute;
}

void SoundManager::Load(SoundNew& sound) {
  if (sound.isLoaded) return;
  // Marked before the attempt, so a missing clip is not looked for at each play. An entry that
  // already has clips gets none added.
  sound.isLoaded = true;
  if (!sound.clips.empty()) return;
  if (AudioClipPtr clip = LoadAudioClip("Sounds/flipper_" + sound.name)) sound.clips.push_back(std::move(clip));
}

void SoundManager::PlaySound(SoundNew& sound, bool, float) {
  if (isMute_) return;
  Load(sound);
  if (sound.clips.empty()) return;  // an entry with no clip is silent
  const int count = static_cast<int>(sound.clips.size());
  // An entry with one clip takes index 0 without drawing a random number.
  const int index = count < 2 ? 0 : Random::Range(0, count);
  CreatePlayAndDestroy(sound.clips[index]);
}

// Starts the clip on the player freed last, or on a new one if none is free, so the pool grows to
// the largest number of sounds that overlapped.
void SoundManager::CreatePlayAndDestroy(const AudioClipPtr& clip) {
  std::shared_ptr<AudioPlayerCustom> player;
  if (!pool_UNuse.empty()) {
    player = pool_UNuse.back();
    pool_UNuse.pop_back();
    // A timer left from the earlier use must not free the player in the middle of the new sound.
    player->sequence.Kill();
  } else {
    player = std::make_shared<AudioPlayerCustom>();
    player->audioSource = CreateAudioSource();
  }
  player->audioSource->clip = clip;
  pool_USE.push_back(player);
  player->audioSource->Play();
  // Sounds keep real time, so the player is freed on real time too, one second after its clip ends.
  std::weak_ptr<AudioPlayerCustom> weak = player;
  // A clip of 2.5 seconds frees its player after 3.5, and a null clip after 1. The callback holds
  // a weak pointer because the player owns the sequence, and a shared one would keep both alive in
  // a circle.
  player->sequence = Sequence(this)
                         .RealTime()
                         .Wait((clip ? clip->Length() : 0) + 1)
                         .Call({this, [weak](SoundManager& self) {
                                  // The locked pointer keeps the player alive between leaving
                                  // pool_USE and entering pool_UNuse.
                                  const std::shared_ptr<AudioPlayerCustom> freed = weak.lock();
                                  if (!freed) return;
                                  if (freed->audioSource) freed->audioSource->clip = nullptr;
                                  const auto found = std::ranges::find(self.pool_USE, freed);
                                  if (found != self.pool_USE.end()) self.pool_USE.erase(found);
                                  self.pool_UNuse.push_back(freed);
                                }});
}

void SoundManager::IsPlaySoundBallStart(float value) {
  if (isMute_) return;
  // The source and its clip are set up at the first call and reused by later ones.
  if (!SoundBallStart) {
    SoundBallStart = CreateAudioSource();
    Load(start);
    if (!start.clips.empty()) SoundBallStart->clip = start.clips[0];
  }
  if (!SoundBallStart->clip) return;
  const float length = SoundBallStart->clip->Length();
  // The larger the value, the earlier the start and the more of the clip is heard. For a clip of 4
  // seconds, 0.2 starts at 2, 0.75 starts at 1, and 1 or more starts at 0.
  SoundBallStart->SetPosition((value < 0.5f ? 0.5f : 1 - std::min(value, 1.f)) * length);
  SoundBallStart->Play();
}

void SoundManager::DestroyAudioSource(AudioPlayerCustom& player) {
  // The timer goes first, so that it cannot later put a player without a source into pool_UNuse,
  // whose players are used without a check.
  player.sequence.Kill();
  if (player.audioSource) player.audioSource->DestroyImmediate();
  player.audioSource = {};
}

Handle<AudioSource> SoundManager::CreateAudioSource() {
  // Set while the source is being added, so that it does not start by itself before it has been
  // given a clip.
  return node->Add<AudioSource>([](AudioSource& source) { source.playOnEnable = false; });
}

// ---- ManagerSound

Handle<AudioSource> ManagerSound::AddSource(const AudioClipPtr& clip, bool loop) {
  return node->Add<AudioSource>([&](AudioSource& source) {
    source.playOnEnable = false;
    source.clip = clip;
    source.loop = loop;
  });
}

// Makes the sources that the setters work on; until it has run, their handles are empty and most
// setters do nothing audible. Each call adds a new set of sources, so it is meant to run once. The
// playlist starts at a random track, or at 0 if it is empty.
void ManagerSound::StartCustom() {
  index_current_music_track = music.empty() ? 0 : Random::Range(0, static_cast<int>(music.size()));
  _music = AddSource(nullptr, false);
  _flapping_low = AddSource(low_flapping, true);
  _flapping_hard = AddSource(hard_flaping, true);
  _wind_low = AddSource(low_wind, true);
  _wind_hard = AddSource(hard_wind, true);
  _bodyfell = AddSource(nullptr, false);
  _bonus_live_back = AddSource(bonus_live_back, false);
  _take_cash = AddSource(nullptr, false);
  _move_force = AddSource(move_force, false);
  mix_wind_flapping = 0;
  UpdateLoopVolumes();
}

void ManagerSound::UpdateLoopVolumes() {
  // The mix shares one volume between the soft and the hard loops. With volume 0.8 and mix 0.25,
  // the low loops get 0.6 and the hard ones 0.2.
  const float low = std::clamp(volume_wind_flapping * (1 - mix_wind_flapping), 0.f, 1.f);
  const float hard = std::clamp(volume_wind_flapping * mix_wind_flapping, 0.f, 1.f);
  for (const Handle<AudioSource>& source : {_flapping_low, _wind_low}) {
    if (source) source->volume = low;
  }
  for (const Handle<AudioSource>& source : {_flapping_hard, _wind_hard}) {
    if (source) source->volume = hard;
  }
}

void ManagerSound::SetV_wind_flapping_mix(float value) {
  mix_wind_flapping = value;
  UpdateLoopVolumes();
}

void ManagerSound::SetVolumeSound(float value) {
  // The value is kept unclamped and only the volumes set on sources are limited. With 1.5 the
  // effects play at 1, while the loops at mix 0.5 get 0.75 each.
  _volumeSound = value;
  for (const Handle<AudioSource>& source : {_bodyfell, _bonus_live_back, _take_cash, _move_force}) {
    if (source) source->volume = std::clamp(value, 0.f, 1.f);
  }
  volume_wind_flapping = value;
  UpdateLoopVolumes();
}

float ManagerSound::VolumeMusic() const { return _music ? _music->volume : 0; }
void ManagerSound::SetVolumeMusic(float value) {
  // The value is clamped before it is scaled: with music_koef at 0.3, setting 0.5 gives a volume
  // of 0.15, and VolumeMusic then returns 0.15.
  if (_music) _music->volume = std::clamp(value, 0.f, 1.f) * music_koef;
}
float ManagerSound::PitchMusic() const { return _music ? _music->pitch : 1; }
void ManagerSound::SetPitchMusic(float value) {
  if (_music) _music->pitch = value;
}

bool ManagerSound::IsPlaySoundCrash() const { return _bodyfell && _bodyfell->IsPlaying(); }
void ManagerSound::SetIsPlaySoundCrash(bool value) {
  if (!_bodyfell) return;
  if (_bodyfell->IsPlaying() && !value) {
    _bodyfell->Stop();
  } else if (!_bodyfell->IsPlaying() && value) {
    // The clip is taken at each start, so a change to bodyfell is heard at the next crash. Setting
    // true during a crash does not restart it.
    _bodyfell->clip = bodyfell.empty() ? nullptr : bodyfell.front();
    _bodyfell->Play();
  }
}

bool ManagerSound::IsPlaySoundBonusForceMove() const { return _move_force && _move_force->IsPlaying(); }
void ManagerSound::SetIsPlaySoundBonusForceMove(bool value) {
  if (!_move_force) return;
  if (_move_force->IsPlaying() && !value) {
    _move_force->Stop();
  } else if (!_move_force->IsPlaying() && value) {
    _move_force->Play();
  }
}

bool ManagerSound::IsPlaySoundBonusLiveBack() const { return _bonus_live_back && _bonus_live_back->IsPlaying(); }
void ManagerSound::SetIsPlaySoundBonusLiveBack(bool value) {
  if (!_bonus_live_back) return;
  if (_bonus_live_back->IsPlaying() && !value) {
    _bonus_live_back->Stop();
  } else if (value) {
    _bonus_live_back->Stop();  // from the beginning, playing or not
    _bonus_live_back->Play();
  }
}

bool ManagerSound::IsPlaySoundTakeCash() const { return _take_cash && _take_cash->IsPlaying(); }
void ManagerSound::SetIsPlaySoundTakeCash(bool value) {
  if (!value) return;
  // _take_cash serves here as the holder of the volume set by SetVolumeSound. Each call plays on a
  // source of its own, so quick pickups overlap, and a later change of volume does not reach those
  // already playing.
  const float volume = _take_cash ? _take_cash->volume : 1;
  const Handle<AudioSource> source = node->Add<AudioSource>([&](AudioSource& s) {
    s.playOnEnable = false;
    s.clip = take_cash;
    s.volume = volume;
  });
  source->Play();
  list_take_cash.push_back(source);
  Sequence(this).RealTime().Wait(take_cash ? take_cash->Length() : 0).Call({this, [source](ManagerSound& self) {
                                                                              // The handle leaves the list before its source is
                                                                              // destroyed, so the list does not keep a dead one.
                                                                              std::erase(self.list_take_cash, source);
                                                                              if (source) source->DestroyImmediate();
                                                                            }});
}

void ManagerSound::SetIsPlaySoundWindFlapping(bool value) {
  // Without this check, a repeated true would start the loops again. All four run together, and
  // the mix only moves their volumes.
  if (value == _isPlaySoundWindFlapping) return;
  for (const Handle<AudioSource>& source : {_flapping_low, _flapping_hard, _wind_low, _wind_hard}) {
    if (!source) continue;
    value ? source->Play() : source->Stop();
  }
  _isPlaySoundWindFlapping = value;
}

bool ManagerSound::IsPlayMusic() const { return _isPlayMusic; }
void ManagerSound::SetIsPlayMusic(bool value) {
  if (_music && _music->IsPlaying() && !value) {
    // The timer is killed first, or it would start the next track after the music was stopped.
    nextTrack.Kill();
    _isPlayMusic = false;
    _music->Stop();
  } else if (value) {
    _isPlayMusic = true;
    // Setting true moves on to the next track even while one is playing.
    NextTrackSwitcher();
  }
}

void ManagerSound::NextTrackSwitcher() {
  if (!_music || music.empty()) return;
  _music->Stop();
  // The index names the track to play next and is moved on right after the start. With three
  // tracks, index 2 plays the last one and becomes 0; a single track repeats.
  _music->clip = music[index_current_music_track];
  _music->Play();
  index_current_music_track = (index_current_music_track + 1) % static_cast<int>(music.size());
  UpdateMusicSwitchTimer();
}

void ManagerSound::UpdateMusicSwitchTimer() {
  // Only one switch may be waiting, so the old timer goes before a new one is set. A track of 180
  // seconds at position 30 switches after 150, and the switch sets the timer again.
  nextTrack.Kill();
  if (!_music || !_music->clip) return;
  const float left = std::max(_music->clip->Length() - _music->Position(), 0.f);
  nextTrack = Sequence(this).RealTime().Wait(left).Call({this, &ManagerSound::NextTrackSwitcher});
}

}  // namespace flipper
