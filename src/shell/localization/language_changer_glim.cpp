/*
 * Runs the drop-down language picker. OnCreate fits the buttons to the languages in use, Start
 * takes the current language from LocalizationAssistant, and a pick goes through ChangeLanguage,
 * which sorts workLanguages anew and deals them out again. The buttons keep their places while
 * languages and flags move between them by index, so there must be at least as many buttons as
 * working languages.
 */
#include "shell/localization/language_changer_glim.hpp"

#include <algorithm>

#include "engine/ui/grid.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace Zib {

void LanguageButton::OnClick() {
  const auto picker = LanguageChangerGlim::Instance;
  if (!picker) return;
  listButton ? picker->ToggleLanguagesList() : picker->ChangeLanguage(language);
}

void LanguageButton::SetButton(SystemLanguage newLanguage, SpritePtr flag) {
  language = newLanguage;
  flagIcon->sprite = std::move(flag);
  onSet(language);
}

void LanguageChangerGlim::OnCreate() {
  for (const LanguageChangerItem& item : languages) {
    if (item.deactivate) {
      // Each unused language costs one button. The second goes, because the first shows the
      // current language.
      buttons.at(1)->node->DestroyImmediate();
      buttons.erase(buttons.begin() + 1);
    } else {
      workLanguages.push_back(item);
    }
  }
  // With four buttons left and rows of 48, the background grows by 144.
  listBgWidget->size.y += rowHeight * (std::ssize(buttons) - 1);
}

void LanguageChangerGlim::Start() {
  currentLanguage = LocalizationAssistant::main->current_language;
  UpdateLanguagesList(currentLanguage);
  UpdateButtons();
}

void LanguageChangerGlim::UpdateLanguagesList(SystemLanguage activeLanguage) {
  // With ranks 1, 2, 3 and the second language active, the keys are 1, 0, 3 and it comes first.
  // The other ranks must stay above 0 for that.
  for (LanguageChangerItem& item : workLanguages) item.currentSort = item.language == activeLanguage ? 0 : item.sort;
  std::ranges::sort(workLanguages, {}, &LanguageChangerItem::currentSort);
  languagesGrid->Reposition();
}

void LanguageChangerGlim::UpdateButtons() {
  for (size_t i = 0; i < workLanguages.size(); ++i)
    buttons.at(i)->SetButton(workLanguages[i].language, workLanguages[i].icon);
}

void LanguageChangerGlim::ChangeLanguage(SystemLanguage language) {
  currentLanguage = language;
  LocalizationAssistant::main->LearnLanguage(language);
  UpdateLanguagesList(language);
  UpdateButtons();
  CloseLanguages();
  // Raised last, so listeners find the new language passed on and the buttons up to date.
  OnLanguageChange();
}

void LanguageChangerGlim::SetListOpened(bool isOpened) {
  listOpened = isOpened;
  languagesContainer->SetActive(isOpened);
  arrowSprite->sprite = isOpened ? arrowOnIcon : arrowOffIcon;
}

}  // namespace Zib
