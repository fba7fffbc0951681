// The game's sounds: short one-shots by entry, played on a pool of reusable sources and muted by the game's own sound
// switch, and a music player that scenes can drive from their events.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {
class AudioSource;
}

namespace flipper {

using namespace engine;

struct ValuesIndication;

// One player of the pool: a source on the sound player's node, and the timer that frees it.
struct AudioPlayerCustom {
  Handle<AudioSource> audioSource;
  Sequence sequence;
};

// Made with the game's model and gone with it, so it always hears the live model's sound switch.
class SoundManager : public Component {
 public:
  // The clips of one entry: one is picked at random at each play. Filled from "Sounds/flipper_" + the entry's name.
  struct SoundNew {
    std::string name;
    std::vector<AudioClipPtr> clips;
    int simultaneousPlayCount = 1;
    bool isLoaded = false;
  };

  static inline Handle<SoundManager> Instance;

  std::vector<std::shared_ptr<AudioPlayerCustom>> pool_USE;
  std::vector<std::shared_ptr<AudioPlayerCustom>> pool_UNuse;
  int maxSimultaneousSounds = 7;  // no limit is kept
  SoundNew start{"start"}, pop{"pop"}, bass{"bass"}, flipperDown{"flipperDown"}, flipperDown1{"flipperDown1"},
      ballrun{"ballrun"}, ballRoll4{"ballRoll4"}, tap{"tap"}, paint{"paint"}, techno_kick{"techno_kick"}, bust{"bust"},
      pinball_buttons{"pinball_buttons"}, gate1{"gate1"}, dead{"dead"}, win{"win"}, lose{"lose"}, cash{"cash"},
      click{"click"}, rulet{"rulet"}, open{"open"}, close{"close"}, star{"star"}, but1{"but1"}, coinln{"coinln"},
      coinln2{"coinln2"}, cristal{"cristal"}, clock{"clock"}, five{"five"}, click1{"click1"}, Bumper7{"Bumper7"};
  Handle<AudioSource> SoundBallOnTheWall;
  bool isPlaySoundBallOnTheWall = false;
  Handle<AudioSource> SoundBallStart;
  float TIMER_WAIT_DESTROY_AUDIOSOURCE = 3;

  // The entry of that name of the live sound player, which the game's model brings; silent while muted. Another
  // name plays its clip in the same way.
  static void Play(std::string_view name);
  // The ball rolling along a wall has no sound in this game.
  static void IsPlaySoundBallOnTheWall(bool) {}

  // The last two are accepted and ignored.
  void PlaySound(SoundNew& sound, bool autoScaleVolume = false, float maxVolumeScale = 1);
  void CreatePlayAndDestroy(const AudioClipPtr& clip);
  bool IsMute() const { return isMute_; }
  void SetIsMute(bool isMute);
  // Nothing in the game calls it.
  void IsPlaySoundBallStart(float value);
  void DestroyAudioSource(AudioPlayerCustom& player);
  Handle<AudioSource> CreateAudioSource();
  // The entry of that name; none for a name the game does not have.
  SoundNew* Entry(std::string_view name);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Mute(ValuesIndication* sound);
  static void Load(SoundNew& sound);
  bool isMute_ = false;
  std::map<std::string, SoundNew, std::less<>> others_;
};

// A music playlist with wind and flapping loops and a few effects, for a scene whose events drive it. No scene of
// the game holds one.
class ManagerSound : public Component {
 public:
  std::vector<AudioClipPtr> music;
  AudioClipPtr low_flapping, hard_flaping, low_wind, hard_wind;
  std::vector<AudioClipPtr> bodyfell;  // the first is the crash
  AudioClipPtr bonus_live_back, take_cash, move_force;
  Handle<AudioSource> _music, _flapping_low, _flapping_hard, _wind_low, _wind_hard, _bodyfell, _bonus_live_back,
      _take_cash;
  std::vector<Handle<AudioSource>> list_take_cash;
  Handle<AudioSource> _move_force;
  float _volumeSound = 1;
  float volume_wind_flapping = 1;
  float mix_wind_flapping = 0;  // 0 all low loops, 1 all hard ones
  bool _isPlaySoundWindFlapping = false;
  float music_koef = 0.3f;
  int index_current_music_track = 0;
  float timer_to_next_track = 0;
  Sequence nextTrack;
  bool _isPlayMusic = false;

  void StartCustom();
  float VolumeMusic() const;
  void SetVolumeMusic(float value);
  float VolumeSound() const { return _volumeSound; }
  void SetVolumeSound(float value);
  float PitchMusic() const;
  void SetPitchMusic(float value);
  float V_wind_flapping_mix() const { return mix_wind_flapping; }
  void SetV_wind_flapping_mix(float value);
  bool IsPlayMusic() const;
  void SetIsPlayMusic(bool value);
  bool IsPlaySoundWindFlapping() const { return _isPlaySoundWindFlapping; }
  void SetIsPlaySoundWindFlapping(bool value);
  bool IsPlaySoundCrash() const;
  void SetIsPlaySoundCrash(bool value);
  bool IsPlaySoundBonusLiveBack() const;
  void SetIsPlaySoundBonusLiveBack(bool value);
  bool IsPlaySoundBonusForceMove() const;
  void SetIsPlaySoundBonusForceMove(bool value);
  bool IsPlaySoundTakeCash() const;
  void SetIsPlaySoundTakeCash(bool value);
  void UpdateMusicSwitchTimer();

 private:
  void NextTrackSwitcher();
  void UpdateLoopVolumes();
  Handle<AudioSource> AddSource(const AudioClipPtr& clip, bool loop);
};

}  // namespace flipper
