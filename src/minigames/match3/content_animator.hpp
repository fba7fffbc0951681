// A piece's clips, asked for by name: "Awake", "Press", "Destroying" and the rest. Each clip is a drawn state with a
// clock of its own, which its owner reads to draw the piece; a name the piece has no clip for does nothing. Clips of
// one layer replace each other; a looping clip runs until it is stopped or completed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace match3 {

class ContentAnimator {
 public:
  struct Clip {
    std::string name;
    float length = 0;  // seconds; a cycle of a looping clip
    bool loop = false;
    int layer = 0;
  };

  explicit ContentAnimator(std::vector<Clip> clips = {}) : clips_(std::move(clips)) {}

  std::string current_clip;  // the name last played, or empty

  void Play(std::string_view name);
  bool IsPlaying() const { return !running_.empty(); }
  bool IsPlaying(std::string_view name) const;
  void Stop(std::string_view name);
  // A looping clip finishes the cycle it is in, then stops.
  void Complete(std::string_view name);
  // How far it has come, 0 to 1 (through its cycle, for a looping one); nothing while it does not play.
  std::optional<float> Progress(std::string_view name) const;
  void Step(float dt);
  const Clip* Find(std::string_view name) const;

 private:
  struct Running {
    const Clip* clip;
    float time = 0;
    std::optional<float> until;  // a completed loop's end
  };
  std::vector<Clip> clips_;
  std::vector<Running> running_;
};

}  // namespace match3
