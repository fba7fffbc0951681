#include "hub/play/bonus_star.hpp"

#include "economy/offers/time_based_item.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/widget.hpp"

namespace hub {

bool BonusStar::MayBeOffered() const {
  const Handle<YoxGame> game = YoxGame::Instance;
  if (!game) return true;
  const bool isRunning = type == TypeBonusInGame::X2_Coin ? game->isBonusActivate : game->X2_Spawn_Crystal;
  return game->IsCanGenerateCoinAndCrystal() && !isRunning;
}

void BonusStar::BonusSetActive(bool _isActive) {
  if (_isActive) {
    if (!MayBeOffered()) return;
    timer_off = timeOff;
  }
  star3d->SetActive(_isActive);
  node->Get<Widget>()->SetEnabled(_isActive);
}

void BonusStar::Check() {
  if (!MayBeOffered()) BonusSetActive(false);
}

void BonusStar::Update() {
  if (timer_off <= 0 || !star3d->IsActiveSelf()) return;
  timer_off -= Time::Delta();
  if (timer_off <= 0) Withdraw();
}

void BonusStar::OnClick() {
  node->Get<economy::TimeBasedItem>()->ShowUserDialog();
  Withdraw();
}

// Taken or missed, the offer rests; the video need not have been watched.
void BonusStar::Withdraw() {
  BonusSetActive(false);
  economy::TimeBasedItem& offer = *node->Get<economy::TimeBasedItem>();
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
