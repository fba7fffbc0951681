/*
 * Builds the three windows of the play screen and ties them to the game: each stores its handles
 * in YoxGame, and its controls call YoxGame's methods back. The feel and sound windows are
 * dialogs, while the colour window is a low card that leaves the slime in view. AddSounds appends
 * to the game's lists, so AddPlayWindows must run once per game, or positions in those lists would
 * no longer match the button numbers.
 */
#include "hub/play/play_windows_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "engine/ui/color_picker.hpp"
#include "hub/play/slime_sound_buttons.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/tab.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

// A colour field answers the finger that comes down on it, as a button would.
class PickSound : public Component, public PointerHandler {
 public:
  void OnPress(const PointerEvent&) override { look::PlaySound("TAP"); }
};

// In the order of the clips "Sounds/squish_N". Each has a picture and a phrase of that name.
constexpr const char* kSquishes[] = {"classic", "thick", "crunchy", "watery", "fluffy", "clicky", "stretchy", "fizzy"};

// `name` serves four times: as the phrase, as the stem of the "_low" and "_high" icons at the two
// ends, and as the slider's node name. All of them must exist for a new slider. `y` is the
// slider's own height, with the label 62 above it.
Handle<Slider> AddFeelSlider(Handle<Node> window, Handle<YoxGame> game, std::string name, float y, look::Hue hue) {
  look::Label(window, Phrase("play/" + name)).At(0, y + 62);
  look::Picture(window, look::Icon("play/" + name + "_low"), 68).At(-240, y);
  look::Picture(window, look::Icon("play/" + name + "_high"), 68).At(240, y);
  return look::Slider(window, "slider/" + name, 0.8f, hue)
      .Size(360, 32)
      .At(0, y)
      .OnChange(game, &YoxGame::UpdateSettings)
      .slider;
}

// The offer is a component of the game's node and not of the window, which its own reward closes.
// The reward turns the coin rain on first and closes the settings after that.
void AddCoinRainOffer(Handle<Node> window, Handle<YoxGame> game) {
  const Handle<economy::ActionOffer> offer = game->node->Add<economy::ActionOffer>();
  offer->Setup(economy::offers::kCoinRain, 0, {game, [](YoxGame& self) {
                                                 self.Activate_X2_Coin(true);
                                                 self.CloseSettings();
                                               }});
  const Handle<Node> plate = look::Plate(window, {540, 140}).At(0, -200);
  look::Picture(plate, look::Icon("coins"), 104).At(-200, 0);
  look::Label(plate, Phrase("play/coin_rain")).Font(26).Size(260, 120).At(-6, 0);
  look::Button(plate, "offer/coin_rain", look::Blue, look::Icon("video"))
      .Size(112, 100)
      .At(196, 0)
      .OnClick(offer, &economy::ActionOffer::OnClick);
}

void AddSettings(Handle<Node> screen, Handle<YoxGame> game) {
  const look::DialogView window =
      look::Dialog(screen, "window/feel", Phrase("play/feel")).Size(600, 610).OnClose(game, &YoxGame::CloseSettings);
  game->windowSettings = window;
  game->slider_1 = AddFeelSlider(window, game, "spring", 130, look::Pink);
  game->slider_3 = AddFeelSlider(window, game, "stretch", -40, look::Violet);
  AddCoinRainOffer(window, game);
}

void AddSounds(Handle<Node> screen, Handle<YoxGame> game) {
  const look::DialogView window =
      look::Dialog(screen, "window/sounds", Phrase("play/sound")).Size(680, 490).OnClose(game, &YoxGame::CloseSounds);
  game->windowSounds = window;
  look::Plate(window, {632, 376}).At(0, -26);
  // The position in kSquishes is also the clip's number, so a new squish goes at the end, together
  // with its clip, icon and phrase.
  for (int i = 0; i < std::ssize(kSquishes); ++i) {
    const std::string name = fmt::format("play/{}", kSquishes[i]);
    // Four to a row, centred on x = 0; `i / 4` is a whole-number division that gives the row. For
    // i = 5 that is column 1 of row 1: x = (1 - 1.5) * 153 = -76.5 and y = 62 - 176 = -114.
    const Handle<Node> button = look::Tab(window, fmt::format("sound/{}", i), look::Icon(name), Phrase(name))
                                    .Size(144, 160)
                                    .At((i % 4 - 1.5f) * 153, 62 - i / 4 * 176);
    const Handle<Tab> tab = button->Add<Tab>();
    tab->spriteOn = look::ButtonSprite(look::Pink);
    tab->spriteOff = look::ButtonSprite(look::White);
    game->slimeSounds.push_back(LoadAudioClip(fmt::format("Sounds/squish_{}", i)));
    // Two handlers share the node: this one plays the clip while the button is held, and
    // BtnSlimeSound chooses it on a click.
    button->Add<Menu_SlimeSound>()->slimeSound = game->slimeSounds.back();
    game->btnsSlimeSound.push_back(button->Add<BtnSlimeSound>());
    // NUM equals the index of both the clip in slimeSounds and the button in btnsSlimeSound, since
    // each pass appends one to each.
    game->btnsSlimeSound.back()->NUM = i;
  }
}

void AddColors(Handle<Node> screen, Handle<YoxGame> game) {
  const LowWindow window =
      AddLowWindow(screen, "window/colors", Phrase("play/color"), {game, &YoxGame::CloseColorPanel});
  game->colorPanel = window.node;
  AddColorField(window.card)->onChange.Add(game, &YoxGame::ChangeColorLizun);
}

}  // namespace

// Both ways of closing run the same callback. It holds `onClose` by value, because it outlives
// this call, and hides the window first, so `onClose` already finds it inactive.
LowWindow AddLowWindow(Handle<Node> screen, std::string name, const Text& title, Callback<> onClose) {
  const Handle<Node> window = look::Group(screen, std::move(name)).At(0, -452).Hidden();
  const Callback<> close{window, [onClose](Node& self) {
                           self.SetActive(false);
                           onClose();
                         }};
  // The group's centre lies 452 below that of its parent, so an area of just the screen's size
  // would leave a strip at the top where a tap closes nothing. Twice the size covers it.
  window->Add<Widget>()->size = 2.0f * kScreenSize;
  window->Add<Button>()->onClick.Add(close);
  window->Get<Button>()->onClick.Add([] { look::PlaySound("CloseWindow"); });
  const Handle<Node> card = look::Card(window, {692, 340});
  card->Add<look::PopIn>();
  look::Badge(card, look::Violet, title).Size(320, 76).At(0, 176);
  look::Button(card, "window/close", look::Pink, look::Icon("close"))
      .Round()
      .At(296, 168)
      .Sound("CloseWindow")
      .OnClick(close);
  return {window, card};
}

Handle<ColorPicker> AddColorField(Handle<Node> card) {
  // Set 14 below the card's centre, the field spans y from -142 to 114. That leaves 28 to the
  // card's lower edge at -170, and 24 to the badge, whose lower edge is at 138.
  const Handle<ColorPicker> picker = card->AddChild("picker/color", {0, -14, 0})->Add<ColorPicker>();
  picker->size = {632, 256};
  picker->cornerRadius = 28;
  picker->marker = look::Shape(picker->node, "ring", Vec2(56));
  picker->node->Add<PickSound>();
  return picker;
}

void AddPlayWindows(Handle<Node> screen, Handle<YoxGame> game) {
  AddSettings(screen, game);
  AddSounds(screen, game);
  AddColors(screen, game);
}

}  // namespace hub
