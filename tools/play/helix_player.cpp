/*
 * Plays the helix tower with one held finger, deciding anew on each frame. Rays cast down at a
 * ring tell which floor would lie under the ball after a given turn; TurnTo searches the turns,
 * ChooseTurn picks between gap, floor and deadly part, and Steer converts the degrees into a move
 * of the finger. The two public functions differ only in what they steer for and when they are
 * done.
 */
#include "tools/play/helix_player.hpp"

#include <algorithm>
#include <optional>

#include "engine/physics3d/physics.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_block.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_part.hpp"
#include "minigames/arcade/helix/ring_planner.hpp"
#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using namespace engine;
using helix::HelixGame;
using helix::TypePart;

constexpr double kPatience = 180;
constexpr Vec2 kThumb{360, 300};
constexpr float kThumbReach = 340;
constexpr float kLookStep = 4;  // degrees

// What the ball would come down on if the tower were turned by so much.
TypePart FloorAfterTurn(const HelixGame& game, const helix::HelixBlock& ring, float turn) {
  // The ball's place is turned backwards about the vertical axis instead of turning the tower, so
  // looking changes nothing in the game. The ray starts half a unit above the ring and is one unit
  // long, so it ends half a unit below it; hitting nothing means a gap.
  Vec3 above = Euler(0, -turn, 0) * game.ball->node->Position();
  above.y = ring.node->Position().y + 0.5f;
  const RaycastHit hit = Physics::Raycast({above, -kUp}, 1);
  if (!hit) return TypePart::Empty;
  return hit.collider->node->GetInParents<helix::HelixPart>()->isDeath ? TypePart::Death : TypePart::Basic;
}

// The least turn that brings such a floor under the ball, with `margin` degrees of it on either side.
std::optional<float> TurnTo(const HelixGame& game, TypePart floor, float margin) {
  const auto ring = std::ranges::find_if(game.blocks, [](const auto& block) { return block && !block->isThrow; });
  if (ring == game.blocks.end()) return {};
  // Tries 0, 4, -4, 8, -8 and so on, so the first turn that fits is also the least, to within one
  // step.
  for (float size = 0; size <= 180; size += kLookStep) {
    for (const float turn : {size, -size}) {
      const auto isSo = [&](float aside) { return FloorAfterTurn(game, **ring, turn + aside) == floor; };
      // A margin of 20 is probed at -20, -10, 0, 10 and 20 degrees. The middle goes first, as it
      // rules out most turns with a single ray.
      if (isSo(0) && isSo(margin) && isSo(-margin) && isSo(margin / 2) && isSo(-margin / 2)) return turn;
    }
  }
  return {};
}

float ChooseTurn(const HelixGame& game, bool isToLose) {
  const helix::HelixBall& ball = *game.ball;
  // While the ball is immortal, a run that is meant to lose steers like one that is meant to win.
  if (const auto turn = isToLose && !ball.isImmortal ? TurnTo(game, TypePart::Death, 7) : std::nullopt) return *turn;
  // A gap is taken from a bounce, and only if it is at hand by the time the ball comes down: a swinging part may have
  // closed it.
  const std::optional<float> toGap = TurnTo(game, TypePart::Empty, 20);
  const bool isFalling = ball.flyDistance > game.distanceBetweenBlocks / 4;
  // Late means coming down with the gap more than 12 degrees away; no gap at all counts as 180
  // degrees.
  const bool isLate = ball.rb->velocity.y < -1 && std::abs(toGap.value_or(180)) > 3 * kLookStep;
  if (ball.flyDistance > 0 && !isFalling) return 0;  // it is in the gap
  const std::optional<float> toFloor = isFalling || isLate ? TurnTo(game, TypePart::Basic, 16) : std::nullopt;
  return toFloor.value_or(toGap.value_or(0));
}

void Steer(Player& player, bool isToLose, const std::function<bool(const HelixGame&)>& isDone) {
  if (!player.WaitUntil([] { return HelixGame::Instance && HelixGame::Instance->IsStarted(); }, 10)) {
    throw LineFailed("the helix game is not running");
  }
  const HelixGame& game = *HelixGame::Instance;
  const float degreesPerPixel = game.drag.rotateSpeed * minigames::SidewaysDrag::kTunedFrame / kScreenWidth;
  // The size of the speed is taken without its sign, which keeps the limits of the clamp in order;
  // degreesPerPixel keeps the sign and so gives the direction.
  const float longestMove = game.drag.maxRotateSpeed / std::abs(game.drag.rotateSpeed) * kScreenWidth;
  Vec2 thumb = kThumb;
  player.Down(0, thumb);
  for (double time = 0; time < kPatience && game.IsStarted() && !isDone(game); time += player.Step()) {
    player.Frame();
    player.Steer(thumb, Clamp(ChooseTurn(game, isToLose) / degreesPerPixel, -longestMove, longestMove), kThumb,
                 kThumbReach);
  }
  player.Up(0);
  player.Frame();
  // The loop also ends when time runs out or the game stops, so the goal is tested once more.
  if (!isDone(game)) throw LineFailed(fmt::format("it ended otherwise, after {} rings", game.BlocksWasPassed()));
}

}  // namespace

void PlayHelix(Player& player, bool isToWin) {
  Steer(player, !isToWin, [&](const HelixGame& game) {
    return (isToWin ? game.gameOverWindowWin : game.gameOverWindowLose)->IsActiveSelf();
  });
}

void PassHelixRings(Player& player, int rings) {
  Steer(player, false, [&](const HelixGame& game) { return game.BlocksWasPassed() >= rings; });
}

}  // namespace play
