/*
 * Gives the player what a touched pickup holds, then removes it. HelixBall::OnTriggerEnter calls
 * Take. A pickup of type None only sparkles and disappears.
 */
#include "minigames/arcade/helix/helix_bonus.hpp"

#include "economy/wallet/pay.hpp"
#include "engine/render/camera.hpp"
#include "look/effects.hpp"
#include "look/wallet_bar.hpp"
#include "minigames/arcade/helix/helix_camera.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "shell/sound/sound_player.hpp"

namespace helix {
namespace {

constexpr float kSparkleScale = 0.005f;

}  // namespace

void HelixBonus::Take() {
  HelixGame& game = *HelixGame::Instance;
  const Vec3 position = node->Position();
  look::Sparkles(game.helixGameObj).Scale(kSparkleScale).PlayOnceAt(position);
  if (bonusType == HelixBonus_Type::Immortal) {
    shell::PlaySound("helix_fire");
    // Goes through the game, which heats the ball and also smashes the next rings.
    game.TakeBonus_Immortal();
  } else if (bonusType == HelixBonus_Type::Crystal) {
    // The payout is twice the set value, so the default of 1 pays 2 crystals.
    curRewardCrystal = 2 * crystalRewardValue;
    economy::PayCrystals(curRewardCrystal);
    look::FlyCrystals(HelixCamera::Instance->node->Get<Camera>()->WorldToScreenPoint(position), curRewardCrystal);
  }
  node->DestroyImmediate();  // a later step of this frame must not take it again
}

}  // namespace helix
