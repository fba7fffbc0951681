#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace design {

// A table as it is among the sources now, so that one command builds on another; failing that, as last built.
std::string ReadTable(std::string_view path);
// Replaces a table among the sources, given by its resource path: "slime/presets". Throws if it cannot.
void WriteTable(std::string_view path, std::string_view json);

// Each adds its subcommands. They run inside a live engine that reads the built assets, and throw to fail.
void AddSlimeCommands(CLI::App& app);
void AddListCommands(CLI::App& app);
void AddMaterialCommands(CLI::App& app);
void AddMazeCommands(CLI::App& app);
void AddMatch3Commands(CLI::App& app);

}  // namespace design
