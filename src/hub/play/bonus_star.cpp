/*
 * Runs the star's time on offer. BonusSetActive(true) sets the timer, Update counts it down, and a
 * tap or the end of the time leads to Withdraw, which hides the star and starts the cooldown.
 * Check hides it without a cooldown when the game no longer allows the offer.
 */
#include "hub/play/bonus_star.hpp"

#include <algorithm>
#include <cmath>

#include "economy/offers/time_based_item.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/widget.hpp"

namespace hub {
namespace {

// A star that goes unasked shows it first: in its last seconds it beats faster and faster, then shrinks away.
constexpr float kHurrySeconds = 3, kShrinkSeconds = 0.3f, kBeat = 0.1f;

// With 2 seconds left the scale is 1 + 0.1 * sin(12), about 0.95; with 0.15 left the clamp halves
// the beat.
float LeavingScale(float secondsLeft) {
  if (secondsLeft >= kHurrySeconds) return 1;
  const float hurried = kHurrySeconds - secondsLeft;
  const float beat = 1 + kBeat * std::sin(hurried * (8 + 4 * hurried));
  return beat * std::clamp(secondsLeft / kShrinkSeconds, 0.f, 1.f);
}

}  // namespace

bool BonusStar::MayBeOffered() const {
  const Handle<YoxGame> game = YoxGame::Instance;
  if (!game) return true;
  const bool isRunning = type == TypeBonusInGame::X2_Coin ? game->isBonusActivate : game->X2_Spawn_Crystal;
  return game->IsCanGenerateCoinAndCrystal() && !isRunning;
}

void BonusStar::BonusSetActive(bool _isActive) {
  if (_isActive) {
    // A refused offer changes nothing, while hiding skips this test and so always works.
    if (!MayBeOffered()) return;
    timer_off = timeOff;
  }
  // The last countdown may have left the star shrunk almost to nothing.
  star3d->SetLocalScale(1);
  star3d->SetActive(_isActive);
  node->Get<Widget>()->SetEnabled(_isActive);
}

void BonusStar::Check() {
  if (!MayBeOffered()) BonusSetActive(false);
}

void BonusStar::Update() {
  if (timer_off <= 0 || !star3d->IsActiveSelf()) return;
  timer_off -= Time::Delta();
  if (timer_off <= 0) {
    Withdraw();
  } else {
    star3d->SetLocalScale(LeavingScale(timer_off));
  }
}

void BonusStar::OnClick() {
  node->Get<economy::TimeBasedItem>()->ShowUserDialog();
  Withdraw();
}

// Taken or missed, the offer rests; the video need not have been watched.
void BonusStar::Withdraw() {
  BonusSetActive(false);
  economy::TimeBasedItem& offer = *node->Get<economy::TimeBasedItem>();
  // An offer that is no longer available gets no new cooldown here.
  if (offer.available) offer.StartCoolDown();
}

void BonusStar::ActivateBonus() {
  if (type == TypeBonusInGame::X2_Crystal) {
    YoxGame::Instance->Activate_X2_Crystal(true);
  } else {
    YoxGame::Instance->ActivateBonus(true);
  }
}

}  // namespace hub
