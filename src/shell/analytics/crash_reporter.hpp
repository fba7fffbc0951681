#pragma once

#include "engine/scene/component.hpp"
#include "shell/bases/debug_lines.hpp"

namespace Zib {

using namespace shell;

// Starts the crash reports once analytics is ready, and can throw test errors for checking them.
class CrashReporter : public engine::Component, public DebugLines {
 public:
  int delayBetweenExceptions = 60;  // real seconds

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Init();

  float currentTimer = 0;
  bool isInit = false;
  bool isThrowTestException = false;
};

}  // namespace Zib

namespace shell {
using Zib::CrashReporter;
}  // namespace shell
