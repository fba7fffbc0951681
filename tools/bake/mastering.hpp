#pragma once

#include "signal.hpp"
#include "sound_recipe.hpp"

namespace bake {

// Adds echo and reverberation, closes the loop or trims the tail, and sets the loudness without clipping.
Signal Master(Signal signal, const SoundRecipe& recipe);

// Mono, 16 bits.
std::string EncodeWav(const Signal& signal);

}  // namespace bake
