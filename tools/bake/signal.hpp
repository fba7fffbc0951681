/*
 * Holds sound as doubles at one fixed rate and filters it sample by sample. Tune changes the
 * coefficients but not the two states, so a filter can be swept in mid-sound.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Signal = std::vector<double>;

inline size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  explicit Filter(double hertz = 1000, double q = 0.707) { Tune(hertz, q); }

  void Tune(double hertz, double q) {
    // The tangent grows without bound towards half the sample rate, hence the cap at 0.45 of the
    // rate, 19845 Hz.
    slope_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    damping_ = 1 / q;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Output Run(double input) {
    const double band = scale_ * (bandState_ + slope_ * (input - lowState_));
    const double low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    // The three outputs add up to the input.
    return {low, damping_ * band, input - damping_ * band - low};
  }

 private:
  double slope_ = 0, damping_ = 0, scale_ = 0;
  double bandState_ = 0, lowState_ = 0;
};

}  // namespace bake
