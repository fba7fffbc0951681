/*
 * Works out per-user folders from environment variables, with fallbacks under the home folder.
 * Data, Config and Pictures first check the shared sandbox path, so UseSandbox must run before a
 * caller asks for a folder it wants redirected.
 */
#include "engine/core/folders.hpp"

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine::Folders {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "slime-toy";
fs::path sandbox;

// An unset, empty or relative value counts as missing.
fs::path FromEnvironment(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? fs::path(value) : fallback;
}

fs::path Home() { return FromEnvironment("HOME", "."); }
fs::path UserConfig() { return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config"); }

}  // namespace

fs::path Data() {
  // The app folder is appended only outside the sandbox, which is returned as it is.
  return IsSandboxed() ? sandbox : FromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / kAppFolder;
}

fs::path Config() { return IsSandboxed() ? sandbox : UserConfig() / kAppFolder; }

fs::path Pictures() {
  if (IsSandboxed()) return sandbox;
  // The folder has a translated name on most desktops: XDG_PICTURES_DIR="$HOME/Bilder".
  constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
  std::ifstream names(UserConfig() / "user-dirs.dirs");
  for (std::string line; std::getline(names, line);) {
    if (!line.starts_with(kEntry)) continue;
    const std::string name = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
    // An absolute name replaces Home() altogether, because that is how operator/ treats an
    // absolute right side.
    return Home() / (name.starts_with(kHome) ? name.substr(kHome.size()) : name);
  }
  return Home() / "Pictures";
}

fs::path Program() {
  std::error_code ignored;
  // On failure the link reads as an empty path, and so does its parent.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

// Made absolute so that a later change of working directory does not move the sandbox.
void UseSandbox(const fs::path& folder) { sandbox = folder.empty() ? folder : fs::absolute(folder); }

bool IsSandboxed() { return !sandbox.empty(); }

}  // namespace engine::Folders
