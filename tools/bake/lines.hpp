#pragma once

#include <map>
#include <optional>

#include "job.hpp"

namespace bake {

// Keeps empty pieces.
std::vector<std::string> Split(const std::string& text, char separator);
std::vector<std::string> Words(const std::string& text);
double ParseNumber(const std::string& text, const std::string& where);
// Gives `name` back if it can be part of a file's name.
const std::string& CheckName(const std::string& name, const std::string& where);

// One line of a list or a recipe: plain words, and `name=value` options that the reader takes one by one.
class Line {
 public:
  Line(const std::string& content, std::string place);

  std::optional<std::string> Take(const std::string& option);
  double TakeNumber(const std::string& option, double fallback, double least, double most);
  // Refuses the options that nobody took: they are misspelt.
  void Finish() const;

  std::string where;
  std::string text;  // Without the comment and surplus blanks.
  std::vector<std::string> words;

 private:
  std::map<std::string, std::string> options_;
};

// The lines that hold more than a comment.
std::vector<Line> ReadLines(const Source& source);

}  // namespace bake
