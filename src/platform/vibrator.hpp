#pragma once

#include <cstdint>
#include <vector>

#include "platform/service.hpp"

namespace platform {

// The vibration motor; on the desktop, the rumble of a game controller. Amplitudes are 1 to 255.
class Vibrator : public Service<Vibrator> {
 public:
  static std::unique_ptr<Vibrator> MakeLocal();

  virtual bool HasVibrator() const = 0;
  virtual bool HasAmplitudeControl() const = 0;
  virtual void VibrateOneShot(int64_t milliseconds, int amplitude) = 0;
  // Step i lasts pattern[i] milliseconds at amplitudes[i]. It goes on from step `repeat` for ever, unless that is -1.
  virtual void VibratePattern(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) = 0;
  virtual void CancelVibration() = 0;
};

}  // namespace platform
