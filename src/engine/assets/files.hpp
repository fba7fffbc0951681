#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing if it is no regular file, cannot be read, or is larger than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t maxBytes = size_t{256} << 20);

// Makes the folders, and replaces the file whole or not at all.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
