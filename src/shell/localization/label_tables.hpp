#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "platform/system_language.hpp"

// Texts and sprites that a scene lists for itself. They follow the device's language, not the player's choice.

namespace shell {

using namespace engine;
using platform::SystemLanguage;

struct LocalizedText {
  SystemLanguage lng;
  std::string localizedString;
};

struct LocalizedSprite {
  SystemLanguage lng;
  SpritePtr localizedSprite;
};

// Of two entries for one language the first counts.
template <class Value>
class LanguageTable {
 public:
  template <class Entry>
  void Fill(const std::vector<Entry>& entries) {
    for (const auto& [language, value] : entries) values.emplace(language, value);
  }

  // The English entry where the language has none, and an empty value where that is missing too.
  Value Find(SystemLanguage language) const {
    const auto entry = values.find(values.contains(language) ? language : SystemLanguage::English);
    return entry == values.end() ? Value() : entry->second;
  }

 private:
  std::map<SystemLanguage, Value> values;
};

// Each leaves the widget as it was designed when there is nothing to show.
void ShowIfAny(Handle<Label> label, const std::string& text);
void ShowIfAny(Handle<UISprite> widget, const SpritePtr& sprite);

struct LanguageText {
  std::string name;
  std::string english, russian;
  std::vector<LocalizedText> localizedStrings;
  LanguageTable<std::string> table;

  void Init() { table.Fill(localizedStrings); }
  std::string GetLocalizedString(SystemLanguage language) const { return table.Find(language); }
};

struct LabelLanguageInfo : LanguageText {
  Handle<Label> uiLabel;
  bool rusFix = false;  // asks for the font's plain style, which is the only one that it has

  void ApplyLanguage(SystemLanguage language) const { ShowIfAny(uiLabel, GetLocalizedString(language)); }
};

struct SpriteLanguageInfo {
  Handle<UISprite> ui2dSprite;
  SpritePtr russian, english;
  std::vector<LocalizedSprite> localizedSprites;
  LanguageTable<SpritePtr> table;

  void Init() { table.Fill(localizedSprites); }
  SpritePtr GetLocalizedSprite(SystemLanguage language) const { return table.Find(language); }
  void ApplyLanguage(SystemLanguage language) const { ShowIfAny(ui2dSprite, GetLocalizedSprite(language)); }
};

// Fills in its labels and sprites when it starts.
class LanguageChanger : public Component {
 public:
  std::string categoryName = "common";
  std::vector<SpriteLanguageInfo> spritesLanguageInfo;
  std::vector<LabelLanguageInfo> labelsLanguageInfo;

  void ApplyCurrentlanguage() const;

  void OnCreate() override;
  void Start() override { ApplyCurrentlanguage(); }
};

// Texts to be looked up by name.
class LanguageTexts : public Single<LanguageTexts> {
 public:
  std::string categoryName = "common";
  std::vector<LanguageText> texts;

  // An unknown name is logged.
  std::optional<std::string> GetText(const std::string& name) const;
  std::optional<LanguageText> GetTextByName(const std::string& name) const;
  // Adds each text's `english` and `russian` to its list.
  void UpdateLocalizedStrings();

  void OnCreate() override;
};

}  // namespace shell
