#include "minigames/match3/engine/game_camera.hpp"

#include <algorithm>

namespace match3 {

using engine::Vec2;
using engine::Vec3;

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

}  // namespace match3
