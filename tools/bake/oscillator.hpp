#pragma once

#include "dice.hpp"
#include "signal.hpp"
#include "sound_recipe.hpp"

namespace bake {

/// The raw tone of one note. Every voice but noise is a sum of sines, so none aliases.
class Oscillator {
 public:
  struct Colour {
    double q, fmIndex, fmRatio;
  };
  struct Partial {
    double ratio, gain;
    double decay = 0;  ///< How much faster than the note it dies away.
  };

  Oscillator(Voice kind, Colour tone, uint64_t seed);

  /// `progress` runs 0..1 over the note.
  void Tune(double hertz, double progress);
  double Next();

 private:
  Voice voice;
  Colour colour;
  std::vector<Partial> partials;
  std::vector<double> gains;
  double phase = 0, phaseStep = 0, modulation = 0;
  Dice dice;
  Filter band;
  double noiseGain = 0;
};

}  // namespace bake
