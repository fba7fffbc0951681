#pragma once

#include <string>

#include "platform/service.hpp"

namespace platform {

// The core that a store's other services stand on. The desktop's needs nothing, and starts at once.
class GameServices : public Service<GameServices> {
 public:
  static std::unique_ptr<GameServices> MakeLocal();

  // `done` is told whether it started.
  virtual void Start(const std::string& environment, Callback<bool> done) = 0;
};

}  // namespace platform
