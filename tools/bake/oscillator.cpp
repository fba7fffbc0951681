/*
 * Makes the samples of one note, as a sum of sine partials or as band-passed noise. The voice
 * fixes the partials at construction; Tune derives the phase step, the modulation and the gains
 * from pitch and progress, and Next uses them for one sample. Tune has to come before the first
 * Next, because the gains start at zero, and may be repeated during the note since it leaves the
 * phase alone.
 */
#include "oscillator.hpp"

namespace bake {
namespace {

using Partials = std::vector<Oscillator::Partial>;

constexpr double kHighestPartial = 16000;
constexpr double kBubbleRise = 1.1;  // As a bubble nears the surface its ring rises by about an octave.

// A stride of 2 keeps the odd harmonics only. For Square the third has gain 0.8 / 3, about 0.27;
// for Pluck its decay is 2.5 * 2 = 5.
Partials Harmonics(int last, int stride, double gain, double falloff, double decay = 0) {
  Partials partials;
  for (int n = 1; n <= last; n += stride) partials.push_back({1.0 * n, gain / std::pow(n, falloff), decay * (n - 1)});
  return partials;
}

Partials PartialsOf(Voice voice) {
  switch (voice) {
    case Voice::Triangle: return {{1, 0.9}, {3, -0.1}, {5, 0.036}, {7, -0.018}, {9, 0.011}};
    case Voice::Square: return Harmonics(23, 2, 0.8, 1);
    case Voice::Saw: return Harmonics(24, 1, 0.6, 1);
    case Voice::Pluck: return Harmonics(10, 1, 0.7, 1.3, 2.5);
    case Voice::Bell:
      return {{1, 0.7}, {1.003, 0.15}, {2, 0.22, 2}, {2.76, 0.14, 6}, {4.07, 0.07, 10}, {5.4, 0.04, 18}};
    case Voice::Marimba: return {{1, 0.9}, {3.98, 0.25, 14}, {9.9, 0.06, 40}};
    case Voice::Keys: return {{1, 0.8}, {2, 0.25, 2}, {3, 0.08, 5}, {4, 0.04, 8}, {7, 0.02, 25}};
    case Voice::Pad: return {{1, 0.5}, {0.996, 0.22}, {1.005, 0.22}, {2.003, 0.14}, {1.994, 0.08}, {3.004, 0.05}};
    default: return {{1, 1}};
  }
}

}  // namespace

Oscillator::Oscillator(Voice kind, Colour tone, uint64_t seed)
    : voice_(kind), colour_(tone), partials_(PartialsOf(kind)), gains_(partials_.size()), dice_(seed) {}

void Oscillator::Tune(double hertz, double progress) {
  if (voice_ == Voice::Noise) {
    band_.Tune(hertz, colour_.q);
    // A narrow band holds little of the noise's power: make it up, so that gains compare between voices.
    noiseGain_ = 0.4 * std::sqrt(kSampleRate * colour_.q / hertz);
    return;
  }
  // A bubble tuned to 400 Hz ends at 400 * 2.1 = 840 Hz.
  if (voice_ == Voice::Bubble) hertz *= 1 + kBubbleRise * progress;
  phaseStep_ = 2 * std::numbers::pi * hertz / kSampleRate;
  modulation_ = colour_.fmIndex * std::exp(-2 * progress);
  for (size_t i = 0; i < partials_.size(); ++i) {
    // Full up to 12000 Hz, half at 14000 and silent from 16000, so a partial fades out instead of
    // clicking off as the pitch rises.
    const double audible = std::clamp((kHighestPartial - hertz * partials_[i].ratio) / 4000, 0.0, 1.0);
    gains_[i] = partials_[i].gain * audible * std::exp(-partials_[i].decay * progress);
  }
}

double Oscillator::Next() {
  if (voice_ == Voice::Noise) return noiseGain_ * band_.Run(dice_.Between(-1, 1)).band;
  const double angle = modulation_ > 0 ? phase_ + modulation_ * std::sin(phase_ * colour_.fmRatio) : phase_;
  // Not wrapped at a full turn: ratios such as 2.76 are not whole, so their sines would jump
  // there.
  phase_ += phaseStep_;
  double sample = 0;
  for (size_t i = 0; i < partials_.size(); ++i) sample += gains_[i] * std::sin(angle * partials_[i].ratio);
  return sample;
}

}  // namespace bake
