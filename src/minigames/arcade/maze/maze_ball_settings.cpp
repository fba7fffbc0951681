/*
 * Reads the shop's balls and keeps track of the current ball, variant and background. A variant's
 * sprite, paint and trail colour sit at the same index of three lists, so one index picks them
 * all.
 */
#include "minigames/arcade/maze/maze_ball_settings.hpp"

#include "engine/assets/data.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"

namespace Maze {
namespace {

constexpr float kTrailWhiteness = 0.5f;

}  // namespace

BallSetting BallSetting::Read(const Data& item) {
  item.Require(item["variants"].Size() > 0, "a ball needs at least one variant");
  BallSetting ball;
  ball.isRotate = item["turns"].Bool(false);
  for (const Data& variant : item["variants"].Items()) {
    // A null sprite is still pushed, to keep the three lists in step.
    ball.sprites.push_back(item["slot"].Bool(false) ? nullptr : LoadSprite(variant["sprite"].String()));
    ball.colors.push_back(variant["paint"].AsColor());
    ball.brightColors.push_back(Lerp(ball.colors.back(), kWhite, kTrailWhiteness));
  }
  return ball;
}

void Maze_BallSettings::SetCurIndexSetting(int index) {
  curIndexSetting = index >= 0 && index < std::ssize(ballSettings) ? index : 0;
  RandomizeSpriteIndex();
}

void Maze_BallSettings::RandomizeSpriteIndex() {
  const int count = static_cast<int>(Current().sprites.size());
  const int drawn = Random::Range(0, count);
  // With 3 variants, drawing 1 while 1 is in use gives 2. A lone variant gives (0 + 1) % 1 = 0,
  // itself.
  curIndexSprite = drawn == curIndexSprite ? (drawn + 1) % count : drawn;
}

void Maze_BallSettings::SetBackGroundColor(int index) {
  curBackGroundColor = backGroundColors.at(index % backGroundColors.size());
}

}  // namespace Maze
