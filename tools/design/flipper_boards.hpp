// What the designers' flipper commands share: rehearsing a board's solution, and each command's work.
#pragma once

#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "minigames/flipper/rehearsal.hpp"

namespace design::flipper_boards {

using namespace flipper;

bool IsBoss(const std::string& level);
// A replay of a solution for as long as the board's style gives a player.
RehearsalResult Try(const std::string& style, const std::string& level, const Solution& solution,
                    int approachAfter = -1, int phase = 0, bool stopAtApproach = false);
// How many of the 26 nudged replays still win.
int Robustness(const std::string& style, const std::string& level, const Solution& solution);

// A point as the boards' tables hold it, to the thousandth.
inline nlohmann::ordered_json Pair(Vec2 v) {
  return {std::round(double(v.x) * 1000) / 1000, std::round(double(v.y) * 1000) / 1000};
}

// The data folder that a command writes to: the one given, or a scratch one named after the command. Made if need be.
inline std::filesystem::path DataFolder(const std::string& data, std::string_view command) {
  const std::filesystem::path folder =
      data.empty() ? std::filesystem::temp_directory_path() / fmt::format("{}-{}", command, ::getpid())
                   : std::filesystem::path(data);
  std::filesystem::create_directories(folder);
  return folder;
}

// flipper-solve: finds and records a winning launch and holds.
void Solve(const std::string& style, const std::string& level, int seed, int budget);

// flipper-place: lays a board's cells where a player's replays agree. The two tunings are the command's options.
extern float passRadius;
extern int togetherWeight;
void Place(const std::string& style, const std::string& level, int wanted, int seed, int launchWanted, int flips,
           bool cradles, int width);

// flipper-move: sets a won board's cells moving, and frames some with masks.
void Move(const std::string& style, const std::string& level, int movers, int masks, int prefer, int seed);

// flipper-shots, flipper-progress and flipper-cells: the boards' pictures, and cells read off a picture.
void Shots(const std::string& style, const std::string& level, const std::string& data, int height);
void Progress(const std::string& style, const std::string& level, const std::string& data);
void Cells(const std::string& style, const std::string& level, const std::string& picture);

// flipper-key: a key of the game's saved values made, read or deleted.
void Key(const std::string& operation, const std::string& type, const std::string& key, const std::string& value,
         const std::string& data);

}  // namespace design::flipper_boards
