/*
 * Writes a float span as text and reads it back, with one exception for text that does not match
 * and for numbers that stof finds out of range.
 */
#include "minigames/match3/core/float_range.hpp"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>

namespace match3 {

std::string FloatRange::ToString() const { return fmt::format("({},{})", min, max); }

FloatRange FloatRange::Parse(std::string_view text) {
  // Takes "5", ".5" and "0.5" but not "5."; the order of the two numbers is not checked.
  static const std::regex pattern(R"(\((\d*\.?\d+),(\d*\.?\d+)\))");
  std::match_results<std::string_view::const_iterator> match;
  const auto fail = [text] {
    return std::invalid_argument(
        fmt::format("Can't to parse \"{}\" to FloatRange format. It must have next format: (float,float)", text));
  };
  if (!std::regex_search(text.begin(), text.end(), match, pattern)) throw fail();
  try {
    return {std::stof(match[1].str()), std::stof(match[2].str())};
  } catch (const std::out_of_range&) {
    throw fail();
  }
}

}  // namespace match3
