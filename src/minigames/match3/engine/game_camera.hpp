// Framing the board: the camera's half-height and place that make the board's area fill the rectangle that the
// screen's layout keeps for it (the field area).
#pragma once

#include "engine/core/math.hpp"
#include "minigames/match3/core/geometry.hpp"

namespace match3 {

// The field area: its anchored place and size, and the size of the rectangle it lies in.
struct FieldArea {
  engine::Vec2 position{0}, size{1}, screenSize{1};
};

// The half-height that fits `area` (in cells of `s` units) into the field area both ways, on a screen of `screen`
// pixels.
float GetTargetSize(Area area, float s, const FieldArea& field, engine::Vec2 screen);
// Where the camera stands so that the board's centre lands on the field area's centre.
engine::Vec3 FramedPosition(Area area, float s, const FieldArea& field, engine::Vec2 screen, float size);

}  // namespace match3
