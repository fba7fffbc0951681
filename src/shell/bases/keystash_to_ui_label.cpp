/*
 * Composes a label from a translated prefix, a stored value and a postfix, once at Start and again
 * at each language change. A change in the store alone does not refresh it.
 */
#include "shell/bases/keystash_to_ui_label.hpp"

#include "engine/core/log.hpp"
#include "engine/store/store.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace shell {

void KeystashToUILabel::OnEnable() {
  LanguageChangerGlim::OnLanguageChange.Add(this, &KeystashToUILabel::UpdateLocalization);
}

void KeystashToUILabel::OnDisable() { LanguageChangerGlim::OnLanguageChange.RemoveAll(this); }

void KeystashToUILabel::Start() {
  if (!labelUI) labelUI = node->Get<Label>();
  if (!labelUI) Log::Error("labelUI == null");
  UpdateLocalization();
}

void KeystashToUILabel::UpdateLocalization() {
  // A language change can arrive after OnEnable but before Start has found the label, hence the
  // check. Prefix "Coins", value 25 and postfix "x" give "Coins 25 x"; the spaces stay even when a
  // part is empty.
  if (labelUI)
    labelUI->SetText(fmt::format("{} {} {}", LocalizationAssistant::main[prefix], GetKeystashValue(), postfix));
}

std::string KeystashToUILabel::GetKeystashValue() const {
  // Without this, a missing key could not show the designer's own default.
  if (!Store::Has(keystashKey)) return defaultValue;
  if (type == KeystashToUILabel_Type::Int) return fmt::to_string(Store::GetInt(keystashKey));
  if (type == KeystashToUILabel_Type::Float) return fmt::to_string(Store::GetFloat(keystashKey));
  return Store::GetString(keystashKey);
}

}  // namespace shell
