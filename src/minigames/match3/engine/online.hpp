// The players that the leaderboard and the level map show, offline: the local player and a fixed cast whose
// progress is made up from the level designs, the same on every run and every device.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "minigames/match3/engine/level_design.hpp"

namespace match3 {

struct FakeUser {
  std::string name;
  std::string avatar;  // a picture's name
};

struct Player {
  std::string name, avatar, socialID;
  bool fake = false;
  std::map<int, int> bestScores;  // by level

  int Score(int level) const {
    const auto it = bestScores.find(level);
    return it == bestScores.end() ? 0 : it->second;
  }
  // 1 + the highest level with a score.
  int Level() const;
};

// The cast's progress over the designs (each with its number and star scores).
std::vector<Player> GetFakeUsers(std::span<const FakeUser> cast, std::span<const LevelDesign> designs);

// The places on a level: those with a score on it, highest first.
std::vector<const Player*> Leaders(std::span<const Player> players, int level);

}  // namespace match3
