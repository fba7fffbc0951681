#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace play {

// The script is wrong: exit status 2.
struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A line did not hold: exit status 1.
struct LineFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One command, split into words.
struct Line {
  int number = 0;
  std::string text;
  std::vector<std::string> words;

  // Whether the words from `first` on have this form. In a form, a word in capitals stands for an argument: X, Y and
  // NUMBER for a number, SECONDS for one that is not negative, N for a count, F for a finger, any other for any text.
  // Other words stand for themselves, with '|' between choices.
  bool Matches(std::string_view form, size_t first = 0) const;

  double Number(size_t index) const;
  int Int(size_t index) const { return engine::TruncateToInt(Number(index)); }
  engine::Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
  std::string Describe() const;
};

// Leaves out comments and blank lines. Throws BadScript.
std::vector<Line> ParseScript(std::string_view text);

}  // namespace play
