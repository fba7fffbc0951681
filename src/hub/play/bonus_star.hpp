#pragma once

#include "economy/offers/offered_bonus.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "hub/play/yox_game.hpp"

namespace hub {

enum class TypeBonusInGame { X2_Coin, X2_Crystal };

// A star that hovers over the slime for a while and offers a bonus for a video. Its node holds the offer, a
// TimeBasedItem, and the widget that is tapped.
class BonusStar : public economy::OfferedBonus, public PointerHandler {
 public:
  Handle<Node> star3d;
  TypeBonusInGame type = TypeBonusInGame::X2_Coin;
  float timeOff = 15;  // seconds for which it is on offer

  void BonusSetActive(bool _isActive) override;
  void ActivateBonus() override;
  // Hides it if it must not be offered now.
  void Check();
  void OnClick() override;

  void Start() override { timer_off = timeOff; }
  void Update() override;

 private:
  bool MayBeOffered() const;
  void Withdraw();

  float timer_off = 0;
};

}  // namespace hub
