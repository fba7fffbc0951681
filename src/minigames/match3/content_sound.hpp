// A piece's sounds and buzzes, asked for by name as its clips are: the code plays "Explosion", and the piece's own
// list says which sound that is and how long the phone buzzes with it. A name the piece does not list does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace match3 {

// The sound effects by their full names. Each sounds at most once in any 0.02 s of real time, however many pieces ask
// for it at once: a blast that takes a whole row is heard as one.
struct AudioAssistant {
  static constexpr float mixBufferClearDelay = 0.02f;
  // The names heard since the buffer was last emptied.
  static inline std::vector<std::string> mixBuffer;

  // Whether it sounded.
  static bool Shot(std::string_view name, float volume = 1);

 private:
  static inline float bufferedAt_ = 0;
};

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
