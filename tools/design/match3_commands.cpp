// The match-three designers' commands, and the level files that they read and write.
#include "match3_commands.hpp"

#include <CLI/CLI.hpp>

#include "commands.hpp"
#include "engine/assets/files.hpp"
#include "match3_test_level.hpp"
#include "match3_tutorials.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace design {

using match3::LevelDesign;

// Starts from the folder fixed at build time, not from main's "--out". The number is not padded:
// level 7 is 7.xml.
std::filesystem::path LevelFile(int number) {
  return std::filesystem::path(SLIME_SOURCE_ASSETS) / match3::kLevelsFolder / fmt::format("{}.xml", number);
}

std::optional<LevelDesign> ReadSource(int number) {
  const std::optional<std::string> text = engine::ReadFile(LevelFile(number));
  // An unreadable file gives nothing instead of throwing; WriteLevels counts up from 1 and relies
  // on this to find the end.
  if (!text) return std::nullopt;
  return LevelDesign::Deserialize(*text);
}

void WriteLevel(const LevelDesign& design) {
  // The design's own number picks the file, so a changed number writes to another level's place.
  const std::filesystem::path file = LevelFile(design.number);
  std::filesystem::create_directories(file.parent_path());
  if (!engine::WriteFile(file, design.Serialize())) throw std::runtime_error("Cannot write " + file.string());
}

void AddMatch3Commands(CLI::App& app) {
  CLI::App* match3 =
      app.add_subcommand("match3", "The match-three levels: write, lint, show, prove, tune, tutorials, test");
  // Exactly one subcommand, where the top level asks for at least one.
  match3->require_subcommand(1);
  AddMatch3LevelCommands(*match3);
  AddMatch3ProofCommands(*match3);
  AddMatch3TutorialCommand(*match3);
  AddMatch3TestCommand(*match3);
}

}  // namespace design
