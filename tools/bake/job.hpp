#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// A fault in an asset. `where` is "file" or "file:line".
struct Error : std::runtime_error {
  Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": error: " + what) {}
};

// One file of the source folder.
struct Source {
  fs::path path;  // Relative to the source folder.
  std::string text;

  std::string Where(int line) const { return path.string() + ":" + std::to_string(line); }
  fs::path Sibling(const std::string& name) const { return path.parent_path() / name; }
};

// One file to write. Planning a job is cheap; the work is in `make`, which runs only when the recipe has changed.
struct Job {
  fs::path output;  // Relative to the output folder.
  std::string origin;
  std::string recipe;                   // Everything that the file's bytes depend on.
  std::function<std::string()> make{};  // Runs on any thread. Without it, the recipe is the file.
};

using Jobs = std::vector<Job>;

}  // namespace bake
