// The developers' panel over the match-three scene: lines that the game's parts write each frame, by category, and
// the actions that the parts register. Only the developers' scene holds one; without it every call does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Label;
}

namespace match3 {

class DebugPanel : public engine::Single<DebugPanel> {
 public:
  engine::Handle<engine::Label> label;
  // Real seconds between two counts of the line "FPS" of "System".
  float fpsUpdateDelay = 0.5f;

  static void Log(const std::string& category, const std::string& name, const std::string& text);
  static void AddAction(const std::string& name, std::function<void()> action);
  void Register(const std::string& name, std::function<void()> action) { actions_[name] = std::move(action); }
  static void Run(const std::string& name);
  const std::map<std::string, std::function<void()>>& Actions() const { return actions_; }

  void Update() override;

 private:
  std::map<std::string, std::map<std::string, std::string>> lines_;
  std::map<std::string, std::function<void()>> actions_;
  std::string shown_;
  float fpsTime = -1;
  int FPSCounter = 0;
};

// The developers' camera: W brings the board nearer and S or X takes it away, A moves it up and D down, a step a
// frame; V goes back to the game's first scene. The board's view is flat, so nearer is larger.
class MovCam : public engine::Component {
 public:
  engine::Handle<engine::Node> camSet;
  float moveCamSpeed = 1;

  void Update() override;
  // Quits the application while T is held.
  void VQuit();
};

void BuildMatch3LabScene(engine::Handle<engine::Node> root);

}  // namespace match3
