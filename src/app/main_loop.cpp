#include "app/main_loop.hpp"

#include <chrono>
#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/engine.hpp"
#include "engine/window/window.hpp"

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

}  // namespace

void RunInWindow(const std::function<void()>& boot) {
  Window window{std::string(Application::kProductName)};
  Random::Seed(std::chrono::system_clock::now().time_since_epoch().count());
  Engine engine;
  Audio::OpenDevice();
  boot();

  const std::function<void()> draw = [&] {
    const Vec2i size = window.PixelSize();
    Graphics::DrawToWindow(size.x, size.y, window.Viewport());
    window.Present();
  };
  for (FramePacer pacer; !Application::IsQuitRequested();) {
    const double seconds = pacer.NextFrame();
    if (!window.PumpEvents(engine)) break;
    engine.Tick(seconds, draw);
  }
  engine.Quit();
  Audio::CloseDevice();
}

}  // namespace app
