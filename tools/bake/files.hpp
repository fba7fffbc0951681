#pragma once

#include <optional>
#include <string_view>

#include "job.hpp"

namespace bake {

std::optional<std::string> ReadFile(const fs::path& path);

// Makes the folders too. Neither a reader nor an interrupted build ever sees half a file.
void WriteFile(const fs::path& path, std::string_view bytes);

}  // namespace bake
