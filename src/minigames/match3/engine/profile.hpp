// The match-three player's own record: sessions, and for each level its best score and how its attempts ended.
// Stored as XML under "currentUser", with its checksum under "currentUser@"; a damaged record reads as a new player.
#pragma once

#include <map>
#include <string>

namespace match3 {

struct LevelStatistic {
  int bestScore = 0;
  int totalCount = 0;
  int successedCount = 0;
  int failedCount = 0;
  int escapedCount = 0;
};

struct User {
  int sessionCount = 0;
  std::map<int, LevelStatistic> levels;

  // 0 when never played.
  int BestScore(int level) const;
  std::string ToXml() const;
  // Empty on anything malformed.
  static User FromXml(std::string_view xml);
};

}  // namespace match3
