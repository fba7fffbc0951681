// What every level text must be before it ships. Each fault is one line that names the level.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "minigames/match3/engine/level_design.hpp"

namespace match3 {

// The faults of one level's text; `expectedNumber` is its place in the list, from 1.
std::vector<std::string> LintLevel(const std::string& text, int expectedNumber);

// The faults of the levels folder: it holds "1.xml" to "N.xml", every number once and nothing else, and each text
// passes `LintLevel`. A folder that is missing or holds no level is a fault too.
std::vector<std::string> LintLevelFolder(const std::filesystem::path& folder);

// The cells that no generator's chips can reach by falling, straight or, with the realistic physics, aslant, while
// every lock, ice and sandwich stands (they let nothing through). On a flood, at every water line from the first to the
// top, leaving out the two rows that hold still at the line.
std::vector<Int2> UnreachableSlots(const LevelDesign& design);

// The walls of a design, each as a cell and the side of it that the wall stands on, and whether one of them stands
// between a cell and its neighbour on `side`.
using Walls = std::set<std::pair<Int2, Side>>;
Walls WallsOf(const LevelDesign& design);
bool IsCut(const Walls& walls, Int2 cell, Side side);

// Rivers cut by a wall, and teleports whose chips fall back into them.
std::vector<std::string> LintFlow(const LevelDesign& design);

}  // namespace match3

namespace match3 {

// What the obstacles ask of a level: dirt beside clean ground, rare dynamite, locks and grey bombs on their own rules,
// goals whose targets are on the board.
std::vector<std::string> LintObstacles(const LevelDesign& design);
bool IsObstacleGoal(std::string_view type);

}  // namespace match3
