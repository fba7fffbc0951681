/*
 * Looks phrases up through one installed source and counts the changes, so that holders of
 * resolved words can tell when theirs are stale.
 */
#include "engine/ui/phrase.hpp"

namespace engine {
namespace {

Phrase::Source phraseSource;
int revision = 0;

}  // namespace

std::string Phrase::Resolve() const {
  const std::string pattern = phraseSource ? phraseSource(key_) : key_;
  std::string words;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only a single character fits between the braces. An index without an argument leaves the
    // text as it stands: with one argument, "{1}" stays "{1}".
    const bool isPlace = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    const auto index = isPlace ? static_cast<std::size_t>(pattern[i + 1] - '0') : arguments_.size();
    if (index < arguments_.size()) {
      words += arguments_[index];
      i += 2;
    } else {
      words += pattern[i];
    }
  }
  return words;
}

void Phrase::SetSource(Source source) {
  phraseSource = std::move(source);
  LanguageChanged();
}

void Phrase::LanguageChanged() { ++revision; }

int Phrase::Revision() { return revision; }

}  // namespace engine
