/*
 * Plays jelly slice by finger and inspects how the jelly looks. WinJellySlice runs a loop that
 * first deals with whatever interrupts the run, such as a video, a window or a start that waits
 * for a tap, and only then advances a frame and steers. Steering finds the place to aim at by
 * testing positions across the road against the knives ahead. The finger is down only while the
 * jelly can be moved, and each interruption lifts it. JellyWears and CountJellyRoad only read the
 * scene.
 */
#include "tools/play/jelly_player.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/common/sideways_drag.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_config.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_knives.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "tools/play/conditions.hpp"
#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using namespace engine;
using namespace jelly_slice;
using State = JS_Controller_State;

constexpr double kPatience = 600;
constexpr Vec2 kThumb{360, 300};
constexpr float kThumbReach = 300;
constexpr int kSamples = 45;

// Whether the jelly's middle at `x` (road units) passes the knives of the part's rings where they stand now.
bool IsClearAt(const JS_Part& part, float x) {
  for (const auto& ring : part.rings) {
    if (!ring || !ring->node->IsActiveSelf() || ring->ringType != JS_Ring_Type::Ball) continue;
    for (const Blade& blade : BladesOf(ring->knifeType)) {
      if (Crosses(blade, {ring->node->LocalPosition().x, 0}, x)) return false;
    }
  }
  return true;
}

// Where to steer, in the controller's units: the clear place nearest the jelly for the next part with knives that
// has not passed; where it is when none is near.
float Steering(const JS_Controller& game) {
  const JS_Ball& ball = *game.ball;
  // The controller's value times maxMoveX gives road units, in which the knives are measured; the
  // result is divided by it again on return.
  const float now = game.currentRotationValue * ball.maxMoveX;
  // The jelly's own part is looked at first, then the others in the order of the road, without
  // taking the own one twice.
  std::vector<Handle<JS_Part>> parts = {ball.curPart};
  for (const auto& part : JS_RoadGenerator::Instance->parts) {
    if (part != ball.curPart) parts.push_back(part);
  }
  int looked = 0;
  for (const auto& part : parts) {
    // The knives stand in the middle of their part: the jelly's own part counts until its back is past them.
    if (!part || (part == ball.curPart && ball.curPartProgress > 0.9f)) continue;
    // Parts without knives count towards the four as well, so knives that first appear on the
    // fifth part do not move the jelly yet.
    if (++looked > 4) break;
    bool hasKnife = false;
    for (const auto& ring : part->rings) hasKnife = hasKnife || (ring && !BladesOf(ring->knifeType).empty());
    if (!hasKnife) continue;
    // If no place is clear, this stays and the jelly keeps its course.
    float best = now;
    float bestDistance = INFINITY;
    // 45 steps give 46 places, both edges of the reach included.
    for (int i = 0; i <= kSamples; ++i) {
      const float x = Lerp(-kReach, kReach, static_cast<float>(i) / kSamples);
      // A little room on both sides, as a player leaves.
      if (!IsClearAt(*part, x) || !IsClearAt(*part, x - 0.006f) || !IsClearAt(*part, x + 0.006f)) continue;
      if (std::abs(x - now) < bestDistance) {
        bestDistance = std::abs(x - now);
        best = x;
      }
    }
    // The first part with knives decides alone; those behind it are not weighed.
    return best / ball.maxMoveX;
  }
  return game.currentRotationValue;
}

// The node itself counts, so one without children gives 1.
int NodesIn(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += NodesIn(*node.Child(i));
  return count;
}

}  // namespace

