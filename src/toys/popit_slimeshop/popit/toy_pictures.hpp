// The shelves' pictures of the toys, and the skins' patterns.
#pragma once

#include "engine/render/image.hpp"
#include "toys/popit_slimeshop/popit/toy_list.hpp"

namespace PopIt {

inline constexpr int kToyIconSide = 192;

// The toy seen from the front, lit from the top left, on a clear ground.
Image ToyIcon(const ToyDesign& design, int side = kToyIconSide);
// The same toy wearing a picture laid out as its own is, such as one the player painted.
Image ToyIcon(const ToyDesign& design, const Image& picture, int side = kToyIconSide);
// A pattern that repeats seamlessly across the toy's picture.
Image SkinPicture(const SkinDescription& skin, int width = 512, int height = 256, Vec2 repeats = {16, 8});

}  // namespace PopIt
