/*
 * Reads the device's clock and zone until Simulate is called, and from then on a made-up clock
 * that Advance moves.
 */
#include "engine/core/wall_clock.hpp"

#include <ctime>
#include <optional>

namespace engine::WallClock {
namespace {

using namespace std::chrono;

struct Simulation {
  Instant start;
  seconds utcOffset;
  // Seconds as a double, rounded only in Now, so advances below a microsecond still add up.
  duration<double> elapsed{};
};
std::optional<Simulation> simulation;

}  // namespace

Instant Now() {
  if (simulation) return simulation->start + round<microseconds>(simulation->elapsed);
  return floor<microseconds>(system_clock::now());
}

seconds UtcOffset(Instant at) {
  if (simulation) return simulation->utcOffset;
  const std::time_t time = floor<seconds>(at).time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

// A second call starts over with `elapsed` at 0.
void Simulate(Instant start, seconds utcOffset) { simulation = Simulation{start, utcOffset}; }

void Advance(double seconds) {
  if (simulation) simulation->elapsed += duration<double>(seconds);
}

}  // namespace engine::WallClock
