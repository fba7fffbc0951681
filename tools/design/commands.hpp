#pragma once

#include <filesystem>
#include <string_view>

namespace CLI {
class App;
}

namespace design {

// Replaces a table among the sources, given by its resource path: "slime/presets". Throws if it cannot.
void WriteTable(std::string_view path, std::string_view json);

// Each adds its subcommands. They run inside a live engine that reads the built assets, and throw to fail.
void AddSlimeCommands(CLI::App& app);

}  // namespace design
