/*
 * Reads the command line, posts a gift link to the inbox in the data folder, and runs the game if
 * the store opens. Posting comes before opening, so that when the store is held elsewhere the link
 * is already left and this process can end with status 0.
 */
#include <CLI/CLI.hpp>

#include "app/main_loop.hpp"
#include "engine/core/folders.hpp"
#include "engine/scene/application.hpp"
#include "engine/store/store.hpp"
#include "platform/link_format.hpp"
#include "platform/link_inbox.hpp"

int main(int argc, char** argv) {
  using namespace engine;

  std::string scene, link;
  CLI::App cli("A slime to squeeze, make and collect, with mini-games and toys.", "slime-toy");
  cli.set_version_flag("--version", fmt::format("{} {}", Application::kProductName, Application::Version()));
  cli.add_option("--scene", scene, "Start in a developer scene");
  cli.add_option("LINK", link, "A slimetoy:// gift link to receive")->check([](const std::string& text) {
    // CLI11 reads an empty string as a pass and any other as the error message.
    return platform::TargetOfLink(text) ? "" : "not a slimetoy:// link";
  });
  CLI11_PARSE(cli, argc, argv);

  // Whichever process owns the data folder takes it from there: this one, or a game that is running already.
  const bool isLinkPosted = !link.empty() && platform::LinkInbox(Folders::Data()).Post(link);
  if (!link.empty() && !isLinkPosted) fmt::print(stderr, "Cannot leave the link in {}\n", Folders::Data().string());

  if (!Store::Open(Folders::Data())) {
    if (isLinkPosted) return 0;
    fmt::print(stderr, "Slime Toy is already running on {}\n", Folders::Data().string());
    return 1;
  }
  int status = 0;
  try {
    // Exceptions are caught here, so that the store is closed after a failure too.
    app::RunInWindow(scene);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = 1;
  }
  Store::Close();
  return status;
}
