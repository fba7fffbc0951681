// The shelves' pictures of the toys, and the skins' patterns.
#pragma once

#include "engine/render/image.hpp"
#include "toys/popit_slimeshop/popit/toy_list.hpp"

namespace PopIt {

// The toy seen from the front, lit from the top left, on a clear ground.
Image ToyIcon(const ToyDesign& design, int side = 192);
// A pattern that repeats seamlessly across the toy's picture.
Image SkinPicture(const SkinDescription& skin, int width = 512, int height = 256, Vec2 repeats = {16, 8});

}  // namespace PopIt
