/*
 * Runs one bake from the command line, with errors on stderr and the summary on stdout. The exit
 * status is 0 without errors, 1 for reported errors or an exception, and 2 for wrong usage.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "bakery.hpp"

namespace {

// A variable that is set but empty counts as unset; with neither, the path is empty.
bake::fs::path CacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return bake::fs::path(cache) / "slime-bake";
  if (const char* home = std::getenv("HOME"); home && *home) return bake::fs::path(home) / ".cache/slime-bake";
  return {};
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: slime-bake SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  const bake::Report report = bake::Bake({argv[1], argv[2], CacheFolder()});
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.written || report.removed) fmt::print("assets: {} written, {} removed\n", report.written, report.removed);
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "slime-bake: {}\n", error.what());
  return 1;
}
