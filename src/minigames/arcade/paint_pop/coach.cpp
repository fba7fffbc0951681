/*
 * Shows one of two hints, hold or wait, by looking ahead along the turning walls in every frame.
 * Outside the early levels, running play and the basic mode, both stay hidden.
 */
#include "minigames/arcade/paint_pop/coach.hpp"

#include <algorithm>

#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/empty_disk.hpp"

namespace paint_pop {
namespace {

constexpr float kLineOfFire = 180;  // the heading of a wall's part that faces the slime
constexpr float kShotMargin = 5;    // degrees

}  // namespace

bool IsWallComing(const PaintPop_EmptyDisk& station, float seconds) {
  for (const auto& wall : station.walls) {
    // Half a part's width plus the margin. With 12 parts that is 15 + 5 = 20 degrees. At speed 50
    // and 0.6 seconds the turn is 30, so a part at heading 140, 40 short of the line, counts, as
    // 40 < 50. A negative speed widens the other end instead.
    const float reach = 180.f / wall.wallParts.size() + kShotMargin;
    const float turn = wall.wallRotation->curSpeed * seconds;
    for (const Handle<Node>& part : wall.wallParts) {
      if (!part->IsActiveInScene()) continue;
      const float ahead = DeltaAngle(part->EulerAngles().y, kLineOfFire);
      if (ahead > std::min(turn, 0.f) - reach && ahead < std::max(turn, 0.f) + reach) return true;
    }
  }
  return false;
}

void Coach::LateUpdate() {
  const auto game = PaintPop_Controller::Instance;
  const bool isTeaching = game->currentLevel <= lastLevel && game->state == State::S1_Game && game->mode == Mode::Basic;
  const bool mustWait = isTeaching && IsWallComing(*game->disk->curEmptyDisk, warningSeconds);
  holdHint->SetActive(isTeaching && !mustWait);
  waitHint->SetActive(mustWait);
}

}  // namespace paint_pop
