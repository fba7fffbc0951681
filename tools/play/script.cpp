/*
 * Turns script text into numbered lines of words and checks those words against command forms.
 * ParseScript cuts the text into rows and has SplitWords fill each Line; callers then test a Line
 * with Matches before they read its arguments through Number, Int or Point.
 */
#include "tools/play/script.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/text.hpp"
#include "engine/input/input.hpp"

namespace play {
namespace {

using namespace engine;

// A word that does not parse becomes -1 and so fails the tests for 0 or more. The named places
// must come before the isupper test, which accepts any word. `place` must not be empty, since
// front() needs a character.
bool Fits(const std::string& word, const std::string& place) {
  if (place == "X" || place == "Y" || place == "NUMBER") return ParseNumber(word).has_value();
  if (place == "SECONDS") return ParseNumber(word).value_or(-1) >= 0;
  if (place == "N") return ParseInt(word).value_or(-1) >= 0;
  if (place == "INTEGER") return ParseInt(word).has_value();
  if (place == "F") return ParseInt(word).value_or(-1) >= 0 && *ParseInt(word) < Input::kMaxFingers;
  if (place == "KEYNAME") return KeyNamed(word).has_value();
  if (std::isupper(place.front())) return true;
  const std::vector<std::string> choices = Split(place, '|');
  return std::find(choices.begin(), choices.end(), word) != choices.end();
}

// Within double quotes a backslash keeps the character after it, so that a quote or a backslash can be written.
void SplitWords(Line& line) {
  bool isQuoted = false, isInWord = false, isEscaped = false;
  for (const char c : line.text) {
    if (!isQuoted && c == '#') break;
    if (!isQuoted && (c == ' ' || c == '\t')) {
      isInWord = false;
      continue;
    }
    // A quote also starts a word, so "" gives an empty word, and a"b c"d gives the single word ab
    // cd.
    if (!std::exchange(isInWord, true)) line.words.emplace_back();
    // Comes before the quote test, so that an escaped quote does not close the string.
    if (std::exchange(isEscaped, false)) {
      line.words.back() += c;
    } else if (isQuoted && c == '\\') {
      isEscaped = true;
    } else if (c == '"') {
      isQuoted = !isQuoted;
    } else {
      line.words.back() += c;
    }
  }
  if (isQuoted) throw BadScript(line.Describe() + ": a quote is not closed");
}

}  // namespace

bool Line::Matches(std::string_view form, size_t first) const {
  const std::vector<std::string> places = Split(form, ' ');
  // The check on `first` keeps the iterator within the words. Both ranges have ends, so a missing
  // or extra word fails the match.
  return first <= words.size() && std::equal(words.begin() + first, words.end(), places.begin(), places.end(), Fits);
}

// Throws if the word is missing or is no number, so match the line first.
double Line::Number(size_t index) const { return ParseNumber(words.at(index)).value(); }

std::string Line::Describe() const { return fmt::format("line {}: {}", number, text); }

std::vector<Line> ParseScript(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& row : Split(text, '\n')) {
    Line line{++number, std::string(Trim(row))};
    SplitWords(line);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace play
