/*
 * Plays either runner by reading the road's own objects and steering with one held finger.
 * PlayRoad finds which runner is open and hands RunRoad two callbacks: one tells when a tap is
 * needed, the other gives the rotation to aim for. RunRoad owns the loop: it draws a frame, asks
 * for the aim, then turns the gap from the present rotation into a thumb move for the next frame.
 * MeasureRoad goes through the same loop with a meter.
 */
#include "tools/play/road_player.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"
#include "minigames/runners/slime_road/slime_road_part.hpp"
#include "minigames/runners/slime_road/slime_road_ring.hpp"
#include "tools/play/player.hpp"
#include "tools/play/reports.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using namespace engine;

// Bounds the sum of player.Step() over a run, so that a run that never reaches its end still stops
// and is reported as failed.
constexpr double kPatience = 240;
constexpr Vec2 kThumb{360, 300};
constexpr float kThumbReach = 300;

// Taps to go, then steers by one finger where `steering` says, until the run ends as asked or the score is reached.
// With a `meter`, every frame of the run is timed, until it has timed `seconds`.
void RunRoad(Player& player, const runners::RoadGame& game, bool isToWin, int score,
             const std::function<bool()>& isWaitingForTap, const std::function<float()>& steering, const char* name,
             FrameMeter* meter, double seconds) {
  // The meter's time is tested first, so it can end a run whatever the score or the windows say. A
  // score of 0 or more replaces the win and lose test. A loss counts as soon as the game is over,
  // while a win needs its window.
  const auto isDone = [&] {
    if (meter && meter->Seconds() >= seconds) return true;
    if (score >= 0) return game.CurrentScore() >= score;
    return (isToWin ? game.gameOverWindowWin : game.gameOverWindowLose)->IsActiveSelf() || (!isToWin && game.IsOver());
  };
  // Rotation gained for each pixel of thumb. At 0.002 a pixel, an aim 0.3 above the present
  // rotation asks for a move of 150 pixels.
  const float perPixel = game.drag.rotateSpeed * minigames::SidewaysDrag::kTunedFrame / kScreenWidth;
  // The move that turns by maxRotateSpeed over one tuned frame; longer ones are cut to it. With
  // maxRotateSpeed a quarter of rotateSpeed, it is a quarter of the screen's width.
  const float longestMove = game.drag.maxRotateSpeed / game.drag.rotateSpeed * kScreenWidth;
  Vec2 thumb = kThumb;
  bool isDown = false;
  for (double time = 0; time < kPatience && !isDone(); time += player.Step()) {
    if (isWaitingForTap()) {
      // The steering finger is lifted before the tap, and isDown cleared, so that the next steered
      // pass presses afresh at kThumb.
      if (isDown) player.Up(0);
      isDown = false;
      player.Tap(kThumb);
      continue;
    }
    const auto frame = [&] { meter ? meter->Frame(player) : player.Frame(); };
    // Nothing is left to steer, but frames must still pass for the window that isDone looks for to
    // show.
    if (game.IsOver()) {
      frame();
      continue;
    }
    if (!isDown) {
      player.Down(0, thumb = kThumb);
      isDown = true;
    }
    frame();
    const float wanted = steering();
    player.Steer(thumb, Clamp((wanted - game.currentRotationValue) / perPixel, -longestMove, longestMove), kThumb,
                 kThumbReach);
  }
  if (isDown) player.Up(0);
  player.Frame();
  // Asked again after the last frame; a wrong ending and running out of patience both land here.
  if (!isDone()) throw LineFailed(fmt::format("the {} ended otherwise", name));
}

// ---- Colour road

using color_road::SR_Controller;
using color_road::SR_Controller_State;
using color_road::SR_Part;
using color_road::SR_Ring;
using runners::SR_Ring_Type;

// Leaves out coins and hidden rings, so a part with nothing else comes back empty and is passed
// over.
std::vector<Handle<SR_Ring>> RingsOf(const SR_Part& part) {
  std::vector<Handle<SR_Ring>> rings;
  for (const auto& ring : part.rings) {
    if (ring && ring->node->IsActiveSelf() && ring->ringType != SR_Ring_Type::Coin) rings.push_back(ring);
  }
  return rings;
}

