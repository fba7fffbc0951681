#pragma once

#include "dice.hpp"
#include "signal.hpp"
#include "sound_recipe.hpp"

namespace bake {

// The raw tone of one note. Every voice but noise is a sum of sines, so none aliases.
class Oscillator {
 public:
  struct Colour {
    double q, fmIndex, fmRatio;
  };
  struct Partial {
    double ratio, gain;
    double decay = 0;  // How much faster than the note it dies away.
  };

  Oscillator(Voice kind, Colour tone, uint64_t seed);

  // `progress` runs 0..1 over the note.
  void Tune(double hertz, double progress);
  double Next();

 private:
  Voice voice_;
  Colour colour_;
  std::vector<Partial> partials_;
  std::vector<double> gains_;
  double phase_ = 0, phaseStep_ = 0, modulation_ = 0;
  Dice dice_;
  Filter band_;
  double noiseGain_ = 0;
};

}  // namespace bake
