/*
 * Turns resource paths into files under one root folder, and keeps the callbacks through which
 * caches give back what nobody uses. Find and List check the path first, then join it to Root();
 * Read goes through Find. A release takes two steps: ReleaseUnusedAtFrameEnd only sets a flag, and
 * ReleaseIfAsked clears it and runs the callbacks.
 */
#include "engine/assets/assets.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/assets/files.hpp"
#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

fs::path root;

// A path may hold a stored or received text, which must not lead out of the package.
bool StaysInside(std::string_view path) {
  // Compares whole parts of the path, so "a..b" passes, while "a/../b" is refused even though it
  // would end up inside.
  const fs::path parts(path);
  return parts.is_relative() && path.find('\0') == path.npos &&
         std::find(parts.begin(), parts.end(), "..") == parts.end();
}

}  // namespace

// The folder is chosen at the first call and then kept, unless SetRoot has named one before.
const fs::path& Root() {
  if (root.empty()) {
    const fs::path beside = Folders::Program() / "assets";
    std::error_code ignored;
    root = fs::is_directory(beside, ignored) ? beside : Folders::Program().parent_path() / "share/slime-toy/assets";
  }
  return root;
}

void SetRoot(fs::path folder) { root = std::move(folder); }

std::optional<fs::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!StaysInside(path)) return {};
  for (const std::string_view extension : extensions) {
    const fs::path file = Root() / std::string(path).append(extension);
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return {};
}

std::optional<std::string> Read(std::string_view path, std::string_view extension) {
  const auto file = Find(path, {extension});
  auto bytes = file ? ReadFile(*file) : std::nullopt;
  if (!bytes) ReportMissing("asset", std::string(path).append(extension));
  return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  if (!StaysInside(folder)) return names;
  std::error_code ignored;
  // With the error code, a folder that cannot be opened gives an empty list and no exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(Root() / folder, ignored)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem());
  }
  std::sort(names.begin(), names.end(), [](auto& a, auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
  return names;
}

void ReportMissing(std::string_view kind, std::string_view path) { Log::Fault("Missing {}: {}", kind, path); }

namespace {

std::vector<std::function<void()>>& Caches() {
  // Built at the first call, so a cache may register whatever the order of static initialisation.
  static std::vector<std::function<void()>> caches;
  return caches;
}

}  // namespace

void AddCache(std::function<void()> releaseUnused) { Caches().push_back(std::move(releaseUnused)); }

namespace {
bool isReleaseAsked = false;
int releases = 0;
}  // namespace

void ReleaseUnused() {
  for (const auto& release : Caches()) release();
  // Counted after the callbacks, so a cache that calls Releases() from its callback sees the
  // number of earlier releases.
  ++releases;
}

int Releases() { return releases; }

void ReleaseUnusedAtFrameEnd() { isReleaseAsked = true; }

bool ReleaseIfAsked() {
  // The flag is cleared before the callbacks run: several requests in one frame make one release,
  // and a request made by a callback waits for the next call.
  if (!std::exchange(isReleaseAsked, false)) return false;
  ReleaseUnused();
  return true;
}

}  // namespace engine::Assets
