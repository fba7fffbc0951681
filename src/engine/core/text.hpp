// Numbers to and from text, never by the locale. For writing numbers use fmt or std::to_string on integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole text, blanks around it aside, must be the number; a leading '+' and leading zeros are fine.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);  // finite

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a__b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
