// slime-design: the designers' commands. They read the assets as last built, and rewrite the sources.

#include <CLI/CLI.hpp>

#include "commands.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/files.hpp"
#include "engine/scene/engine.hpp"

namespace design {
namespace {

// The default is fixed at build time; "--out" overwrites it, which moves both where tables are
// written and where they are first looked for.
std::filesystem::path sources = SLIME_SOURCE_ASSETS;
// Not owned: it points to the engine local to main, and is valid only while the command line is
// parsed and its callbacks run.
engine::Engine* running = nullptr;

}  // namespace

std::string ReadTable(std::string_view path) {
  auto text = engine::ReadFile(sources / fmt::format("{}.json", path));
  // The built assets are the fallback, so a table rewritten by an earlier command is seen at once,
  // without a build.
  if (!text) text = engine::Assets::Read(path, ".json");
  if (!text) throw std::runtime_error(fmt::format("There is no table {}", path));
  return *text;
}

void WriteTable(std::string_view path, std::string_view json) {
  const std::filesystem::path file = sources / fmt::format("{}.json", path);
  if (!engine::WriteFile(file, json)) throw std::runtime_error("Cannot write " + file.string());
  fmt::print("Wrote {}\n", file.string());
}

engine::Engine& CurrentEngine() { return *running; }

}  // namespace design

int main(int argc, char** argv) {
  CLI::App app("Slime Toy's designers' commands");
  app.require_subcommand();
  app.add_option("--out", design::sources, "The assets folder to write to")->capture_default_str();
  design::AddSlimeCommands(app);
  design::AddListCommands(app);
  design::AddMaterialCommands(app);
  design::AddMazeCommands(app);
  design::AddFlipperCommands(app);
  design::AddMatch3Commands(app);
  design::AddShopCommands(app);
  try {
    engine::Engine engine;
    design::running = &engine;
    // The commands' callbacks run inside this call, so the engine must exist and be published
    // before it.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help arrives here too, with exit code 0. ParseError derives from std::exception, so its
    // handler must come first.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
