/*
 * Makes up scored players from a cast and the level designs, reads a player's current level from
 * the scores, and ranks players by their score on one level.
 */
#include "minigames/match3/engine/online.hpp"

#include <algorithm>

#include "minigames/match3/core/urandom.hpp"

namespace match3 {

// Gaps do not matter: scores on levels 1 and 5 alone give level 6, and no scores give 1.
int Player::Level() const {
  int highest = 0;
  for (const auto& [level, score] : bestScores) {
    if (score > 0) highest = std::max(highest, level);
  }
  return highest + 1;
}

std::vector<Player> GetFakeUsers(std::span<const FakeUser> cast, std::span<const LevelDesign> designs) {
  const int n = static_cast<int>(designs.size());
  // Ten designs let a player reach 4 to 11; with two, the only choice is 3.
  const IntRange reachable{std::min(4, n + 1), n + 1};
  std::map<int, const LevelDesign*> byNumber;
  for (const LevelDesign& design : designs) byNumber[design.number] = &design;
  std::vector<Player> players;
  for (int i = 0; i < std::ssize(cast); ++i) {
    URandom random(i + 2703);
    Player player{.name = cast[i].name, .avatar = cast[i].avatar, .socialID = std::to_string(i), .fake = true};
    const int reached = reachable.min + random.Range(0, reachable.Count() - 1, "Level");
    for (int level = 1; level < reached; ++level) {
      const auto it = byNumber.find(level);
      if (it == byNumber.end()) continue;
      const LevelDesign& design = *it->second;
      // First and third star scores of 100 and 300 give a range of 100 to 400.
      const IntRange r{design.firstStarScore,
                       design.thirdStarScore + (design.thirdStarScore - design.firstStarScore) / 2};
      player.bestScores[level] = random.Range(r, std::to_string(level));
    }
    players.push_back(std::move(player));
  }
  return players;
}

std::vector<const Player*> Leaders(std::span<const Player> players, int level) {
  std::vector<const Player*> leaders;
  for (const Player& player : players) {
    if (player.Score(level) > 0) leaders.push_back(&player);
  }
  // Equal scores keep the order of `players`; the pointers lead into that span, so its storage
  // must outlive the result.
  std::ranges::stable_sort(leaders,
                           [level](const Player* a, const Player* b) { return a->Score(level) > b->Score(level); });
  return leaders;
}

}  // namespace match3
