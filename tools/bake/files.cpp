/*
 * Reads and writes whole files in binary, so bytes pass through unchanged.
 */
#include "files.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bake {

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // In the target's own folder, so the rename stays on one file system; the thread id keeps
  // parallel writers' drafts apart.
  const fs::path draft = path.parent_path() / fmt::format(".draft{}", gettid());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  // Checked after close(), whose flush can still fail.
  if (!file) throw Error(path.string(), "cannot be written");
  fs::rename(draft, path);
}

}  // namespace bake
