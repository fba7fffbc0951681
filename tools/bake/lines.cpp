/*
 * Breaks text into lines, words and options for the parsers of lists and recipes. ReadLines
 * numbers the lines of a source from 1 and builds a Line from each, whose constructor parts plain
 * words from `name=value` options. A parser then takes the options it knows and calls Finish last,
 * which throws if one is left.
 */
#include "lines.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace bake {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    pieces.push_back(text.substr(start, end - start));
  // The rest after the last separator, even if empty, so the result has at least one piece: "a~"
  // gives "a" and "".
  pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

double ParseNumber(const std::string& text, const std::string& where) {
  double number = 0;
  const char* last = text.data() + text.size();
  // from_chars does not accept a leading plus, so it is skipped here.
  const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), last, number);
  // The number must use up the whole text, so "3x" fails. from_chars accepts "inf" and "nan";
  // isfinite refuses them.
  if (error != std::errc() || end != last || !std::isfinite(number))
    throw Error(where, fmt::format("'{}' is not a number", text));
  return number;
}

const std::string& CheckName(const std::string& name, const std::string& where) {
  if (name.empty() || name.starts_with('.') || name.find_first_of("/\n") != std::string::npos)
    throw Error(where, fmt::format("'{}' cannot name a file", name));
  return name;
}

Line::Line(const std::string& content, std::string place) : where(std::move(place)) {
  for (const std::string& word : Words(content)) {
    // A lone "#" ends the line anywhere, but "#b" does so only as the first word: "a #b" keeps
    // both words.
    if (word == "#" || (text.empty() && word.starts_with('#'))) break;
    // Joined by single blanks, so edits to spacing or comments leave `text` the same.
    text += word + " ";
    const size_t equals = word.find('=');
    if (equals == std::string::npos)
      words.push_back(word);
    else if (!options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
      throw Error(where, fmt::format("'{}' is given twice", word.substr(0, equals)));
  }
}

std::optional<std::string> Line::Take(const std::string& option) {
  // Extracting removes the entry, which is how Finish can tell what nobody took.
  auto entry = options_.extract(option);
  if (entry.empty()) return std::nullopt;
  return entry.mapped();
}

double Line::TakeNumber(const std::string& option, double fallback, double least, double most) {
  const auto value = Take(option);
  // The fallback skips the range check, so a caller can pass 0 to mean "not given" even where
  // `least` is above 0.
  if (!value) return fallback;
  const double number = ParseNumber(*value, where);
  if (number < least || number > most) throw Error(where, fmt::format("'{}' must be in {}..{}", option, least, most));
  return number;
}

void Line::Finish() const {
  if (!options_.empty()) throw Error(where, fmt::format("unknown option '{}'", options_.begin()->first));
}

std::vector<Line> ReadLines(const Source& source) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& text : Split(source.text, '\n')) {
    Line line(text, source.Where(++number));
    if (line.text.empty()) continue;
    if (line.words.empty()) throw Error(line.where, "options with nothing before them");
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace bake
