/*
 * Writes coordinates, rectangles and ranges as text and parses all but the rectangles back. Each
 * Parse searches for its pattern, converts the captured digits with stoi, and sends both a missing
 * match and an overflow to FormatError, so callers have one exception type to catch.
 */
#include "minigames/match3/core/geometry.hpp"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>

namespace match3 {
namespace {

// Being noreturn lets each Parse end in a call to it without returning a value.
[[noreturn]] void FormatError(std::string_view text, std::string_view kind, std::string_view form) {
  throw std::invalid_argument(
      fmt::format("Can't to parse \"{}\" to {} format. It must have next format: {}", text, kind, form));
}

}  // namespace

std::string Int2::ToString() const { return fmt::format("({}, {})", x, y); }

Int2 Int2::Parse(std::string_view text) {
  // Reads both "(3,-4)" and the "(3, -4)" that ToString writes. Since it is searched for, text
  // around it is passed over.
  static const std::regex pattern(R"(\((-?\d+),\s*(-?\d+)\))");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(text.begin(), text.end(), match, pattern)) FormatError(text, "int2", "(int,int)");
  try {
    return {std::stoi(match[1].str()), std::stoi(match[2].str())};
  } catch (const std::out_of_range&) {
    FormatError(text, "int2", "(int,int)");
  }
}

std::string Int3::ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

Int3 Int3::Parse(std::string_view text) {
  static const std::regex pattern(R"(\((-?\d+),\s*(-?\d+),\s*(-?\d+)\))");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(text.begin(), text.end(), match, pattern)) FormatError(text, "int3", "(int,int,int)");
  try {
    return {std::stoi(match[1].str()), std::stoi(match[2].str()), std::stoi(match[3].str())};
  } catch (const std::out_of_range&) {
    FormatError(text, "int3", "(int,int,int)");
  }
}

std::vector<Int2> Area::GetPoints() const {
  std::vector<Int2> points;
  // Position (2, 3) with size (2, 2) gives (2, 3), (3, 3), (2, 4), (3, 4). A size of 0 or less on
  // either axis gives no points, as the upper bound falls below the lower.
  for (int y = Down(); y <= Up(); ++y) {
    for (int x = Left(); x <= Right(); ++x) points.push_back({x, y});
  }
  return points;
}

std::string Area::ToString() const { return "position:" + position.ToString() + " size:" + size.ToString(); }

// No blank after the comma, unlike Int2: the pattern in Parse accepts none.
std::string IntRange::ToString() const { return fmt::format("({},{})", min, max); }

IntRange IntRange::Parse(std::string_view text) {
  // "(5,2)" is accepted as it stands: Count then gives 4, while IsInRange holds for no value.
  static const std::regex pattern(R"(\((\d+),(\d+)\))");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(text.begin(), text.end(), match, pattern)) FormatError(text, "IntRange", "(int,int)");
  try {
    return {std::stoi(match[1].str()), std::stoi(match[2].str())};
  } catch (const std::out_of_range&) {
    FormatError(text, "IntRange", "(int,int)");
  }
}

}  // namespace match3
