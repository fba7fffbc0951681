#pragma once

#include <string_view>

#include "engine/render/resources.hpp"

namespace hub {

// LoadSprite("Thumbnails/Slimes/galaxy/3") is the thumbnail of the material "Slimes/galaxy/3".
inline constexpr std::string_view kThumbnailFolder = "Thumbnails/";

// A picture of the material, squeezed: a square with round corners, 200 pixels across. It costs nothing until it is
// first drawn, is kept from then on, and shares an atlas page with its neighbours. Nothing for an unknown path.
engine::SpritePtr SlimeThumbnail(std::string_view materialPath);

void ProvideSlimeThumbnails();

}  // namespace hub
