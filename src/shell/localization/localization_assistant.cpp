/*
 * Picks the player's language, loads its phrase table from XML and answers lookups from it.
 * LearnLanguage stores the choice, replaces the table and only then tells the labels, which read
 * back through Phrase and main.
 */
#include "shell/localization/localization_assistant.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/assets.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/phrase.hpp"
#include "platform/device.hpp"

namespace shell {

std::string PhraseService::operator[](const std::string& key) const { return *this ? (**this)[key] : key; }

void LocalizationAssistant::Announce() {
  Persistent::Announce();
  main = {Instance};
  Phrase::SetSource([](const std::string& key) { return main[key]; });
}

void LocalizationAssistant::OnCreate() {
  Settle();
  LearnLanguage(ChooseLanguage());
}

// The stored language wins over the first-run choice, yet counts only if it is in languages; then
// English is tried, then the first entry. With French and English listed and German stored, the
// result is English. The list must not be empty, or at throws.
SystemLanguage LocalizationAssistant::ChooseLanguage() const {
  const SystemLanguage firstRun = use_system_language_by_default ? platform::DeviceLanguage() : default_language;
  const SystemLanguage wished = platform::LanguageNamed(Store::GetString(kLanguageKey)).value_or(firstRun);
  for (const SystemLanguage language : {wished, SystemLanguage::English}) {
    if (std::ranges::count(languages, language) > 0) return language;
  }
  return languages.at(0);
}

void LocalizationAssistant::LearnLanguage(SystemLanguage language) {
  current_language = language;
  Store::SetString(kLanguageKey, NameOf(language));
  phrases = Load(language);
  Phrase::LanguageChanged();
  OnInitialized();
}

PhraseTable LocalizationAssistant::Load(SystemLanguage language) {
  const std::string path = fmt::format("Languages/{}", NameOf(language));
  return Assets::Find(path, {".xml"}) ? Parse(Assets::Read(path, ".xml").value_or("")) : PhraseTable();
}

PhraseTable LocalizationAssistant::Parse(const std::string& xml) {
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  PhraseTable table;
  // Attributes count by position, not by name: the first is the key, the second the phrase. A
  // repeated key keeps its last phrase.
  for (const pugi::xml_node& phrase : document.document_element().children("phrase")) {
    const pugi::xml_attribute key = phrase.first_attribute();
    table[key.value()] = key.next_attribute().value();
  }
  return table;
}

std::string LocalizationAssistant::operator[](const std::string& key) {
  // A missing key is inserted as its own phrase, so the next lookup finds it and reports nothing.
  // A new table from LearnLanguage starts this over.
  const auto [entry, isNew] = phrases.try_emplace(key, key);
  if (isNew && !key.empty()) Assets::ReportMissing("phrase", key);
  return entry->second;
}

void LocalizationAssistant::SetPhrase(const std::string& key, const std::string& phrase) {
  phrases[key] = phrase;
  Phrase::LanguageChanged();
}

}  // namespace shell
