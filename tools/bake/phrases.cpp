/*
 * Merges tab-separated phrase lists into one map and plans an XML file for each language. All
 * sources share the map, so a key may recur, in the same list or another, as long as its texts
 * agree. The map is sorted by key, so the order of the sources does not affect the XML. The jobs
 * have no `make`: the finished XML is the recipe.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>

#include "formats.hpp"
#include "lines.hpp"

namespace bake {
namespace {

// In the order of the columns after the key.
constexpr std::array kLanguages = {"English", "Russian"};

struct Phrase {
  std::vector<std::string> texts;
  std::string where;
};
using Phrases = std::map<std::string, Phrase>;

std::string WithLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
  return text;
}

void Merge(const Source& source, Phrases& phrases) {
  int number = 0;
  for (std::string line : Split(source.text, '\n')) {
    const std::string where = source.Where(++number);
    if (line.ends_with('\r')) line.pop_back();
    if (Words(line).empty() || line.starts_with('#')) continue;
    const auto columns = Split(line, '\t');
    // Split keeps empty pieces, so two tabs in a row show up as an empty column and are refused.
    if (columns.size() != 1 + kLanguages.size() || std::ranges::any_of(columns, &std::string::empty))
      throw Error(where, "expected a key, an English text and a Russian text, with one tab between them");
    const Phrase phrase{{columns.begin() + 1, columns.end()}, where};
    // emplace leaves an existing entry alone, so `known` is the first phrase seen under this key,
    // or the one just added, which passes the comparison below.
    const Phrase& known = phrases.emplace(columns[0], phrase).first->second;
    if (known.texts != phrase.texts)
      throw Error(where, fmt::format("'{}' has other texts at {}", columns[0], known.where));
  }
}

std::string Table(const Phrases& phrases, size_t language) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("phrases");
  for (const auto& [key, phrase] : phrases) {
    pugi::xml_node element = root.append_child("phrase");
    element.append_attribute("key") = key.c_str();
    element.append_attribute("text") = WithLineBreaks(phrase.texts[language]).c_str();
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace

void PlanPhrases(const std::vector<Source>& sources, Jobs& jobs) {
  Phrases phrases;
  for (const Source& source : sources) Merge(source, phrases);
  for (size_t i = 0; i < kLanguages.size(); ++i)
    jobs.push_back({fmt::format("Languages/{}.xml", kLanguages[i]), "phrases", Table(phrases, i)});
}

}  // namespace bake
