// Hard-edged figures in a readable texture. Points are its pixels; what falls outside is left out.
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/color32.hpp"
#include "engine/render/resources.hpp"

namespace engine::BitmapDrawing {

// One pixel wide, both ends included.
void DrawLine(Texture& texture, Vec2i from, Vec2i to, Color32 color);
void DrawFilledCircle(Texture& texture, Vec2i center, int radius, Color32 color);

}  // namespace engine::BitmapDrawing
