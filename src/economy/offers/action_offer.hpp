#pragma once

#include "economy/offers/offer_indices.hpp"
#include "economy/offers/time_based_item.hpp"

namespace economy {

// A game's offer: a second chance, a hint, a skip. It states only what the video buys and what is logged.
//
//   auto offer = root->Add<ActionOffer>();
//   offer->Setup(offers::kHelixSecondChance, 30, {game, &HelixGame::ActivateSecondChance}, "AD_SecondChance_Helix");
//   button.OnClick(offer, &ActionOffer::OnClick);
class ActionOffer : public TimeBasedItem {
 public:
  Callback<> action;
  std::string eventName;  // none when empty

  void Setup(offers::Index index, float coolDownSeconds, Callback<> reward = {}, std::string event = {});

  // For the offer's button.
  virtual void OnClick() { RequestReward(); }
  // Once a frame: Reward, the cool-down, the event.
  void OnVideoShown() override;
  void UpdateEffect() override {}

 protected:
  virtual void Reward() { action(); }
  virtual std::string EventName() const { return eventName; }
};

}  // namespace economy
