// A piece's sounds and buzzes, asked for by name as its clips are: the code plays "Explosion", and the piece's own
// list says which sound that is and how long the phone buzzes with it. A name the piece does not list does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/match3/audio_assistant.hpp"

namespace match3 {

class ContentVibration {
 public:
  struct VibroClip {
    std::string name;
    int64_t duration = 0;  // milliseconds
  };
  explicit ContentVibration(const std::vector<VibroClip>& clips = {});

  // One short buzz for the name's duration, when it has one and the player's vibration switch is on.
  void Shot(std::string_view name) const;
  int64_t Duration(std::string_view name) const;

 private:
  std::map<std::string, int64_t, std::less<>> clips_;
};

class ContentSound {
 public:
  struct Sound {
    std::string name;
    std::string clip;  // the sound service's name for it
  };
  explicit ContentSound(const std::vector<Sound>& clips = {}, bool onlyDuringSession = false,
                        const ContentVibration* vibration = nullptr);

  // Whether a level is being played now; the match-three game answers it while its scene runs.
  static inline std::function<bool()> isSessionPlaying;

  bool onlyDuringSession;  // silent on the level map and once the level has ended
  const ContentVibration* vibration;

  // Whether the name is one of its sounds and was asked for; through the assistant's buffer.
  bool Play(std::string_view name, float volume = 1) const;

 private:
  std::map<std::string, std::string, std::less<>> clips_;
};

}  // namespace match3