// Where to steer, -1..1: into a ring of the ball's colour, or, before a selector row, into the colour that the next
// coloured row asks for. To lose, into another colour.
std::optional<float> ColorRoadSteering(const SR_Controller& game, bool isToLose) {
  const auto& parts = game.roadGenerator->parts;
  const auto current = game.ball->curPart;
  const auto color = game.ball->color;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i] || parts[i] == current) continue;
    const auto rings = RingsOf(*parts[i]);
    if (rings.empty()) continue;
    std::vector<runners::SR_RoadGenerator_Colors> wanted{color};
    if (rings.front()->ringType == SR_Ring_Type::Selector) {
      wanted.clear();
      // A selector is judged by the first later row of Ball rings, and any colour found there will
      // do. If there is no such row, the ball's present colour is wanted.
      for (size_t j = i + 1; j < parts.size() && wanted.empty(); ++j) {
        if (!parts[j]) continue;
        const auto next = RingsOf(*parts[j]);
        if (next.empty() || next.front()->ringType != SR_Ring_Type::Ball) continue;
        for (const auto& ring : next) wanted.push_back(ring->color);
      }
      if (wanted.empty()) wanted.push_back(color);
    }
    std::optional<float> best;
    const float now = game.currentRotationValue * game.ball->maxMoveX;
    for (const auto& ring : rings) {
      const bool isWanted = std::ranges::find(wanted, ring->color) != wanted.end();
      // Losing turns the choice round only at a Ball row; at a selector the wanted colours still
      // count.
      const bool isChosen = rings.front()->ringType == SR_Ring_Type::Ball && isToLose ? !isWanted : isWanted;
      const float x = ring->node->LocalPosition().x;
      // The nearest chosen ring wins: with the ball at 0.5 and rings at -1 and 1.5, it is the one
      // at 1.5.
      if (isChosen && (!best || std::abs(x - now) < std::abs(*best - now))) best = x;
    }
    // A Ball row with no chosen ring falls through to the next part, but a selector row still
    // gives an aim, its first ring.
    if (best) return *best / game.ball->maxMoveX;
    if (rings.front()->ringType == SR_Ring_Type::Selector)
      return rings.front()->node->LocalPosition().x / game.ball->maxMoveX;
  }
  return {};
}

// ---- Slime road

using slime_road::SlimeRoad_Controller;
using State = slime_road::SlimeRoad_Controller_State;

// Through the next ring, where it will be when the ball gets there; to lose, just past its rim.
float SlimeRoadSteering(const SlimeRoad_Controller& game, bool isToLose) {
  const auto& parts = game.roadGenerator->parts;
  const slime_road::SlimeRoad_Ball& ball = *game.ball;
  float ahead = ball.curPart ? 1 - ball.curPartProgress : 0;  // pieces
  for (const auto& part : parts) {
    if (!part || part == ball.curPart) continue;
    const auto& ring = part->ring;
    if (ring && ring->node->IsActiveSelf()) {
      // Pieces left divided by pieces a second: at progress 0.25 the next piece is 0.75 ahead,
      // which at speed 0.5 takes 1.5 seconds. The floor of 0.1 keeps a standing road from dividing
      // by zero.
      const float seconds = ahead / std::max(part->partSpeedProgress, 0.1f);
      float x = ring->node->LocalPosition().x;
      if (part->isMoveRing) {
        // A ring at 1 moving right with speedMoveRing 0.5 and moveMaxValue 2 would be at 2.5 after
        // 1.5 seconds, so it is held at 2.
        x = Clamp(x + (part->moveDirRight ? 1.f : -1.f) * part->speedMoveRing * part->moveMaxValue * seconds,
                  -part->moveMaxValue, part->moveMaxValue);
      }
      if (isToLose && game.state == State::S1_Jumping) {
        // Halfway between the two distances, and towards the middle of the road: with distances 1
        // and 2, a ring at 1 gives an aim of -0.5.
        const float rim = (part->distanceTake + part->maxDistanceLose) / 2;
        x += x > 0 ? -rim : rim;
      }
      return Clamp(x / ball.maxMoveX, -1, 1);
    }
    // A part without a showing ring still takes a piece's time to cross; empty entries and the
    // ball's own part are not counted.
    ahead += 1;
  }
  return 0;
}

}  // namespace

void PlayRoad(Player& player, bool isToWin, int score, FrameMeter* meter, double seconds) {
  const auto isOpen = [] { return SR_Controller::Instance || SlimeRoad_Controller::Instance; };
  if (!player.WaitUntil([&] { return static_cast<bool>(isOpen()); }, 10)) throw LineFailed("no runner is open");
  if (const auto game = SR_Controller::Instance) {
    RunRoad(
        player, *game, isToWin, score, [game] { return game->state == SR_Controller_State::S0_None; },
        [game, isToWin] { return ColorRoadSteering(*game, !isToWin).value_or(0); }, "colour road", meter, seconds);
  } else if (const auto slime = SlimeRoad_Controller::Instance) {
    RunRoad(
        player, *slime, isToWin, score, [slime] { return slime->state == State::S0_None; },
        [slime, isToWin] { return SlimeRoadSteering(*slime, !isToWin); }, "slime road", meter, seconds);
  }
}

void MeasureRoad(Player& player, double seconds) {
  FrameMeter meter;
  // The score of -1 leaves only the time and the win window to end the run.
  PlayRoad(player, true, -1, &meter, seconds);
  meter.Print();
}

}  // namespace play
