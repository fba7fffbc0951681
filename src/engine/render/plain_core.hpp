#pragma once

#include <optional>

#include "engine/render/color32.hpp"
#include "engine/render/resources.hpp"

namespace engine {

struct Border;

// The part of a sliced picture that is all one colour: its middle, and as much of each side as goes on in that colour.
// Most of a card, a frame or a veil lies in it, and is drawn without reading a texture, or not at all if it is clear.
// On the software driver that is a third of the work.
struct PlainCore {
  Color32 color;
  Vec2 rimBefore, rimAfter;  // what is left outside it, at the left and bottom and at the right and top
};

// `size`, `border` and the rims are in the same units.
std::optional<PlainCore> FindPlainCore(const Image& picture, Vec2 size, const Border& border);

}  // namespace engine
