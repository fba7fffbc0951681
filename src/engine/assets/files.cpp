/*
 * Reads and writes whole files as raw bytes, and tells of failure through the result.
 */
#include "engine/assets/files.hpp"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file, size_t maxBytes) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error || size > maxBytes) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The draft lies in the target's own folder, so the rename stays within one file system.
  const fs::path draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing writes out what is still buffered, so a full disk may only show in the test after it.
  stream.close();
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace engine
