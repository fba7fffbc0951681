#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// From here on, a signal that kills the game first adds a JSON line to `file`. The process still dies as it would have.
void ReportFatalSignals(const std::filesystem::path& file, std::string_view version);

}  // namespace platform
