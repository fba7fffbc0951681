#include "tools/play/road_player.hpp"

#include <algorithm>
#include <optional>

#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"
#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using namespace engine;

constexpr double kPatience = 240;
constexpr Vec2 kThumb{360, 300};
constexpr float kThumbReach = 300;

// ---- Colour road

using color_road::SR_Controller;
using color_road::SR_Controller_State;
using color_road::SR_Part;
using color_road::SR_Ring;
using runners::SR_Ring_Type;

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
      const bool isChosen = rings.front()->ringType == SR_Ring_Type::Ball && isToLose ? !isWanted : isWanted;
      const float x = ring->node->LocalPosition().x;
      if (isChosen && (!best || std::abs(x - now) < std::abs(*best - now))) best = x;
    }
    if (best) return *best / game.ball->maxMoveX;
    if (rings.front()->ringType == SR_Ring_Type::Selector)
      return rings.front()->node->LocalPosition().x / game.ball->maxMoveX;
  }
  return {};
}

void PlayColorRoad(Player& player, bool isToWin) {
  const SR_Controller& game = *SR_Controller::Instance;
  const auto isDone = [&] {
    return (isToWin ? game.gameOverWindowWin : game.gameOverWindowLose)->IsActiveSelf() || (!isToWin && game.IsOver());
  };
  const float perPixel = game.drag.rotateSpeed * static_cast<float>(player.Step()) / kScreenWidth;
  const float longestMove = game.drag.maxRotateSpeed / game.drag.rotateSpeed * kScreenWidth;
  Vec2 thumb = kThumb;
  bool isDown = false;
  for (double time = 0; time < kPatience && !isDone(); time += player.Step()) {
    if (game.state == SR_Controller_State::S0_None) {
      if (isDown) player.Up(0);
      isDown = false;
      player.Tap(kThumb);
      continue;
    }
    if (game.IsOver()) {
      player.Frame();
      continue;
    }
    if (!isDown) {
      player.Down(0, thumb = kThumb);
      isDown = true;
    }
    player.Frame();
    const float wanted = ColorRoadSteering(game, !isToWin).value_or(0);
    thumb.x += Clamp((wanted - game.currentRotationValue) / perPixel, -longestMove, longestMove);
    if (std::abs(thumb.x - kThumb.x) < kThumbReach) {
      player.Place(0, thumb);
    } else {
      player.Up(0);
      player.Frame();
      player.Down(0, thumb = kThumb);
    }
  }
  if (isDown) player.Up(0);
  player.Frame();
  if (!isDone()) throw LineFailed("the colour road ended otherwise");
}

}  // namespace

void PlayRoad(Player& player, bool isToWin) {
  if (!player.WaitUntil([] { return static_cast<bool>(SR_Controller::Instance); }, 10)) {
    throw LineFailed("no runner is open");
  }
  PlayColorRoad(player, isToWin);
}

}  // namespace play
