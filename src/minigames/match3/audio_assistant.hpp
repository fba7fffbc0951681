// Match-three's music and sound effects. The music plays its tracks by full name, cross-fading from one to the next on
// real time; the effects are the sound service's, each heard at most once in any 0.02 s however many pieces ask for it
// at once. The hub's sound switch is the one switch: off, it silences the game, and the music does not start. The
// volumes are kept in the settings store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class AudioSource;
}

namespace match3 {

class AudioAssistant : public engine::Single<AudioAssistant> {
 public:
  static constexpr std::string_view kMusicVolumeKey = "Music Volume";
  static constexpr std::string_view kSfxVolumeKey = "SFX Volume";
  static constexpr float kFadeOutSeconds = 0.1f, kFadeInSeconds = 0.3f;
  static constexpr float mixBufferClearDelay = 0.02f;
  // The names heard since the buffer was last emptied.
  static inline std::vector<std::string> mixBuffer;

  struct MusicTrack {
    std::string name, path, fullName;  // the full name is the path, "/" and the name, or the name alone
    engine::AudioClipPtr track;
    int id = 0;
  };

  engine::Handle<engine::AudioSource> music;
  std::vector<MusicTrack> tracks;
  bool mute = false;  // the hub's sound switch is off
  std::string currentTrack;

  // Plays the sound service's sound once, at the effects' volume; whether it sounded.
  static bool Shot(std::string_view name, float volume = 1);

  float MusicVolume() const { return musicVolume_; }
  float SfxVolume() const { return sfxVolume_; }
  // The same track goes on; another, or none for an empty name, cross-fades in.
  void PlayMusic(const std::string& trackName);
  bool IsFading() const { return phase_ != Phase::Idle; }

  void OnCreate() override;
  void Update() override;

 private:
  enum class Phase { Idle, Out, In };
  float FullVolume() const;
  void SetLevel(float fraction);
  void Switch();

  float musicVolume_ = 0.5f, sfxVolume_ = 1;
  Phase phase_ = Phase::Idle;
  float fade_ = 0;
  engine::AudioClipPtr next_;
  static inline float bufferedAt_ = 0;
};

}  // namespace match3
