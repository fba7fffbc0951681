/*
 * Builds the settings dialog from rows: two switches and a language picker. Each switch row joins
 * a toggle to a controller component on the same row, so a press reaches the controller and the
 * state that it shows comes back to the toggle. The picker component has its languages, buttons,
 * list, grid and arrow icons filled in here, and each language button changes its text through a
 * callback when a language is set on it.
 */
#include "shell/settings_dialog.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/panel.hpp"
#include "look/look.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/sound/sound_volume_controller.hpp"
#include "shell/vibration/vibration.hpp"
#include "shell/vibration/vibration_controller.hpp"

namespace shell {

using namespace look;

namespace {

constexpr Vec2 kRowSize{540, 116};

// A hollow with a round picture and a name, for a control to sit at its right end.
PictureView SettingRow(Handle<Node> dialog, float y, const char* phrase, Hue hue) {
  const auto row = Plate(dialog, kRowSize).At(0, y);
  look::Label(row, Phrase(phrase)).Font(36).Size(250, 60).OneLine().Left().At(-150, 0);
  Picture(row, RoundSprite(hue), 84).At(-212, 0);
  return row;
}

// Controller must have the members used here: spr, spriteOn and spriteOff for the picture, an
// onShown event, and OnClick from SettingSwitch.
template <class Controller>
Handle<Toggle> SwitchRow(PictureView row, const char* name, const char* onIcon, const char* offIcon) {
  const auto controller = row->Add<Controller>();
  controller->spr = Picture(row, Icon(onIcon), 52).Tint(kWhite).At(-212, 4).sprite;
  controller->spriteOn = Icon(onIcon).sprite;
  controller->spriteOff = Icon(offIcon).sprite;
  const auto toggle = Switch(row, name).At(182, 0).OnChange(controller, &SettingSwitch::OnClick).toggle;
  // The state comes back through the quiet setter, so that showing it is not taken for a press.
  controller->onShown.Add(toggle, &Toggle::SetOnQuietly);
  return toggle;
}

Handle<LanguageButton> LanguageSlot(Handle<Node> parent, bool isListButton) {
  const auto view =
      look::Button(parent, "settings/language", White, Icon("shell/flag_english"), " ").Size(kRowSize.x, 104);
  const auto slot = view->Add<LanguageButton>();
  slot->flagIcon = view.icon;
  slot->listButton = isListButton;
  slot->onSet.Add([view, isListButton](SystemLanguage language) {
    const std::string name = fmt::format("language/{}", NameOf(language));
    view.label->SetText(Phrase(name));
    // A list button is named after its language, while the head keeps the name settings/language
    // whichever language it shows.
    if (!isListButton) view.Named(name);
  });
  view.OnClick(slot, &LanguageButton::OnClick);
  return slot;
}

void LanguagePicker(Handle<Node> dialog, float y) {
  const auto group = Group(dialog, "languages").At(0, y);
  const auto picker = group->Add<LanguageChangerGlim>();
  picker->languages = {{SystemLanguage::English, LoadSprite("shell/flag_english"), 1},
                       {SystemLanguage::Russian, LoadSprite("shell/flag_russian"), 2}};
  picker->rowHeight = 116;

  picker->languagesContainer = Group(group, "list").Hidden();
  // At 128 tall with its top at 64, it frames one centred row of 116 with 6 to spare above and
  // below. The top pivot makes a taller list grow downward.
  picker->listBgWidget =
      Plate(picker->languagesContainer, {kRowSize.x + 24, 128}, kSwatches[White].lip).At(0, 64).sprite;
  picker->listBgWidget->pivot = Pivot::kTop;
  const auto choices = Group(picker->languagesContainer, "choices").At(0, -picker->rowHeight / 2);
  picker->languagesGrid = choices->Add<Grid>();
  picker->languagesGrid->arrangement = Grid::Arrangement::Vertical;
  picker->languagesGrid->cellHeight = picker->rowHeight;
  // The first button is the head, outside the hidden list, and the rest go into the list: two
  // languages make one head and one choice.
  for (size_t i = 0; i < picker->languages.size(); ++i)
    picker->buttons.push_back(LanguageSlot(i == 0 ? group : choices, i == 0));

  picker->arrowOnIcon = Icon("up").sprite;
  picker->arrowOffIcon = Icon("down").sprite;
  // The arrow sits on the head button, so the loop above must have run.
  picker->arrowSprite = Picture(picker->buttons[0]->node, picker->arrowOffIcon, 44).Tint(kViolet).At(212, 4).sprite;
}

}  // namespace

DialogView SettingsDialog(Handle<Node> screen) {
  const auto dialog = Dialog(screen, "settings", Phrase("settings/title")).Size(620, 700).Closable();
  SwitchRow<SoundVolumeController>(SettingRow(dialog, 220, "settings/sound", Blue), "settings/sound", "sound_on",
                                   "sound_off");
  SwitchRow<VibrationController>(SettingRow(dialog, 86, "settings/vibration", Amber), "settings/vibration", "vibration",
                                 "vibration_off")
      ->onChange.Add([](bool isOn) {
        // Switching on gives a sample buzz; switching off adds nothing here.
        if (isOn) Vibration::Vibrate();
      });
  look::Label(dialog, Phrase("settings/language"), Style::Caption).Font(30).At(0, -22);
  Picture(dialog, Icon("shell/mascot_pink"), 128).At(0, -240).Sway();
  LanguagePicker(dialog, -116);
  return dialog;
}

}  // namespace shell
