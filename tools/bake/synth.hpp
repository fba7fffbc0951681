#pragma once

#include "signal.hpp"
#include "sound_recipe.hpp"

namespace bake {

// Plays every note of every layer: dry, and at whatever loudness they add up to.
Signal Synthesise(const SoundRecipe& recipe);

}  // namespace bake
