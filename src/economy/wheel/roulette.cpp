/*
 * Draws the prize as a spin starts, turns the disc to it, and pays when the tween has ended.
 * ApplyRotation leaves a note of the prize with UnpaidPrizes; GivePrize pays, drops the note and
 * then tells the listeners.
 */
#include "economy/wheel/roulette.hpp"

#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/bonuses/unpaid_prizes.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wheel/roulette_prize.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "shell/sound/sound_player.hpp"

namespace economy {

namespace {

constexpr float kExtraTurns = 4 * 360;

void KeepUntilPaid(const RoulettePrize& sector) {
  using enum RewardManager::RewardType;
  if (sector.type != money && sector.type != crystals) return UnpaidPrizes::Keep(UnpaidPrizes::Source::Wheel, {});
  const BSM_ItemType type = sector.type == money ? BSM_ItemType::Money : BSM_ItemType::Crystals;
  UnpaidPrizes::Keep(UnpaidPrizes::Source::Wheel, {{.itemType = type, .value = sector.num}});
}

}  // namespace

void Roulette::OnCreate() {
  if (!tweenRotation) tweenRotation = node->Get<TweenRotation>();
  tweenRotation->from.z = 0;
  tweenRotation->to.z = kExtraTurns;
  Write(crystalsPriceLabel, crystalPrice);
}

// Eight chances of 12 add up to 96: a draw of 11 gives sector 0, 12 gives sector 1, and 96 to 99
// fall through to sector 0.
int Roulette::SectorOf(int draw) const {
  int total = 0;
  for (int i = 0; i < std::ssize(roulettePrizes); ++i) {
    total += roulettePrizes[i]->chance;
    if (total > draw) return i;
  }
  return 0;
}

void Roulette::ApplyRotation() {
  if (rollSound) shell::PlaySound(rollSound);
  destination = SectorOf(Random::Range(0, 100));
  // Starts from the angle where the last spin stopped, so the disc doesn't jump. After a stop at
  // 67.5, `to` is 1507.5 and `from` becomes 67.5 again.
  tweenRotation->from.z = tweenRotation->to.z - kExtraTurns;
  tweenRotation->to.z = roulettePrizes.at(destination)->angle + kExtraTurns;
  tweenRotation->Restart();
  isToGive = true;
  KeepUntilPaid(*roulettePrizes[destination]);
  --coins;
  theButton->interactable = false;
}

void Roulette::AddCoin(int val) {
  coins += val;
  if (coins >= 1) theButton->interactable = true;
}

void Roulette::Update() {
  if (!tweenRotation->IsEnabled()) GivePrize();
}

void Roulette::GivePrize() {
  // Update, OnDisable and OnQuit all come here; clearing the flag first makes each spin pay once.
  if (!std::exchange(isToGive, false)) return;
  const Handle<RoulettePrize> prize = roulettePrizes.at(destination);
  if (const auto payer = RewardManager::Instance) payer->AddCurrency(prize->type, prize->num);
  UnpaidPrizes::Forget(UnpaidPrizes::Source::Wheel);
  OnRouletteStopped();
  AddProgress(TypeAchive::SpinWheel);
  AddProgress(TypeAchive::Daily_SpinWheel);
}

}  // namespace economy
