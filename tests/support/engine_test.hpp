#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// A fresh folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A running engine with an empty scene, an empty store in memory, sandboxed folders, seed 1, and a simulated clock
// at 2025-03-10 12:00 UTC. A fault that the test did not claim with TakeLogged fails it.
class EngineTest : public testing::Test, public Object {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Loads a scene made by `build`, and runs until its components have started.
  void LoadScene(const std::string& name, const std::function<void(Handle<Node>)>& build);
  // A finger's press for one frame, and its lift.
  void Tap(Vec2 screenPoint);
  // How many entries containing `text` were logged since the last such call.
  int TakeLogged(std::string_view text);

  TemporaryFolder folder;
  std::unique_ptr<Engine> engine;

 private:
  std::vector<LogEntry> logged_;
};

// Checks the shown controls that take the pointer and whose names start with `prefix` against a finger: each at least
// 88 of the screen's 720 across both ways, none overlapping another, and each reached by a press on it. A failure names
// the control.
void ExpectFingerSized(std::string_view prefix);

}  // namespace engine
