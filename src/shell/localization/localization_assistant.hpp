#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/system_language.hpp"
#include "shell/bases/persistent.hpp"

namespace shell {

using platform::SystemLanguage;
using PhraseTable = std::unordered_map<std::string, std::string>;

class LocalizationAssistant;

// The live phrase service, which can be indexed: `LocalizationAssistant::main["common/level"]`.
struct PhraseService : Handle<LocalizationAssistant> {
  // The key itself where there is no service.
  std::string operator[](const std::string& key) const;
};

// The phrases of the player's language. Labels reach them through `Phrase`, and then follow a change by themselves.
class LocalizationAssistant : public Persistent<LocalizationAssistant> {
 public:
  static constexpr const char* kLanguageKey = "Language";

  static inline PhraseService main;
  static inline Event<> OnInitialized;  // after each load of a table

  std::vector<SystemLanguage> languages;
  SystemLanguage current_language = SystemLanguage::English;
  SystemLanguage default_language = SystemLanguage::English;
  bool use_system_language_by_default = true;

  // A key that the table lacks is reported once, and stands for itself.
  std::string operator[](const std::string& key);
  void SetPhrase(const std::string& key, const std::string& phrase);

  // Makes the language current, and stores it.
  void LearnLanguage(SystemLanguage language);
  // Empty for a language that has no table.
  static PhraseTable Load(SystemLanguage language);
  static PhraseTable Parse(const std::string& xml);

  void OnCreate() override;

 protected:
  void Announce() override;

 private:
  SystemLanguage ChooseLanguage() const;

  PhraseTable phrases;
};

}  // namespace shell
