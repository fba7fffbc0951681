/*
 * Plays a vibration pattern as a row of single rumbles. Play starts the first step at once, and
 * Animate starts the next when the time of the last is up. All calls go to one RumblePlayer, so a
 * new pattern replaces the one that is playing.
 */
#include "platform/vibrator.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/window/device.hpp"

namespace platform {
namespace {

constexpr int64_t kLongestStep = 10'000;  // milliseconds

class RumblePlayer : public System {
 public:
  void Play(std::vector<int64_t> newPattern, std::vector<int> newAmplitudes, int newRepeat) {
    pattern = std::move(newPattern);
    amplitudes = std::move(newAmplitudes);
    // Step reads both lists at the same index; steps without an amplitude are filled up with 0 and
    // are silent.
    amplitudes.resize(pattern.size());
    repeat = newRepeat;
    next = 0;
    if (!pattern.empty()) Step();
  }

  void Animate() override {
    if (next < pattern.size() && Time::PreciseUnscaled() >= stepEnd) Step();
  }

 private:
  void Step() {
    const int milliseconds = static_cast<int>(std::clamp<int64_t>(pattern[next], 0, kLongestStep));
    Device::Rumble(std::clamp(amplitudes[next], 0, 255) / 255.f, milliseconds);
    stepEnd = Time::PreciseUnscaled() + milliseconds / 1000.0;
    // With three steps and a repeat of 1 the order is 0, 1, 2, 1, 2 and so on. With -1, `next`
    // stays at 3 and Animate does nothing more.
    if (++next == pattern.size() && repeat >= 0) next = repeat;
  }

  std::vector<int64_t> pattern;
  std::vector<int> amplitudes;
  int repeat = -1;
  size_t next = 0;
  double stepEnd = 0;
};

class Rumble : public Vibrator {
 public:
  bool HasVibrator() const override { return Device::CanRumble(); }
  bool HasAmplitudeControl() const override { return HasVibrator(); }
  void VibrateOneShot(int64_t milliseconds, int amplitude) override { VibratePattern({milliseconds}, {amplitude}, -1); }
  void VibratePattern(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) override {
    System::Use<RumblePlayer>().Play(pattern, amplitudes, repeat);
  }
  // A silent step of no length takes the pattern's place, and as it does not repeat, nothing
  // follows it.
  void CancelVibration() override { VibrateOneShot(0, 0); }
};

}  // namespace

std::unique_ptr<Vibrator> Vibrator::MakeLocal() { return std::make_unique<Rumble>(); }

}  // namespace platform
