/*
 * Makes one sector per item from the template, spaces them evenly round the disc and hands them to
 * the wheel.
 */
#include "economy/wheel/roulette_manager.hpp"

#include <utility>

#include "economy/wheel/roulette.hpp"
#include "economy/wheel/roulette_prize.hpp"
#include "engine/core/random.hpp"

namespace economy {

void RouletteManager::RouletteItem::SetRandomQuantuty() {
  // The draw is cut to a whole number before it is multiplied: 23.7 times 10 gives 230.
  quantity = randomMultiplier * static_cast<int>(Random::Range(randomValues.x, randomValues.y));
}

void RouletteManager::Init() {
  if (std::exchange(isInit, true)) return;
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    RouletteItem& item = items[i];
    if (useRandomValues) {
      item.chance = 100 / count;
      item.SetRandomQuantuty();
    }
    // Eight sectors with the half offset lie at 22.5, 67.5 and so on; each is turned by minus its
    // angle, so turning the disc by that angle brings it to the top.
    const float angle = (i + (useHalfOffset ? 0.5f : 0)) * 360 / count;
    const Handle<RoulettePrize> sector = Instantiate(protoform, roulette->node);
    sector->node->name = fmt::format("Prize{}", i + 1);
    sector->node->SetLocalEulerAngles({0, 0, -angle});
    sector->ItemInit(item.type, item.chance, angle, item.sprite, item.quantity, item.sound);
    roulette->roulettePrizes.push_back(sector);
  }
}

}  // namespace economy
