#pragma once

#include <string_view>

#include "engine/render/resources.hpp"

namespace hub {

inline constexpr std::string_view kThumbnailFolder = "Thumbnails/";

// Makes LoadSprite("Thumbnails/Slimes/galaxy/3") a picture of the material "Slimes/galaxy/3", squeezed: a square with
// round corners, 200 pixels across, which costs nothing until it is first drawn.
void ProvideSlimeThumbnails();
// The same, by the material's path.
engine::SpritePtr SlimeThumbnail(std::string_view materialPath);

}  // namespace hub
