#pragma once

namespace economy::offers {

// Every offer of the game. An index names saved data ("timebaseditem_" + index), so a new offer goes
// at the end and nothing is ever removed or reordered. Being one enumeration, the table cannot clash.
enum Index : int {
  kCoinChest,  // the first two count as chests for the achievements
  kFreeChest,
  kCrystalChest,
  kShopCoins,
  kShopCrystals,
  kBonusStarCoins,
  kBonusStarCrystals,
  kWheelSpin,
  kSlotRespin,
  kVipPoint,
  kJellySliceSecondChance,
  kColorRoadSecondChance,
  kSlimeRoadSecondChance,
  kHelixSecondChance,
  kPaintPopSecondChance,
  kSlimeHitSecondChance,
  kMazeSkip,
  kHalfGlassHint,
  kHalfGlassReward,
  kPullPinHint,
  kPullPinReward,
  kFlipperSkip,
  kMatch3MoreMoves,
  kMatch3DoubleWin,
  kMatch3Booster0,
  kMatch3Booster1,
  kMatch3Booster2,
  kMatch3Booster3,
  kSlimeShopMoney,
  kSlimeShopUpgradeRoom,
  kSlimeShopDoubleMoney,
  kSlimeShopUnlockItem,
  kDeveloper,
  kCoinRain,
  kMatch3PigInAPoke,
};

}  // namespace economy::offers
