#pragma once

#include "engine/core/log.hpp"

namespace shell {

// For a service whose log lines are written only while a designer's switch is on.
class DebugLines {
 public:
  bool debug = false;

  template <class... Args>
  void DebugLog(fmt::format_string<Args...> format, Args&&... args) const {
    if (debug) engine::Log::Info(format, std::forward<Args>(args)...);
  }
};

}  // namespace shell
