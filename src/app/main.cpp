#include <CLI/CLI.hpp>

#include "app/boot.hpp"
#include "app/main_loop.hpp"
#include "engine/core/folders.hpp"
#include "engine/scene/application.hpp"
#include "engine/store/store.hpp"

int main(int argc, char** argv) {
  using namespace engine;

  std::string scene;
  CLI::App cli("A slime to squeeze, make and collect, with mini-games and toys.", "slime-toy");
  cli.set_version_flag("--version", fmt::format("{} {}", Application::kProductName, Application::Version()));
  cli.add_option("--scene", scene, "Start in a developer scene");
  CLI11_PARSE(cli, argc, argv);

  if (!Store::Open(Folders::Data())) {
    fmt::print(stderr, "Slime Toy is already running on {}\n", Folders::Data().string());
    return 1;
  }
  int status = 0;
  try {
    app::RunInWindow([&] { app::Boot(scene); });
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = 1;
  }
  Store::Close();
  return status;
}
