#pragma once

#include <vector>

#include "economy/fwd.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class TweenRotation;
}

namespace economy {

class RoulettePrize;

// The prize wheel. A spin that is cut short, by quitting or by leaving the scene, is paid at once; UnpaidPrizes sees to
// one that is killed.
class Roulette : public Single<Roulette> {
 public:
  using RouletteStoppedEvent = Event<>;
  static inline RouletteStoppedEvent OnRouletteStopped;  // after the prize is paid

  int crystalPrice = 7;
  int maxCoins = 4;       // spins in a cycle of the spin offer
  int coins = 4;          // spins left
  bool isToGive = false;  // a spin is under way
  Handle<Button> theButton;
  AudioClipPtr rollSound;
  int destination = 0;  // the drawn sector
  Handle<Label> crystalsPriceLabel;
  std::vector<Handle<RoulettePrize>> roulettePrizes;
  Handle<TweenRotation> tweenRotation;  // its node's own when absent

  // Starts a spin that has been paid for.
  void ApplyRotation();
  void AddCoin(int val);
  // The sector that a draw of 0..99 lands on; the first takes what the chances leave over.
  int SectorOf(int draw) const;

  void OnCreate() override;
  void Update() override;
  void OnDisable() override { GivePrize(); }
  void OnQuit() override { GivePrize(); }

 private:
  void GivePrize();
};

}  // namespace economy
