/*
 * Fills widgets with a Russian or an English variant according to the device's language. Enabling
 * the component leads through ApplyCurrentlanguage to one of two overridable methods, and
 * Basic_Localization turns both into a single Apply over its lists.
 */
#pragma once

#include "platform/device.hpp"
#include "shell/localization/label_tables.hpp"

namespace LocalizationZR {

using namespace shell;

// Russian on a Russian device and English on any other, each time it is enabled.
class Localization : public Component {
 public:
  virtual void ApplyRussianLanguage() = 0;
  virtual void ApplyEnglishLanguage() = 0;
  void ApplyCurrentlanguage() {
    platform::DeviceLanguage() == SystemLanguage::Russian ? ApplyRussianLanguage() : ApplyEnglishLanguage();
  }

  void OnEnable() override { ApplyCurrentlanguage(); }
};

struct Localization_GlimLabels {
  Handle<Label> uiLabel;
  std::string russian, english;
};

struct Localization_GlimSprites {
  Handle<UISprite> ui2dSprite;
  SpritePtr russian, english;
};

class Basic_Localization : public Localization {
 public:
  std::vector<Localization_GlimLabels> labels;
  std::vector<Localization_GlimSprites> sprites;

  void ApplyRussianLanguage() override { Apply(true); }
  void ApplyEnglishLanguage() override { Apply(false); }

 private:
  // There is no fall-back between the two languages: a label whose Russian text is empty keeps
  // what it shows on a Russian device, even if its English text is filled in.
  void Apply(bool isRussian) const {
    for (const auto& entry : sprites) ShowIfAny(entry.ui2dSprite, isRussian ? entry.russian : entry.english);
    for (const auto& entry : labels) ShowIfAny(entry.uiLabel, isRussian ? entry.russian : entry.english);
  }
};

}  // namespace LocalizationZR
