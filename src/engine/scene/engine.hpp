#pragma once

#include <functional>

namespace engine {

// The running engine, for a host: the real window, the script driver or a test. One exists at a time. Destroying it
// destroys every scene and system, and forgets the registered scenes and templates.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;

  // Runs one frame that took `realSeconds`. `draw` is called at the point where the frame is ready to be drawn.
  void Tick(double realSeconds, const std::function<void()>& draw = {});

  // Each tells the components, and then waits until the store is on disk. No frame runs in the background.
  void EnterBackground();
  void Resume();
  void Quit();
};

}  // namespace engine
