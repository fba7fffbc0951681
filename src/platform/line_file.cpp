/*
 * Appends lines to a file that is opened anew for each one, after moving a full file aside.
 */
#include "platform/line_file.hpp"

#include <fstream>

namespace platform {

LineFile::LineFile(std::filesystem::path path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

bool LineFile::Append(std::string_view line) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The 1 is for the newline. With a bound of 100 and a file of 90 bytes, a line of 9 still fits,
  // while one of 10 begins a new file.
  if (!error && size + line.size() + 1 > maxBytes) std::filesystem::rename(path, path.string() + ".1", error);

  std::ofstream file(path, std::ios::app);
  file << line << '\n';
  return file.flush().good();
}

}  // namespace platform
