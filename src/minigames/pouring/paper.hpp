#pragma once

#include "engine/render/resources.hpp"
#include "look/palette.hpp"

namespace pouring {

using namespace engine;

// Squared paper, shaded over the height of the screen. It is opaque and reads no texture, which makes it by far the
// cheapest way to cover a large part of the stage.
MaterialPtr PaperMaterial(const look::Sky& shade, Color ruling = kClear);

}  // namespace pouring
