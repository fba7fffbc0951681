#include "toys/ice_stretch_fluid/fluid/fzr_rewarding.hpp"

#include "economy/wallet/pay.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace Fluid_Zarn {
namespace {

using namespace engine;

// A payment is due in the frame after its share is full, whether or not the finger is still down.
bool IsDue(float& share, float perSecond) {
  if (share >= 1) {
    share = 0;
    return true;
  }
  if (Input::PointerHeld()) share += Time::Delta() * perSecond;
  return false;
}

}  // namespace

void FZR_Rewarding::Start() {
  moneyPerSecond *= 2;
  crystalsPerSecond *= 2;
  moneyRewardValue *= 2;
  crystalsRewardValue *= 2;
}

void FZR_Rewarding::Update() {
  if (IsDue(timeToReward_money, moneyPerSecond)) economy::PayCoins(moneyRewardValue, false);
  if (IsDue(timeToReward_crystals, crystalsPerSecond)) economy::PayCrystals(crystalsRewardValue);
}

}  // namespace Fluid_Zarn
