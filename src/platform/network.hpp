#pragma once

#include <string>

#include "engine/core/wall_clock.hpp"
#include "platform/service.hpp"

namespace platform {

struct NetworkTime {
  bool succeeded = false;
  WallClock::Instant time;  // after a failure, the device's clock as it was before the request
  std::string error;
};

// The network's clock, and whether the network can be reached: both by asking the settings' `timeHost`. With none
// named, the device answers for it. A good answer serves for a minute, so asking in every frame is fine.
class Network : public Service<Network> {
 public:
  static std::unique_ptr<Network> MakeLocal();

  // For rehearsing the offline notices: every request fails.
  static inline bool isCutOff = false;

  // Answers exactly once, within the settings' time-out.
  virtual void RequestTime(Callback<const NetworkTime&> answer) = 0;
  // Whether the host answers with a status from 200 to 298. Blocks until it does, or until the time-out.
  virtual bool CheckConnection() = 0;
};

}  // namespace platform
