/*
 * Checks a level number against the level files and writes it to the game's store for a later run
 * of the game, so nothing is played here. The command line fills a TestRequest, which the callback
 * hands to Request. There the store is opened, written, synced and closed in that order, and a
 * failure on the way ends the command with an exception.
 */
#include "match3_test_level.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/core/folders.hpp"
#include "engine/store/store.hpp"
#include "minigames/match3/level_assistant.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace design {
namespace {

using namespace engine;

struct TestRequest {
  int level = 1;
  bool ai = false;
  std::string data;
};

// Leaves the level's number, and the automatic player's wish, in the game's store, where the developers' scene takes
// them once its levels are loaded.
void Request(const TestRequest& request) {
  // The files are counted, not looked up by name, so the check relies on levels numbered from 1
  // without gaps: with 40 files, 40 passes and 41 is refused.
  const int count = static_cast<int>(Assets::List(match3::kLevelsFolder, ".xml").size());
  if (request.level < 1 || request.level > count)
    throw std::runtime_error(fmt::format("The levels are 1 to {}", count));
  const std::filesystem::path folder = request.data.empty() ? Folders::Data() : std::filesystem::path(request.data);
  std::filesystem::create_directories(folder);
  if (!Store::Open(folder)) throw std::runtime_error("The game is running on " + folder.string() + ": close it first");
  Store::SetInt(match3::LevelAssistant::kTestLevelKey, request.level);
  if (request.ai) {
    Store::SetInt(match3::LevelAssistant::kTestLevelAIKey, 1);
  } else {
    // The key outlives this command, so a wish left by an earlier run with --ai has to be deleted.
    Store::Delete(match3::LevelAssistant::kTestLevelAIKey);
  }
  if (!Store::Sync()) throw std::runtime_error("The store could not be saved");
  Store::Close();
  fmt::print("Level {} is played{} as the developers' scene next starts: slime-toy --scene Match3Lab\n", request.level,
             request.ai ? " by the automatic player" : "");
}

}  // namespace

void AddMatch3TestCommand(CLI::App& match3) {
  // Parsing comes after this function returns; the callback's copy of the pointer keeps the
  // options' targets alive.
  auto request = std::make_shared<TestRequest>();
  CLI::App* test = match3.add_subcommand("test", "Has the developers' scene play one level as it next starts");
  test->add_option("level", request->level, "The level's number")->required();
  test->add_flag("--ai", request->ai, "The automatic player plays it, once told how to choose its moves");
  test->add_option("--data", request->data, "The data folder of the game to test in; the game's own by default");
  test->callback([request] { Request(*request); });
}

}  // namespace design