// Holds only if the jelly's material, the material of each of its bubbles and the game's own
// record of the current skin all agree. The description of what was found is made before the
// comparisons, so that a mismatch can report it.
Verdict JellyWears(int skin) {
  const auto jelly = SliceManager::Instance;
  if (!jelly || !jelly->objectToCut) return {false, "jelly slice is not open"};
  if (skin < 0 || skin >= jelly->SkinCount()) return {false, fmt::format("there are {} skins", jelly->SkinCount())};
  // Colours are floats, so each channel may differ by less than a thousandth; alpha is left out.
  const auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
  };
  const auto wears = [&](const MeshRenderer& look, const MaterialInfo& info) {
    const MaterialPtr material = look.SharedMaterial(0);
    return material && near(material->GetColor("_Color_1"), info.color_1) &&
           near(material->GetColor("_Color_2"), info.color_2);
  };
  const auto piece = jelly->objectToCut->Get<SliceableCollider>();
  if (!piece || !piece->mr) return {false, "the jelly has no look"};
  const MaterialPtr surface = piece->mr->SharedMaterial(0);
  const auto hex = [](Color c) {
    // Clamped before rounding, so a channel always fits two digits: 0.5 becomes 128, printed as
    // 80, and 1.3 becomes ff.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
  };
  const std::string found = surface
                                ? fmt::format("the jelly wears skin {}, {} and {}", jelly->currentColor,
                                              hex(surface->GetColor("_Color_1")), hex(surface->GetColor("_Color_2")))
                                : "the jelly has no material";
  // A jelly without a material fails here too, since `wears` is false for null.
  if (!wears(*piece->mr, jelly->matInfoJelly[skin])) return {false, found};
  int bubbles = 0;
  for (const auto& look : piece->node->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    const MaterialPtr material = look->SharedMaterial(0);
    // Bubbles are known by sharing one of the game's two bubble materials, not by name. Inactive
    // ones are among those searched, so a hidden bubble in the wrong colours also fails.
    if (look == piece->mr || (material != jelly->matBubblesShader && material != jelly->matBubblesNoShader)) continue;
    if (!wears(*look, jelly->matInfoBubbles[skin])) return {false, found + ", its bubbles not"};
    ++bubbles;
  }
  // Without this, a jelly that has no bubbles would pass, as the loop would have found nothing
  // wrong.
  if (bubbles == 0) return {false, found + ", with no bubbles"};
  return {jelly->currentColor == skin, found};
}

void CountJellyRoad() {
  const auto road = JS_RoadGenerator::Instance;
  if (!road || !road->partsParent) throw LineFailed("jelly slice is not open");
  // The parent of the parts is counted too, so a road without parts prints 1. Doubled braces print
  // as single ones.
  std::cout << fmt::format("{{\"road\":{}}}", NodesIn(*road->partsParent)) << std::endl;
}

void WinJellySlice(Player& player, bool isToGate) {
  if (!player.WaitUntil([] { return static_cast<bool>(JS_Controller::Instance); }, 10)) {
    throw LineFailed("jelly slice is not open");
  }
  const JS_Controller& game = *JS_Controller::Instance;
  const float perPixel = game.rotateSpeed * minigames::SidewaysDrag::kTunedFrame / kScreenWidth;
  const float longestMove = game.maxRotateSpeed / game.rotateSpeed * kScreenWidth;
  Vec2 thumb = kThumb;
  bool isDown = false;
  // May be called whether the finger is down or not; the release is sent once for each press.
  const auto lift = [&] {
    if (isDown) player.Up(0);
    isDown = false;
  };
  // The limit counts passes of this loop, one step each, whatever a pass does.
  for (double time = 0; time < kPatience; time += player.Step()) {
    player.ThrowIfFaulted();
    if (player.IsVideoShowing()) {  // an advert between two levels, closed as soon as it lets
      lift();
      player.EndVideo(false);
      continue;
    }
    // With `isToGate` the composite of the gates is enough, which can come before the win window.
    if ((game.gameOverWindowWin && game.gameOverWindowWin->IsActiveSelf()) ||
        (isToGate && game.gates && game.gates->composite)) {
      lift();
      // One more frame lets the game run with the finger lifted before the next line of the
      // script.
      player.Frame();
      return;
    }
    if (game.gameOverWindowLose && game.gameOverWindowLose->IsActiveSelf()) {
      lift();
      player.Tap("lose/retry");  // and again, as a player would
      continue;
    }
    if (game.state == State::S0_None) {
      lift();
      player.Tap(kThumb);
      continue;
    }
    if (game.IsOver() || !game.canMove) {
      lift();
      player.Frame();
      continue;
    }
    if (!isDown) {
      // The thumb goes back to its resting place at each new press, so a drag does not begin where
      // the last one was broken off.
      player.Down(0, thumb = kThumb);
      isDown = true;
    }
    player.Frame();
    const float wanted = Steering(game);
    // The gap between the wanted and the current value, divided by the value one pixel is worth,
    // is the move in pixels; it is held to the most that the controller turns at once.
    player.Steer(thumb, std::clamp((wanted - game.currentRotationValue) / perPixel, -longestMove, longestMove), kThumb,
                 kThumbReach);
  }
  lift();
  throw LineFailed(
      fmt::format("the jelly did not win in time: {} of {} parts passed", game.currentScore(), game.scoreToEndLevel));
}

}  // namespace play
