// The arithmetic of an order: what a customer asks for, and how well a slime meets it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"

namespace SlimeMaker_Zr {

using namespace engine;

// Each wanted kind takes this many items on the slime, and no more than kMostItems.
inline constexpr int kWantedItems = 3;
inline constexpr int kMostItems = 8;
inline constexpr int kNotWanted = -1;
inline constexpr int kUnpainted = -1;

struct SM_OrderSpec {
  int slimeIndex = 0;
  std::vector<int> colors;  // a palette index for each part
  std::vector<int> items;   // for each item kind: kWantedItems, or kNotWanted
};

struct SM_OrderChoices {
  std::vector<int> forms, colors, items;  // the open entries of each list, ascending
  int countParts = 3;
  int countItemKinds = 0;
  float postItemChance = 0.5f;
  bool isTutorial = false;  // the glue tutorial has not been shown: form 0
};

// Parts get different colours while the open ones last; then the pool is refilled. A list with no open entry counts
// as holding entry 0.
std::vector<int> GenerateOreder_Colors(std::vector<int> open, int countParts, RandomSource& random);
// At least one kind is wanted: when item 0 is not, a random open kind is.
std::vector<int> GenerateOrder_Items(const std::vector<int>& open, int countItemKinds, float postItemChance,
                                     RandomSource& random);
SM_OrderSpec GenerateOrder(const SM_OrderChoices& choices, RandomSource& random);

// The share of parts whose last colour is the ordered one; 1 with no parts.
float CheckStage_Painting(const std::vector<int>& currentColors, const std::vector<int>& orderColors);
// Each wanted kind counts and is right with 3 to 8 on the slime; an unwanted kind counts only when it was dropped.
// 1 when nothing counts.
float CheckStage_AddItems(const std::vector<int>& currentItems, const std::vector<int>& orderItems);
inline float OrderQuality(float painting, float items) { return (painting + items) * 0.5f; }

int CountStars(float quality, const std::vector<float>& thresholds);
// The second star decides the win.
bool IsWin(float quality, const std::vector<float>& thresholds);

struct SM_Reward {
  int coins = 0;
  int crystals = 0;
};
// Already doubled once, before any video: 80 to 240 coins.
SM_Reward RewardFor(float quality, int crystalRewardValue);
// What a stored reward that was owed pays: each amount that no order could owe, even doubled by its video (a spoilt
// or edited store), pays nothing.
SM_Reward OwedToPay(SM_Reward owed, int crystalRewardValue);

// The analytics event of that many slimes made, or none.
std::string_view WinEventFor(int countMadeSlimes);

}  // namespace SlimeMaker_Zr
