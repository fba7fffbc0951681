/*
 * Hands vibration requests to the platform's vibrator. Vibration turns its simpler arguments into
 * amplitudes and calls VibrationAndroid, which forwards its own arguments unchanged.
 */
#include "shell/vibration/vibration.hpp"

#include "platform/vibrator.hpp"

namespace shell {

using platform::Vibrator;

void Vibration::Vibrate(int64_t milliseconds, VibrateAmplitude amplitude) {
  // Short arrives as 75 and Long as 140.
  VibrationAndroid::Vibrate(milliseconds, static_cast<int>(amplitude));
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  VibrationAndroid::Vibrate(pattern, {50, 50, 50}, repeat);
}

bool VibrationAndroid::HasVibrator() { return Vibrator::Get().HasVibrator(); }

bool VibrationAndroid::HasAmplitudeControl() { return Vibrator::Get().HasAmplitudeControl(); }

// Nothing is clamped on the way, so the caller has to keep the amplitude in range.
void VibrationAndroid::Vibrate(int64_t milliseconds, int amplitude) {
  Vibrator::Get().VibrateOneShot(milliseconds, amplitude);
}

void VibrationAndroid::Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
  Vibrator::Get().VibratePattern(pattern, amplitudes, repeat);
}

void VibrationAndroid::Cancel() { Vibrator::Get().CancelVibration(); }

}  // namespace shell
