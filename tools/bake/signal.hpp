#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Signal = std::vector<double>;

inline size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  explicit Filter(double hertz = 1000, double q = 0.707) { Tune(hertz, q); }

  void Tune(double hertz, double q) {
    slope = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    damping = 1 / q;
    scale = 1 / (1 + slope * (slope + damping));
  }

  Output Run(double input) {
    const double band = scale * (bandState + slope * (input - lowState));
    const double low = lowState + slope * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {low, damping * band, input - damping * band - low};
  }

 private:
  double slope = 0, damping = 0, scale = 0;
  double bandState = 0, lowState = 0;
};

}  // namespace bake
