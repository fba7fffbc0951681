// The match-three player's own record: the items held, the spin timers, and for each level its best score and how its
// attempts ended. Stored as XML under "currentUser", with its checksum under "currentUser@"; a damaged record reads
// as a new player.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "minigames/match3/engine/item_id.hpp"

namespace match3 {

struct LevelStatistic {
  int bestScore = 0;
  int totalCount = 0;
  int successedCount = 0;
  int failedCount = 0;
  int escapedCount = 0;
};

// What a profile that has never held an item starts with.
struct InitialItem {
  ItemID type;
  int initialCount = 0;
};

struct User {
  int sessionCount = 0;  // the sum of the levels' totals
  std::map<int, LevelStatistic> levels;
  std::string userID, hardwareID, name;
  std::map<int, int> inventory;  // by ItemID
  // Dates as 100-nanosecond ticks since 0001-01-01.
  std::optional<int64_t> lastSave, dailySpinTime, dailySpinZone, rewardedSpinTime;

  // 0 when never played.
  int BestScore(int level) const;
  // 1 + the highest level with a score.
  int Level() const;
  // An item never held takes its first-start count, which is stored as its entry.
  int Count(ItemID item, std::span<const InitialItem> firstStart);
  // Writing a count does not save the record; a change is told to `onCountChanged` first.
  void SetCount(ItemID item, int value);
  // The item, by how much its count changed, and the count now: the game's analytics hear of each.
  static inline std::function<void(ItemID item, int difference, int total)> onCountChanged;
  // A player who has won nothing and holds just what a new player does.
  bool IsEmpty(std::span<const InitialItem> firstStart) const;
  // The same player on the same device.
  bool CompareTo(const User& another) const { return userID == another.userID && hardwareID == another.hardwareID; }
  std::string ToXml() const;
  // Empty on anything malformed.
  static User FromXml(std::string_view xml);
};

// The texts of a level attempt's analytics events, "Level Number:7" and so on, after its statistic is counted.
std::vector<std::string> SessionEventKeys(const User& user, int level, int score);

}  // namespace match3
