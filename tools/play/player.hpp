#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/scene/engine.hpp"

namespace play {

inline constexpr int kShotWidth = 540;
inline constexpr int kShotHeight = 960;

struct Options {
  std::string data;
  uint64_t seed = 1;
  double step = 1.0 / 60;
  std::string scene;
  std::vector<std::string> allowed;  // from every `allow` of the script
};

// What lasts from one life of the app to the next.
struct World {
  engine::WallClock::Instant clock;
  int lives = 0;
  bool isOnline = true;
  std::vector<std::string> events;    // analytics events, by name
  std::vector<std::string> shared;    // what was handed to the share sheet
  std::map<std::string, int> sounds;  // how many times each clip could be heard
};

// One life of the app, and the hands that play it. Whatever lets time pass throws LineFailed if the game faults.
class Player : public engine::Object {
 public:
  Player(const Options& options, World& world);
  ~Player() override;

  const Options& options;
  World& world;

  void Start();
  void Quit();
  bool IsRunning() const { return engine_ != nullptr; }
  engine::Engine& App() { return *engine_; }

  // A frame's length: longer while a scene asks for fewer frames a second.
  double Step() const;
  void Frame(const std::function<void()>& draw = {});
  // How many frames this life has run.
  int Frames() const { return frames_; }
  void Wait(double seconds);
  // Answers whether it came to hold in time.
  bool WaitUntil(const std::function<bool()>& holds, double seconds);
  void ThrowIfFaulted();
  // The app dies between two frames, `frames` frames from now, in whatever line is running then. `die` ends the life.
  void KillAfter(int frames) { killIn_ = frames; }
  std::function<void()> die;

  void Down(int finger, engine::Vec2 point);
  void Place(int finger, engine::Vec2 point);
  void Move(int finger, engine::Vec2 to, double seconds);
  void Up(int finger);
  const std::map<int, engine::Vec2>& HeldFingers() const { return held_; }

  // Slides finger 0 from `thumb` by `dx` pixels; a thumb that would go farther than `reach` from `home` is lifted and
  // comes down at `home` again, as a player's does at the screen's edge.
  void Steer(engine::Vec2& thumb, float dx, engine::Vec2 home, float reach);
  void Tap(engine::Vec2 point);
  void Tap(const std::string& control);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  // Fingers 0 and 1 side by side about a centre, moving together from one gap to another, then lifted.
  void Pinch(engine::Vec2 centre, float fromGap, float toGap, double seconds);

  void SetOnline(bool isOnline);
  bool IsVideoShowing() const;
  // Waits for a video to show, and watches it to its end or closes it.
  void EndVideo(bool isWatched);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::map<int, engine::Vec2> held_;
  std::vector<std::string> faults_;
  int killIn_ = -1;
  int frames_ = 0;
};

}  // namespace play
