#pragma once

#include <string>

#include "economy/achievements/type_achive.hpp"
#include "economy/fwd.hpp"
#include "economy/wallet/currency_type.hpp"

namespace economy {

enum class TypeOfLock {
  Simple,  // rewarded videos
  Shop,    // a price
  LevelRached,
  VIP,
};

// The tab of its list that an item belongs to, for the new-item badges.
enum class OptimItemInfo_Category {
  Category1,
  Category2,
  Category3,
  Category4,
  Category5,
  Category6,
  Category7,
  Category8,
  Category9,
  Category10,
  Category11,
  Category12,
  None,
};

// How one item of a list is locked. CustomCurrencyLI::Configure puts it into a lock.
struct LockInfo {
  OptimItemInfo_Category category = OptimItemInfo_Category::Category1;
  bool IsEnableLockItem = true;
  TypeOfLock typeLock = TypeOfLock::Shop;
  CurrencyType currencyType = CurrencyType::Money;
  int itemIndex = 0;  // from lock_indices.hpp
  bool lockOnStart = true;
  int price = 100;
  int startCountAds = 1;
  bool useCustomAnalytics = false;
  std::string customAnalyticsMessage = "Custom_Message";
  bool useNewAchieveFeature = false;
  TypeAchive typeAchive = TypeAchive::None;

  // Whether a new player finds it locked.
  bool IsLockable() const { return IsEnableLockItem && lockOnStart; }
};

// Reads the lock of a table's row, which has at most one of
//   "coins": 500   "crystals": 25   "videos": 2   "vip": true
// and with none of them is free.
LockInfo ReadLock(const Data& row, int itemIndex, OptimItemInfo_Category category = OptimItemInfo_Category::None);

// The saved state of a lock, for those who have no LockItem at hand.
std::string LockKey(int itemIndex);
bool IsUnlocked(int itemIndex);
void StoreUnlocked(int itemIndex);

}  // namespace economy
