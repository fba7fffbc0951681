// The clock that timed rewards run on: the network's time, asked of the project's one network clock, then kept going
// by the frames' real time. Until it is known nothing timed happens; a failed request is tried again 20 s later.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.hpp"

namespace match3 {

class NetworkClock : public engine::Single<NetworkClock> {
 public:
  static constexpr float kRetrySeconds = 20;

  // UTC and the device's offset, in 100-nanosecond ticks. They outlive the scene: a time known from an earlier
  // visit stays known, but moves on only once this visit's request has been answered.
  static inline std::optional<int64_t> now;
  static inline int64_t timeZone = 0;

  static bool IsKnown() { return now.has_value(); }
  static std::optional<int64_t> NowLocal() { return now ? std::optional(*now + timeZone) : std::nullopt; }

  void Start() override;
  void Update() override;

 private:
  void Ask();

  bool isFresh_ = false;
  bool isAsking_ = false;
  float retryIn_ = -1;
};

}  // namespace match3
