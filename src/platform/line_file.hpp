#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// A file of lines that never outgrows its bound: when full it becomes "<name>.1", replacing the
// one before, and a new file begins.
class LineFile {
 public:
  explicit LineFile(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20);

  const std::filesystem::path& Path() const { return path; }
  // False when the line could not be written.
  bool Append(std::string_view line) const;

 private:
  std::filesystem::path path;
  std::uintmax_t maxBytes;
};

}  // namespace platform
