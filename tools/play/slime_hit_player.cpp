/*
 * Wins a level by predicting which part of the turning ring will be over the hand when a thrown
 * ball lands. Each pass checks for a win, then a loss, then either taps the throw button or draws
 * a frame. The throw button's place is looked up once, so it must be showing at the start.
 */
#include "tools/play/slime_hit_player.hpp"

#include <cmath>

#include "engine/ui/inspector.hpp"
#include "minigames/arcade/slime_hit/controller.hpp"
#include "minigames/arcade/slime_hit/level_generator.hpp"
#include "minigames/arcade/slime_hit/part.hpp"
#include "minigames/arcade/slime_hit/rotate_controller.hpp"
#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {
namespace {

using namespace engine;
using slime_hit::SlimeHit_Controller;
using slime_hit::SlimeHit_LevelGenerator;

constexpr double kPatience = 120;
constexpr float kFlightSeconds = 0.14f;
// With 36 parts of 10 degrees each, this allows 1.2 degrees either side.
constexpr float kAim = 0.12f;  // of a part either side of its middle
constexpr int kHandPart = 18;  // over the hand while the ring has not turned

}  // namespace

void WinSlimeHit(Player& player) {
  if (!player.WaitUntil([] { return SlimeHit_Controller::Instance && SlimeHit_Controller::Instance->isStart; }, 10)) {
    throw LineFailed("slime hit is not running");
  }
  const SlimeHit_Controller& game = *SlimeHit_Controller::Instance;
  const auto control = Inspector::Find("throw");
  const auto point = control ? Inspector::TapPoint(*control) : std::nullopt;
  if (!point) throw LineFailed("the throw button is not showing");
  // Losses may have been counted before, so only a change from this number means that this level
  // was lost.
  const int losses = game.countLoses;
  for (double time = 0; time < kPatience; time += player.Step()) {
    if (game.gameOverWindowWin->IsActiveSelf()) return;
    if (game.countLoses != losses) throw LineFailed("the level was lost");
    const SlimeHit_LevelGenerator& ring = *SlimeHit_LevelGenerator::Instance;
    const auto parts = static_cast<float>(ring.parts.size());
    if (parts > 0 && game.isStart) {
      const float pitch = 360 / parts;
      const float lead = kFlightSeconds;  // a press throws as the finger goes down
      const float turn =
          ring.center->LocalEulerAngles().z + slime_hit::SlimeHit_RotateController::Instance->curSpeed * lead;
      // The part due over the hand, as a fraction. With 36 parts, an angle of 46 and a speed of
      // 100, turn is 60 and due is 18 - 6 = 12. At an angle of 50 it is 11.6, too far from a
      // middle to throw.
      const float due = Repeat(static_cast<float>(kHandPart) - turn / pitch, parts);
      // Rounding can reach the number of parts, as 35.9 does with 36; the remainder brings that
      // back to part 0.
      const auto& part = ring.parts[static_cast<size_t>(RoundToInt(due)) % ring.parts.size()];
      if (part->state == slime_hit::SlimeHit_Part_State::basic && std::abs(due - std::round(due)) < kAim) {
        player.Tap(*point);
        continue;
      }
    }
    player.Frame();
  }
  throw LineFailed("the level did not end");
}

}  // namespace play
