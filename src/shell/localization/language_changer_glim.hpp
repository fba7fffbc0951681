#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "platform/system_language.hpp"

namespace engine {
class Grid;
class UISprite;
class Widget;
}  // namespace engine

namespace shell {
using namespace engine;
using platform::SystemLanguage;
}  // namespace shell

namespace Zib {

using namespace shell;

struct LanguageChangerItem {
  SystemLanguage language = SystemLanguage::English;
  SpritePtr icon;
  int sort = 1;  // the rank in the list; the current language counts as 0
  bool deactivate = false;
  int currentSort = 0;
};

class LanguageButton : public Component {
 public:
  Handle<UISprite> flagIcon;
  SystemLanguage language = SystemLanguage::English;
  bool listButton = false;      // opens and closes the list instead of picking
  Event<SystemLanguage> onSet;  // for whatever else shows its language

  void OnClick();
  void SetButton(SystemLanguage newLanguage, SpritePtr flag);
};

// The drop-down language picker. Its first button shows the current language.
class LanguageChangerGlim : public Single<LanguageChangerGlim> {
 public:
  using LanguageChangeEvent = Event<>;
  // After the player has picked a language.
  static inline LanguageChangeEvent OnLanguageChange;

  SystemLanguage currentLanguage = SystemLanguage::English;
  Handle<Node> languagesContainer;
  Handle<Grid> languagesGrid;
  Handle<Widget> listBgWidget;  // as tall as one row when designed; it grows downwards
  float rowHeight = 48;
  Handle<UISprite> arrowSprite;
  SpritePtr arrowOnIcon, arrowOffIcon;
  std::vector<LanguageChangerItem> languages;
  std::vector<Handle<LanguageButton>> buttons;
  bool listOpened = false;

  void ChangeLanguage(SystemLanguage language);
  void ToggleLanguagesList() { SetListOpened(!listOpened); }
  void OpenLanguages() { SetListOpened(true); }
  void CloseLanguages() { SetListOpened(false); }
  void UpdateLanguagesList(SystemLanguage activeLanguage);
  void UpdateButtons();

  void OnCreate() override;
  void Start() override;

 private:
  void SetListOpened(bool isOpened);

  std::vector<LanguageChangerItem> workLanguages;
};

}  // namespace Zib

namespace shell {
using Zib::LanguageButton;
using Zib::LanguageChangerGlim;
using Zib::LanguageChangerItem;
}  // namespace shell
