/*
 * Turns a table row into a LockInfo and keeps the saved open state of locks by index, under the
 * key that LockItem uses too.
 */
#include "economy/locks/lock_info.hpp"

#include "engine/assets/data.hpp"
#include "engine/store/store.hpp"

namespace economy {

LockInfo ReadLock(const Data& row, int itemIndex, OptimItemInfo_Category category) {
  constexpr int kHighestPrice = 1'000'000;
  constexpr int kMostVideos = 20;

  LockInfo lock{.category = category, .itemIndex = itemIndex};
  const bool isVip = row["vip"].Bool(false);
  // Each key present adds one, but vip adds one only when true. A row with just "coins": 500 gives
  // 1 and keeps the default Shop and Money; a row with none gives 0, which turns both flags off.
  const int ways = row.Has("coins") + row.Has("crystals") + row.Has("videos") + isVip;
  row.Require(ways <= 1, "an item has one of coins, crystals, videos and vip, or none");
  lock.IsEnableLockItem = lock.lockOnStart = ways == 1;
  if (row.Has("coins")) {
    lock.price = row["coins"].IntIn(1, kHighestPrice);
  } else if (row.Has("crystals")) {
    lock.currencyType = CurrencyType::Crystals;
    lock.price = row["crystals"].IntIn(1, kHighestPrice);
  } else if (row.Has("videos")) {
    lock.typeLock = TypeOfLock::Simple;
    lock.startCountAds = row["videos"].IntIn(1, kMostVideos);
  } else if (isVip) {
    lock.typeLock = TypeOfLock::VIP;
  }
  return lock;
}

// LockItem puts protoformPrefix in front of this key, so IsUnlocked does not see a lock that has a
// prefix.
std::string LockKey(int itemIndex) { return fmt::format("lockitem_{}", itemIndex); }

bool IsUnlocked(int itemIndex) { return Store::GetInt(LockKey(itemIndex)) == 1; }

void StoreUnlocked(int itemIndex) { Store::SetInt(LockKey(itemIndex), 1); }

}  // namespace economy
