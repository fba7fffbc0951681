/*
 * Computes the camera's size and place for framing the board, and the steps of its moves, as plain
 * functions without state.
 */
#include "minigames/match3/engine/game_camera.hpp"

#include <algorithm>
#include <cmath>

namespace match3 {

using engine::Vec2;
using engine::Vec3;

// The larger demand wins, so the area fits both ways. An 8 by 8 area with s = 1, a field filling
// its rectangle and a 1000 by 2000 screen need 8 across and 4 up, giving 8.
float GetTargetSize(Area area, float s, const FieldArea& field, Vec2 screen) {
  const float across = (area.size.x * s / 2) * (field.screenSize.x / field.size.x) * (screen.y / screen.x);
  const float up = (area.size.y * s / 2) * (field.screenSize.y / field.size.y);
  return std::max(across, up);
}

Vec3 FramedPosition(Area area, float s, const FieldArea& field, Vec2 screen, float size) {
  return {(-2 * field.position.x / field.screenSize.x) * size * (screen.x / screen.y) +
              (area.size.x / 2.f + area.position.x) * s,
          (-2 * field.position.y / field.screenSize.y) * size + (area.size.y / 2.f + area.position.y) * s, -10};
}

Vec2 WaitingPosition(Area area, float y) { return {static_cast<float>(area.size.x / 2), y}; }

Vec2 StepTowards(Vec2 from, Vec2 to, float maxStep) {
  const Vec2 way = to - from;
  const float length = engine::Length(way);
  if (length <= maxStep || engine::SqrLength(way) < 1e-10f) return to;
  const Vec2 next = from + way * (maxStep / length);
  return engine::SqrLength(to - next) < 1e-10f ? to : next;
}

float HideTime(float t, float dt) { return std::min(1.f, t + ((0.5f - std::abs(0.5f - t)) + 0.05f) * dt * 6); }

}  // namespace match3
