// What the match-three designers' commands share: the level files among the sources, and the commands of each kind,
// all under "match3".
#pragma once

#include <filesystem>
#include <optional>

#include "minigames/match3/engine/level_design.hpp"

namespace CLI {
class App;
}

namespace design {

// The level's file among the sources, which the game reads once built.
std::filesystem::path LevelFile(int number);
// The level as its file holds it now; nothing where there is none.
std::optional<match3::LevelDesign> ReadSource(int number);
// Through Serialize, as every level file is written. Throws if it cannot.
void WriteLevel(const match3::LevelDesign& design);

// "write", "lint" and "show": the levels from their table, and what they hold.
void AddMatch3LevelCommands(CLI::App& match3);
// "prove" and "tune": the automatic players over every level, and the numbers that they set.
void AddMatch3ProofCommands(CLI::App& match3);

}  // namespace design
