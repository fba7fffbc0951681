#include "app/main_loop.hpp"

#include <chrono>
#include <thread>

#include "app/boot.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/folders.hpp"
#include "engine/core/guard.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/engine.hpp"
#include "engine/window/device.hpp"
#include "engine/window/window.hpp"
#include "hub/select/shelves_scene.hpp"
#include "platform/link_inbox.hpp"

namespace app {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Keeps frames at the target rate on a display of any speed, with or without vertical sync.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and answers the seconds since the last.
  double NextFrame() {
    const Clock::duration period = Clock::duration(1s) / Time::TargetFrameRate();
    // By deadlines, so that oversleeping does not add up; but time that was lost is not caught up.
    due_ = std::max(due_ + period, Clock::now() - period / 4);
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
  }

 private:
  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

// The start-up is mostly waiting, and much of it is counted in frames. So that opening the window and drawing slowly
// add nothing to it, the frames that they cost are run without a picture; and the wait is spent on the hub's pictures.
class StartUp {
 public:
  explicit StartUp(std::string firstScene) : firstScene_(std::move(firstScene)) {
    if (!Boot(firstScene_)) throw std::runtime_error("There is no scene named " + firstScene_);
    if (firstScene_.empty()) unprepared_ = hub::FirstShelfPictures();
  }

  // Runs the frames that were missed in `seconds`, and answers what is left for the one that is drawn.
  double CatchUp(Engine& engine, double seconds) {
    constexpr double kFrame = 1.0 / Time::kMaxFrameRate;
    for (; !IsOver() && seconds > 1.5 * kFrame; seconds -= kFrame) engine.Tick(kFrame);
    return seconds;
  }

  void PrepareOnePicture() {
    if (IsOver() || unprepared_.empty()) return;
    Guarded([&] { unprepared_.back()->GetRegion(); });
    unprepared_.pop_back();
  }

 private:
  bool IsOver() { return isOver_ = isOver_ || IsReady(firstScene_); }

  std::string firstScene_;
  std::vector<SpritePtr> unprepared_;
  bool isOver_ = false;
};

// A minimised game runs no frames, so it would not notice a link that is handed to it.
void DozeOrComeBackForLink() {
  std::this_thread::sleep_for(std::chrono::duration<double>(platform::LinkInbox::kPeriod));
  if (!platform::LinkInbox(Folders::Data()).IsEmpty()) Device::RaiseWindow();
}

}  // namespace

void RunInWindow(const std::string& firstScene) {
  FramePacer pacer;  // first, so that the time that the window takes is counted
  Window window{std::string(Application::kProductName)};
  Random::Seed(std::chrono::system_clock::now().time_since_epoch().count());
  Engine engine;
  StartUp startUp(firstScene);
  Audio::OpenDevice();

  const std::function<void()> draw = [&] {
    const Vec2i size = window.PixelSize();
    Graphics::DrawToWindow(size.x, size.y, window.Viewport());
    window.Present();
  };
  while (!Application::IsQuitRequested()) {
    if (Application::IsInBackground()) DozeOrComeBackForLink();
    const double seconds = pacer.NextFrame();
    if (!window.PumpEvents(engine)) break;
    engine.Tick(startUp.CatchUp(engine, seconds), draw);
    startUp.PrepareOnePicture();
  }
  engine.Quit();
  Audio::CloseDevice();
}

}  // namespace app
