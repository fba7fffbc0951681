/*
 * Start takes the device's UTC offset and sends the first request; the answer either sets the
 * shared `now` or arms a retry, and Update moves the time on and fires that retry.
 */
#include "minigames/match3/network_clock.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "minigames/match3/engine/spin_wheel.hpp"
#include "minigames/match3/item_mask.hpp"
#include "platform/network.hpp"

namespace match3 {

using namespace engine;

namespace {

// The factor of 10 fits an instant counted in microseconds: one second is 1,000,000 of them and
// 10,000,000 ticks.
int64_t Ticks(engine::WallClock::Instant instant) { return instant.time_since_epoch().count() * 10 + kUnixEpochTicks; }

}  // namespace

void NetworkClock::Start() {
  timeZone =
      std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::UtcOffset(engine::WallClock::Now())).count() *
      kTicksPerSecond;
  Ask();
}

void NetworkClock::Ask() {
  isAsking_ = true;
  platform::Network::Get().RequestTime([self = Handle<NetworkClock>(this)](const platform::NetworkTime& answer) {
    if (!self) return;
    self->isAsking_ = false;
    if (!answer.succeeded) {
      Log::Info("The network's time is not known: {}", answer.error);
      self->retryIn_ = kRetrySeconds;
      return;
    }
    now = Ticks(answer.time);
    // What waits for the time (the spin timers, whatever reads "TimeIsKnown") is told of its first answer.
    if (!std::exchange(self->isFresh_, true)) ItemCounter::RefreshAll();
  });
}

void NetworkClock::Update() {
  if (isFresh_ && now) *now += static_cast<int64_t>(static_cast<double>(Time::UnscaledDelta()) * kTicksPerSecond);
  // A countdown at or below zero is idle and is not lowered further, so each failure leads to one
  // new request.
  if (retryIn_ > 0 && (retryIn_ -= Time::Delta()) <= 0 && !isAsking_) Ask();
}

}  // namespace match3
