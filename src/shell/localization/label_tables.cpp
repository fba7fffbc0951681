/*
 * Builds language tables from the lists that a scene holds, and serves texts and sprites from them
 * by the device's language. OnCreate fills the tables and lookups read nothing else, so a change
 * to a list shows only after another Init. LanguageChanger pushes values into its widgets, while
 * LanguageTexts waits to be asked by name.
 */
#include "shell/localization/label_tables.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "platform/device.hpp"

namespace shell {

void ShowIfAny(Handle<Label> label, const std::string& text) {
  if (label && !text.empty()) label->SetText(text);
}

void ShowIfAny(Handle<UISprite> widget, const SpritePtr& sprite) {
  if (widget && sprite) widget->sprite = sprite;
}

void LanguageChanger::OnCreate() {
  for (auto& info : labelsLanguageInfo) info.Init();
  for (auto& info : spritesLanguageInfo) info.Init();
}

void LanguageChanger::ApplyCurrentlanguage() const {
  for (const auto& info : labelsLanguageInfo) info.ApplyLanguage(platform::DeviceLanguage());
  for (const auto& info : spritesLanguageInfo) info.ApplyLanguage(platform::DeviceLanguage());
}

void LanguageTexts::OnCreate() {
  for (LanguageText& text : texts) {
    // An entry named None gets no table here, so its lookup finds an empty text, not nullopt.
    if (text.name != "None") text.Init();
  }
}

std::optional<LanguageText> LanguageTexts::GetTextByName(const std::string& name) const {
  const auto text = std::ranges::find(texts, name, &LanguageText::name);
  // Returns a copy of the first match; a second text of the same name is not reached.
  return text == texts.end() ? std::nullopt : std::optional(*text);
}

std::optional<std::string> LanguageTexts::GetText(const std::string& name) const {
  if (const auto text = GetTextByName(name)) return text->GetLocalizedString(platform::DeviceLanguage());
  Log::Error("Text With Name  {}  Dont Found", name);
  return std::nullopt;
}

void LanguageTexts::UpdateLocalizedStrings() {
  for (LanguageText& text : texts) {
    text.localizedStrings.push_back({SystemLanguage::English, text.english});
    text.localizedStrings.push_back({SystemLanguage::Russian, text.russian});
  }
}

}  // namespace shell
