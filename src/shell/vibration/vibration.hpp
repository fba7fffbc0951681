#pragma once

#include <cstdint>
#include <vector>

namespace shell {

// The value is the motor's amplitude.
enum class VibrateAmplitude { Short = 75, Long = 140 };

// None of these consults the player's switch: a game that honours it asks VibrationController first.
struct Vibration {
  static void Vibrate(int64_t milliseconds = 55, VibrateAmplitude amplitude = VibrateAmplitude::Short);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
};

// The motor itself; amplitudes are 1 to 255.
struct VibrationAndroid {
  static bool HasVibrator();
  static bool HasAmplitudeControl();
  static void Vibrate(int64_t milliseconds, int amplitude);
  static void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
  static void Cancel();
};

struct VibrationIOS {
  static bool HasVibrator() { return false; }
};

}  // namespace shell
