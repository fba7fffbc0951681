/*
 * Fills one label from the phrase service: on enabling, at the start, and again on each language
 * change while enabled. Enabling adds the listener and disabling removes it, so the two must stay
 * paired.
 */
#pragma once

#include "engine/ui/label.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace shell {

// Shows how code reads a phrase, fills one in, and follows the language.
class LocalizationFromCodeExample : public Component {
 public:
  std::string keyFromXML1 = "some_key";
  std::string keyFromXML2 = "Localization/Key/From/XML";
  Handle<Label> uGuiLabel;

  void UpdateLabel() {
    if (!uGuiLabel) return;
    // Without a service the label still gets plain English, here "Level 1 Passed".
    if (!LocalizationAssistant::main) return uGuiLabel->SetText(fmt::format("Level {0} Passed", 1));
    uGuiLabel->SetText(LocalizationAssistant::main[keyFromXML1]);
    uGuiLabel->SetText(Phrase(keyFromXML2, 1).Resolve());
  }

  void OnEnable() override {
    LanguageChangerGlim::OnLanguageChange.Add(this, &LocalizationFromCodeExample::UpdateLabel);
    UpdateLabel();
  }
  void Start() override { UpdateLabel(); }
  void OnDisable() override { LanguageChangerGlim::OnLanguageChange.RemoveAll(this); }
};

}  // namespace shell
