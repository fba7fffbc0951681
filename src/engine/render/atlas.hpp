#pragma once

#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Gives a small picture room on a page that it shares with others, for good, and a large one a texture of its own.
Sprite::Region PackIntoAtlas(Image image);

}  // namespace engine
