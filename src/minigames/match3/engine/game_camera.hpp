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
// Where the camera waits before the board is shown: half the area's width in whole cells across, `y` up.
engine::Vec2 WaitingPosition(Area area, float y);
// One step of a framing move: towards `to` by at most `maxStep`; there exactly once the squared distance to it is
// below 1e-10.
engine::Vec2 StepTowards(engine::Vec2 from, engine::Vec2 to, float maxStep);
// The time of the hiding move after a frame of `dt`: slow at both ends, never past 1.
float HideTime(float t, float dt);

}  // namespace match3
