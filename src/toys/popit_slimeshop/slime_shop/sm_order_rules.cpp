/*
 * Draws a random customer order and scores a finished slime against it. GenerateOrder joins a
 * form, a colour for each part and a mark for each item kind; the two CheckStage functions turn
 * what was made into shares from 0 to 1. A quality made from those shares then decides the stars,
 * the win and the reward.
 */
#include "toys/popit_slimeshop/slime_shop/sm_order_rules.hpp"

#include <algorithm>

namespace SlimeMaker_Zr {

std::vector<int> GenerateOreder_Colors(std::vector<int> open, int countParts, RandomSource& random) {
  if (open.empty()) open.push_back(0);
  std::vector<int> pool, colors;
  for (int part = 0; part < countParts; ++part) {
    if (pool.empty()) pool = open;
    // Erasing the drawn entry keeps colours distinct within one pool. With open {0, 1} and three
    // parts, the first two differ and the third comes from a refilled pool, so it may equal its
    // neighbour.
    const int at = random.Range(0, static_cast<int>(pool.size()));
    colors.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return colors;
}

std::vector<int> GenerateOrder_Items(const std::vector<int>& openList, int countItemKinds, float postItemChance,
                                     RandomSource& random) {
  std::vector<int> open;
  for (int kind : openList)
    if (kind >= 0 && kind < countItemKinds) open.push_back(kind);
  if (open.empty() && countItemKinds > 0) open.push_back(0);
  std::vector<int> items(countItemKinds, kNotWanted);
  for (int i = 0; i < countItemKinds; ++i) {
    // A closed kind is skipped before the draw, so it uses up no random value.
    if (std::find(open.begin(), open.end(), i) == open.end()) continue;
    const float r = random.Value();
    items[i] = postItemChance >= r ? kWantedItems : kNotWanted;
  }
  // Only item 0 is looked at: an order may end up wanting one kind more than the draws gave.
  if (countItemKinds > 0 && items[0] <= 0) items[random.Pick(open)] = kWantedItems;
  return items;
}

SM_OrderSpec GenerateOrder(const SM_OrderChoices& choices, RandomSource& random) {
  SM_OrderSpec order;
  order.slimeIndex = choices.forms.empty() ? 0 : random.Pick(choices.forms);
  // Set after the draw, so a tutorial order uses up the same random values as an ordinary one.
  if (choices.isTutorial) order.slimeIndex = 0;
  order.colors = GenerateOreder_Colors(choices.colors, choices.countParts, random);
  order.items = GenerateOrder_Items(choices.items, choices.countItemKinds, choices.postItemChance, random);
  return order;
}

float CheckStage_Painting(const std::vector<int>& currentColors, const std::vector<int>& orderColors) {
  const size_t parts = currentColors.size();
  if (parts == 0) return 1;
  int right = 0;
  for (size_t i = 0; i < parts; ++i)
    if (i < orderColors.size() && currentColors[i] == orderColors[i]) ++right;
  return static_cast<float>(right) / static_cast<float>(parts);
}

float CheckStage_AddItems(const std::vector<int>& currentItems, const std::vector<int>& orderItems) {
  int counted = 0, right = 0;
  // With order {3, -1, 3} and slime {4, 1, 0}, all three kinds count and just the first is right,
  // giving 1/3. Nine of a wanted kind is as wrong as none.
  for (size_t i = 0; i < orderItems.size(); ++i) {
    const int dropped = i < currentItems.size() ? currentItems[i] : 0;
    if (orderItems[i] != kNotWanted) {
      ++counted;
      if (dropped >= orderItems[i] && dropped <= kMostItems) ++right;
    } else if (dropped > 0) {
      ++counted;
    }
  }
  return counted == 0 ? 1 : static_cast<float>(right) / static_cast<float>(counted);
}

int CountStars(float quality, const std::vector<float>& thresholds) {
  return static_cast<int>(
      std::count_if(thresholds.begin(), thresholds.end(), [&](float threshold) { return quality >= threshold; }));
}

bool IsWin(float quality, const std::vector<float>& thresholds) {
  // Reads the threshold by position, while CountStars ignores their order; the two agree when the
  // list ascends.
  return thresholds.size() > 1 && quality >= thresholds[1];
}

SM_Reward RewardFor(float quality, int crystalRewardValue) {
  // The fraction is cut before the doubling: quality 0.33 gives 26 + 40 = 66, returned as 132.
  const int coins = static_cast<int>(quality * 80) + 40;
  return {2 * coins, 2 * crystalRewardValue};
}

SM_Reward OwedToPay(SM_Reward owed, int crystalRewardValue) {
  const SM_Reward most = RewardFor(1, crystalRewardValue);
  // Past the limit an amount becomes 0, not the limit: 480 coins pass, 481 pay nothing. Coins and
  // crystals are judged apart.
  const auto owes = [](int amount, int most) { return amount >= 0 && amount <= 2 * most ? amount : 0; };
  return {owes(owed.coins, most.coins), owes(owed.crystals, most.crystals)};
}

std::string_view WinEventFor(int countMadeSlimes) {
  switch (countMadeSlimes) {
    case 1: return "Win_Lvl1_SlimeShop";
    case 3: return "Win_Lvl3_SlimeShop";
    case 10: return "Win_Lvl10_SlimeShop";
    case 50: return "Win_Lvl50_SlimeShop";
    default: return {};
  }
}

}  // namespace SlimeMaker_Zr
