#pragma once

#include <chrono>

// The one door to the date and the time zone.
namespace engine::WallClock {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

Instant Now();
// Local time minus UTC at that instant.
std::chrono::seconds UtcOffset(Instant at);

// Replaces the device's clock by one that moves only with the frames and with Advance.
void Simulate(Instant start, std::chrono::seconds utcOffset = {});
// Does nothing to the device's clock.
void Advance(double seconds);

}  // namespace engine::WallClock
