/*
 * Runs the level-select menu of the flipper minigame: a page of level cells for the current style,
 * a top bar per style and a loading screen. AddMenuTemplates registers builders by name, and
 * MenuLevels::Init later instantiates the level cells from them. Presses on a page travel from the
 * cell through MenuLevels to GUIMenu::ActionOnEventPressedButton, which decides by button type,
 * screen and button name. State lives in the shared Model: the menu writes values there, and the
 * top bars and cells redraw through listeners on those values. Types of screens, buttons and
 * indications are compared by address, so they must be the objects held in Core::D().
 */
#include "minigames/flipper/menu.hpp"

#include "engine/core/folders.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/anchor.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/window/device.hpp"
#include "look/look.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"
#include "minigames/flipper/widgets.hpp"

namespace flipper {
namespace {

// Gives the Model key for the level states of a style. Anything other than "steam" or "neon" falls
// through to wood, here and in StarsOf.
const TypeIndicationValue& StatesOf(const std::string& style) {
  const TypesIndication& t = Core::D().typesIndication;
  return style == "steam"  ? t.INDICATION_LEVELS_STATES_STEAM
         : style == "neon" ? t.INDICATION_LEVELS_STATES_NEON
                           : t.INDICATION_LEVELS_STATES_WOOD;
}

const TypeIndicationValue& StarsOf(const std::string& style) {
  const TypesIndication& t = Core::D().typesIndication;
  return style == "steam"  ? t.INDICATION_LEVELS_STATES_STEAM_STAR
         : style == "neon" ? t.INDICATION_LEVELS_STATES_NEON_STAR
                           : t.INDICATION_LEVELS_STATES_WOOD_STAR;
}

look::Hue HueOf(const std::string& style) {
  return style == "steam" ? look::Amber : style == "neon" ? look::Violet : look::Pink;
}

// Writes the cell's level on it.
class LevelNumber : public Component {
 public:
  Handle<Label> label;
  void Start() override {
    // Walks up from its own node to the nearest ButtonCustomNew and copies its Name.
    // MenuLevels::Init assigns that name after the cell is instantiated, so the text is right only
    // if Start runs after the assignment. The boss cell stays without text here.
    for (Handle<Node> at = node; at; at = at->Parent()) {
      if (const auto button = at->Get<ButtonCustomNew>()) {
        label->SetText(button->Name == "boss" ? "" : button->Name);
        return;
      }
    }
  }
};

// Accepts an empty handle, so callers can pass optional parts without testing them first.
void Enable(Handle<Node> node, bool isOn) {
  if (node) node->SetActive(isOn);
}

}  // namespace

// ---- Top bar and loading screen

void GUI_TopBox::Init() {
  ItemGUI::Init();
  // The own node stands in as the moving part unless the builder has already set one.
  if (!rc) rc = node;
  // The resting height is taken before any slide. Show, Hide and SetIsShowFast compute their
  // targets from it, so repeated slides do not drift.
  restY = rc->LocalPosition().y;
  Model& model = Core::M();
  const TypesIndication& t = Core::D().typesIndication;
  // Applied once by hand for the screen already current; the event then covers changes.
  SwitchButtons(model.typeScreenCurrent());
  model.eventUpdateScreen.Add(this, &GUI_TopBox::SwitchButtons);
  for (const Handle<ButtonCustomNew>& button : listButtonCustomNew) {
    if (button) button->eventPressed.Add(this, &GUI_TopBox::EventPressedButton);
  }
  for (const Handle<IndicationValue>& label : listLabelGUI) {
    if (!label) continue;
    // Labels are told apart by the address of their indication type, so their order in the list
    // does not matter.
    if (label->TypeIndicationValue == &t.INDICATION_COIN) indicationCoin = label;
    if (label->TypeIndicationValue == &t.INDICATION_CRYSTAL) indicationCrystal = label;
  }
  // The listener is tied to this object and to the key; OnDestroy must remove it with the same
  // pair.
  model.SetListerIndicationValue(t.INDICATION_CRYSTAL, this, [](GUI_TopBox& self, ValuesIndication* value) {
    if (self.indicationCrystal && self.indicationCrystal->textValue)
      self.indicationCrystal->textValue->SetText(std::to_string(value->Int()));
  });
  model.SetListerIndicationValue(t.INDICATION_COIN, this, [](GUI_TopBox& self, ValuesIndication* value) {
    if (self.indicationCoin && self.indicationCoin->textValue)
      self.indicationCoin->textValue->SetText(std::to_string(value->Int()));
  });
}

void GUI_TopBox::SwitchButtons(const TypeScreen* screen) {
  // Without both the score and the ball count nothing is switched, the buttons included.
  if (!GUI_Indication_SCORE || !GUI_CountItems) return;
  const TypesScreens& s = Core::D().typesScreens;
  const bool isPlay = screen == &s.SCREEN_GAMEMENU || screen == &s.SCREEN_GAMEPLAY || screen == &s.SCREEN_WINDOW_WIN ||
                      screen == &s.SCREEN_WINDOW_LOSE || screen == &s.SCREEN_WINDOW_RATE;
  GUI_Indication_SCORE->SetIsVisible(isPlay);
  GUI_CountItems->SetIsVisible(isPlay);
  const TypesButtons& b = Core::D().typesButtons;
  for (const Handle<ButtonCustomNew>& button : listButtonCustomNew) {
    if (!button) continue;
    // The levels and back buttons are built on the same spot, so their conditions are exact
    // opposites: the game menu shows the first, other screens show the second.
    if (button->typeButton == &b.BUTTON_TO_LEVELS) button->node->SetActive(screen == &s.SCREEN_GAMEMENU);
    if (button->typeButton == &b.BUTTON_BACK) button->node->SetActive(screen != &s.SCREEN_GAMEMENU);
  }
}

void GUI_TopBox::SetParams() {
  // Centres the bar across and keeps its current height, so a slide can start from wherever the
  // bar stands.
  rc->SetLocalPosition({0, rc->LocalPosition().y, 0});
  if (const auto widget = rc->Get<Widget>()) widget->size = {look::kScreenSize.x, 135};
}

// Returns an empty sequence when the bar is already on screen. isOutScreen clears only at the end
// of the slide, so a second call during it kills the first slide and starts again from the current
// height.
Sequence GUI_TopBox::Show() {
  Sequence show(this);
  if (!isOutScreen) return show;
  Sequence::KillAll(rc);
  return show
      .Call({this,
             [](GUI_TopBox& self) {
               // Hide ends with the alpha at 0, so it must be restored before the move or the bar
               // would slide in unseen.
               SetAlpha(self.rc, 1);
               self.SetParams();
             }})
      .Then(MoveTo(rc, {0, restY + OFFSET_ANIMATION_SHOW, 0}, 0.4f, Ease::InCirc))
      .Call({this, [](GUI_TopBox& self) { self.isOutScreen = false; }});
}

Sequence GUI_TopBox::Hide() {
  Sequence hide(this);
  if (isOutScreen) return hide;
  Sequence::KillAll(rc);
  return hide.Call({this, &GUI_TopBox::SetParams})
      .Then(MoveTo(rc, {0, restY + OFFSET_ANIMATION_HIDE, 0}, 0.4f, Ease::OutCirc))
      .Call({this, [](GUI_TopBox& self) {
               // The flag and the alpha change after the move, which keeps the bar visible while
               // it slides out.
               self.isOutScreen = true;
               SetAlpha(self.rc, 0);
             }});
}

// Jumps to the end state without a slide, and sets isOutScreen so that the next Show or Hide
// starts from the right side.
void GUI_TopBox::SetIsShowFast(bool isShown) {
  isShow = isShown;
  isOutScreen = !isShown;
  SetAlpha(rc, isShown ? 1.f : 0.f);
  if (isShown) SetParams();
  rc->SetLocalPosition({0, restY + (isShown ? 0 : OFFSET_ANIMATION_HIDE), 0});
}

void GUI_TopBox::OnDestroy() {
  eventDestroy.Raise(this);
  // The core is searched for and tested instead of fetched through Core::M(), because it may
  // already be gone while a scene is torn down.
  if (const Handle<Core> core = Scenes::Find<Core>(Inactive::Include); core && core->model) {
    core->model->eventUpdateScreen.RemoveAll(this);
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_CRYSTAL, this);
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_COIN, this);
  }
}

void GUI_LoaderProgress::SetValue(float value) {
  // Expects a share from 0 to 1. The cast drops the fraction, so 0.427 reads "42%", while the bar
  // takes the exact value.
  if (textProgress) textProgress->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
  if (fillProgress) fillProgress->fillAmount = value;
}

void GUI_Loader::SetValue(float value) {
  if (gUI_LoaderProgress) gUI_LoaderProgress->SetValue(value);
}

void MenuStyles::Start() {
  for (const Handle<ButtonCustomNew>& button : listButtonCustomNews) {
    if (!button) continue;
    // Each button is initialised before its press is subscribed and before it is made visible.
    button->Init();
    button->eventPressed.Add(this, &MenuStyles::EventPressedButton);
    button->SetIsVisible(true);
  }
}

// Finds the nearest UIRoot at or above this node and places it in front of the camera. An empty
// camera takes the canvas out of the world again and leaves its last pose untouched; without a
// root nothing happens.
void GUI_Loader::SetCamera(Handle<Camera> camera) {
  Handle<UIRoot> canvas;
  for (Handle<Node> at = node; at && !canvas; at = at->Parent()) canvas = at->Get<UIRoot>();
  if (!canvas) return;
  canvas->inWorld = static_cast<bool>(camera);
  if (!camera) return;
  const Handle<Node> view = camera->node;
  // The height the camera sees at planeDistance. An orthographicSize is half the height, so 5
  // gives 10 at any distance; a perspective camera with a 60 degree field of view at distance 10
  // sees 2 * 10 * tan(30°), about 11.5.
  const float height = camera->orthographic ? camera->orthographicSize * 2
                                            : 2 * planeDistance * std::tan(camera->fieldOfView * kDegToRad / 2);
  canvas->node->SetPosition(view->Position() + view->Rotation() * kForward * planeDistance);
  canvas->node->SetRotation(view->Rotation());
  // Scales the canvas so that kScreenSize.y of its units fill the visible height; a visible height
  // of 10 gives 10 / kScreenSize.y.
  canvas->node->SetLocalScale(height / kScreenSize.y);
}

void GUI_Loader::SetIsShow(bool isShown) {
  SetIsVisible(isShown);
  node->SetActive(isShown);
}

// ---- Previews

SpritePtr LevelPreview(const std::string& style, const std::string& level) {
  // A saved picture of the player's progress wins over the level's base picture. The loaders
  // signal a missing or unreadable file with a null sprite, which is what triggers the fallback.
  if (SpritePtr saved = MenuLevels::TryLoadingSaveProgress(style, level)) return saved;
  return MenuLevels::LoadingBaseProgress(style, level);
}

void MenuLevels::SetButtonImageProgress(ButtonSelectLevel& cell, const std::string& style, const std::string& level) {
  const SpritePtr preview = LevelPreview(style, level);
  // Without a preview the cell keeps its placeholder icon, which the template made fully
  // transparent. Setting the colour to white is what makes a found preview visible.
  if (!preview || !cell.Image) return;
  cell.Image->sprite = preview;
  cell.Image->color = kWhite;
}

SpritePtr MenuLevels::TryLoadingSaveProgress(const std::string& style, const std::string& level) {
  // Style "wood" and level "3" give wood_3_progress.png in the data folder. Whatever writes the
  // progress pictures must use the same pattern.
  return LoadNewSprite((Folders::Data() / fmt::format("{}_{}_progress.png", style, level)).string());
}

SpritePtr MenuLevels::LoadingBaseProgress(const std::string& style, const std::string& level) {
  return FindSprite(fmt::format("flipper/preview/{}_{}_base", style, level));
}

SpritePtr MenuLevels::LoadNewSprite(const std::string& path) { return ConvertTextureToSprite(LoadTexture(path)); }

TexturePtr MenuLevels::LoadTexture(const std::string& path) {
  // A missing file is an ordinary case, a level without saved progress, and is answered with null,
  // as is an image that fails to load.
  if (!std::filesystem::exists(path)) return nullptr;
  std::optional<Image> image = Image::Load(path);
  return image ? Texture::From(std::move(*image)) : nullptr;
}

SpritePtr MenuLevels::ConvertTextureToSprite(TexturePtr texture) {
  return texture ? Sprite::From(std::move(texture)) : nullptr;
}

// ---- The menu

void GUIMenu::Start() {
  Device::KeepScreenAwake(true);
  if (area_bottom_ADS) {
    // The bottom area is switched off and its anchor size set to zero.
    area_bottom_ADS->SetActive(false);
    if (const auto anchor = area_bottom_ADS->Get<Anchor>()) anchor->sizeDelta = Vec2(0);
  }
  // The top margin grows with the screen's height against its width.
  if (const auto anchor = area ? area->Get<Anchor>() : Handle<Anchor>()) {
    // A screen twice as high as wide gives a top offset of -112, and a 16:9 upright one about
    // -99.6.
    anchor->SetOffsets({0, 10}, {0, kScreenSize.y * -56 / kScreenSize.x});
  }
  Core::Q();
  // The loader's buttons, the two style buttons and the page all lead to the same handler.
  GUILoader::Q()->eventPressedButton.Add(this, &GUIMenu::ActionOnEventPressedButton);
  Model& model = Core::M();
  const TypesScreens& s = Core::D().typesScreens;
  const TypeScreen* screen = model.typeScreenCurrent();
  // Coming from the game or from loading, the menu opens on the level page. On any other current
  // screen it goes straight on to load the game scene.
  if (screen == &s.SCREEN_GAMEPLAY || screen == &s.SCREEN_GAMEMENU || screen == &s.SCREEN_LOADING) {
    if (gui_Loader) gui_Loader->SetIsShow(false);
    LoadMenuLevelsStyle(model.current_style());
  } else {
    LoadSceneGame();
  }
  if (gui_manager_popup) gui_manager_popup->Init();
  if (buttonLeftStyle) SetButtonStyleSwitch(*buttonLeftStyle, true);
  if (buttonRightStyle) SetButtonStyleSwitch(*buttonRightStyle, false);
  for (const Handle<ButtonStyleSwitch>& button : {buttonLeftStyle, buttonRightStyle}) {
    if (button) button->eventPressed.Add(this, &GUIMenu::ActionOnEventPressedButton);
  }
  // Subscribed after the page is loaded, so the screen change made in there does not arrive
  // through the event; the direct call below catches up with it.
  model.eventUpdateScreen.Add(this, &GUIMenu::SwitchButtons);
  SwitchButtons(model.typeScreenCurrent());
}

// Moves the button under frontGUI, then clears the anchor offset and resets the scale, so that
// neither the offset nor the scale from its former place carries over.
void GUIMenu::SetButtonStyleSwitch(ButtonStyleSwitch& button, bool) {
  if (frontGUI) button.node->SetParent(frontGUI, Node::Keep::LocalPose);
  if (const auto anchor = button.node->Get<Anchor>()) {
    anchor->position = {};
    anchor->Apply();
  }
  button.node->SetLocalScale(1);
}

void GUIMenu::OnDestroy() {
  // Both owners are looked up and tested, so teardown does not depend on which of them is
  // destroyed first.
  if (const Handle<GUILoader> loader = Scenes::Find<GUILoader>()) loader->eventPressedButton.RemoveAll(this);
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model)
    core->model->eventUpdateScreen.RemoveAll(this);
}

void GUIMenu::SwitchButtons(const TypeScreen* screen) {
  // The style buttons are hidden on the loading screen only.
  const bool isShown = screen != &Core::D().typesScreens.SCREEN_LOADING;
  Enable(buttonLeftStyle ? buttonLeftStyle->node : Handle<Node>(), isShown);
  Enable(buttonRightStyle ? buttonRightStyle->node : Handle<Node>(), isShown);
}

void GUIMenu::LoadMenuLevelsStyle(const std::string& style) {
  Model& model = Core::M();
  model.SetTypeScreenCurrent(Core::D().typesScreens.SCREEN_SELECT_LEVELS);
  // The style must be in the Model before the page is created, because MenuLevels::Init reads it
  // to choose the states and the cell template.
  model.set_current_style(style);
  const Handle<MenuLevels> page = protoformMenuLevels(area);
  // An unknown style yields an empty sprite, and the previous background then stays.
  const SpritePtr sprite = style == "wood"    ? spriteBack_wood
                           : style == "steam" ? spriteBack_steam
                           : style == "neon"  ? spriteBack_neon
                                              : SpritePtr();
  if (back && sprite) back->sprite = sprite;
  menuLevels = page;
  page->eventPressedButton.Add(this, &GUIMenu::ActionOnEventPressedButton);
  // The top bars are created once and kept across style changes. Their order, wood, steam, neon,
  // must match the index from GetCurrentIndexStyle, which SetTopBoxActual uses to pick one.
  if (listGUITopBox.empty()) {
    const TypesStyles& styles = Core::D().styles;
    for (const Token* token : {&styles.STYLE_WOOD, &styles.STYLE_STEAM, &styles.STYLE_NEON}) {
      const Handle<GUI_TopBox> box = GUILoader::Q()->Load_GUI_TopBox(token->text, frontGUI);
      listGUITopBox.push_back(box);
    }
  }
  SetTopBoxActual();
}

void GUIMenu::SetTopBoxActual() {
  const int current = Core::M().GetCurrentIndexStyle();
  for (int i = 0; i < std::ssize(listGUITopBox); ++i) {
    listGUITopBox[i]->SetIsVisible(i == current);
    listGUITopBox[i]->node->SetActive(i == current);
  }
}

// Does nothing when there is no page, and clears the handle at the end, so it can be called
// repeatedly.
void GUIMenu::UnloadMenuLevels() {
  if (!menuLevels) return;
  menuLevels->eventPressedButton.RemoveAll(this);
  // Set before Destroy so that a press or a state change reaching the page while it is going away
  // is ignored by its handlers.
  menuLevels->isStartDestroy = true;
  menuLevels->node->Destroy();
  menuLevels = {};
}

void GUIMenu::LoadSceneGame() {
  if (gui_Loader) {
    // The bar is reset before the screen is shown, so the value of an earlier load does not
    // appear.
    gui_Loader->SetStartValue();
    gui_Loader->SetIsShow(true);
  }
  StartRoutine(LoadSceneGameRoutine(), "load game");
}

Routine GUIMenu::LoadSceneGameRoutine() {
  // Waiting one frame lets the loading screen come up before the load starts.
  co_await NextFrame();
  // A loadSceneGame callback replaces the scene load entirely, and no progress is then reported
  // from here.
  if (loadSceneGame) {
    loadSceneGame();
    co_return;
  }
  const SceneLoad load = Scenes::Load(Core::D().STR_NAME_GAME_SCENE);
  while (!load.IsDone()) {
    if (gui_Loader) gui_Loader->SetValue(load.Progress());
    co_await NextFrame();
  }
}

void GUIMenu::TO_SELECT_WINDOW() {
  // The screen goes back to level selection first, since presses on level cells are accepted on
  // that screen only.
  Core::M().SetTypeScreenCurrent(Core::D().typesScreens.SCREEN_SELECT_LEVELS);
  OpenWindow(Core::D().typesWindows.WINDOW_SELECT_WINDOW);
}

void GUIMenu::OpenWindow(const TypeWindow& window) {
  Log::Info("typeWindow: {}", window.text);
  // Opens nothing itself. Only the return to the selection window has an effect: it hides the
  // second window and the popup, and then forgets the second window. Other requests are just
  // logged.
  if (&window != &Core::D().typesWindows.WINDOW_SELECT_WINDOW || !second_window) return;
  GUILoader::Q()->HideWindow(*second_window->typeWindow);
  if (gui_manager_popup) gui_manager_popup->HideWindow();
  second_window = {};
}

void GUIMenu::SwitchStyle(bool isRight) { StartRoutine(SwitchStyleRoutine(isRight), "switch style"); }

Routine GUIMenu::SwitchStyleRoutine(bool isRight) {
  // Set before the first wait, so presses during the swap are dropped by
  // ActionOnEventPressedButton. It is released 0.1 seconds after the new page has been built.
  isBlockButtons = true;
  co_await EndOfFrame();
  // The old page goes first, while the Model still holds its style.
  UnloadMenuLevels();
  Model& model = Core::M();
  model.set_current_style((isRight ? model.GetRightStyle() : model.GetLeftStyle())->text);
  const int level = model.GetCurrentIndexLevel();
  // Here 20 gives "20", and 21 or more gives "boss". Cell indexes in MenuLevels count from 0
  // instead, with 20 for the boss.
  model.set_current_level(level >= 21 ? "boss" : std::to_string(level));
  LoadMenuLevelsStyle(model.current_style());
  SetTopBoxActual();
  co_await EndOfFrame();
  co_await Seconds(0.1f);
  isBlockButtons = false;
}

// Works as a chain in which the first match ends the call. Sound and the dialog buttons are
// matched by type on any screen; what follows the check for the selection screen is matched mostly
// by name.
void GUIMenu::ActionOnEventPressedButton(ButtonCustomNew* button) {
  if (isBlockButtons || !button) return;
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypesButtons& b = data.typesButtons;
  const TypesScreens& s = data.typesScreens;
  const TypeScreen* screen = model.typeScreenCurrent();
  const TypeButton* type = button->typeButton;
  const auto click = [] { SoundManager::Play("click"); };
  if (type == &b.BUTTON_SOUND) {
    click();
    ValuesIndication& sound = model.Value(data.typesIndication.INDICATION_SOUND);
    // Flips the stored switch; the icon in the top bar is bound to the same indication.
    sound.SetValue(!sound.Bool(), 0);
    return;
  }
  if (type == &b.BUTTON_YES) {
    click();
    // On any other screen the button clicks and does nothing more.
    if (screen == &s.SCREEN_CRYSTAL_TO_COIN) {
      model.CrystalToCoin();
      TO_SELECT_WINDOW();
    }
    return;
  }
  if (type == &b.BUTTON_NO) {
    click();
    if (screen == &s.SCREEN_CRYSTAL_TO_COIN || screen == &s.SCREEN_WINDOW_UNLOCK_LEVEL) TO_SELECT_WINDOW();
    return;
  }
  if (type == &b.BUTTON_OK) {
    click();
    if (screen == &s.SCREEN_NO_COIN || screen == &s.SCREEN_NO_CRYSTAL) TO_SELECT_WINDOW();
    return;
  }
  if (type == &b.BUTTON_UNLOCK) {
    click();
    // Nothing opens unless it is paid for.
    const std::string& style = model.current_style();
    ValuesIndication& states = model.Value(StatesOf(style));
    const PricesValue& p = data.pricesValue;
    // The level comes from currentLevelButton, set when a cell was last chosen, and not from the
    // pressed button. The prices are picked the same way in MenuLevels::UpdateLevelsButtons, so a
    // change here must be made there too or the cell shows a wrong price.
    if (currentLevelButton == "boss") {
      const int price = style == "steam"  ? p.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_STEAM
                        : style == "neon" ? p.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_NEON
                                          : p.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_WOOD;
      // The state is written only if the payment succeeds. The write reaches UpdateLevelsButtons
      // through its listener and redraws the cells. Index 20 is the boss.
      if (model.TryUseCrystal(price)) states.SetValue("open", 20);
    } else if (IsLevelName(currentLevelButton)) {
      const int price = style == "steam"  ? p.PRICE_COIN_OPEN_LEVEL_STEAM
                        : style == "neon" ? p.PRICE_COIN_OPEN_LEVEL_NEON
                                          : p.PRICE_COIN_OPEN_LEVEL_WOOD;
      // State indexes start at 0, so level "7" opens entry 6. The IsLevelName test comes first
      // because std::stoi throws on text that is not a number.
      if (model.TryUseCoin(price)) states.SetValue("open", std::stoi(currentLevelButton) - 1);
    }
    // The window closes whether or not the payment went through.
    TO_SELECT_WINDOW();
    return;
  }
  if (screen != &s.SCREEN_SELECT_LEVELS) return;
  if (button->Name == "back") {
    click();
    // Back also loads the game scene, but leaves the current level and the ball count as they are.
    return LoadSceneGame();
  }
  // Prepares the Model before the load begins. Buttons stay blocked from here on, so a second tap
  // cannot start another load.
  const auto start = [&](const std::string& level) {
    currentLevelButton = level;
    click();
    isBlockButtons = true;
    model.set_current_level(level);
    ValuesIndication& balls = model.Value(data.typesIndication.INDICATION_COUNTER_BALL);
    // The boss and the whole steam style start with a single ball. Other boards take the first
    // default value, or 0 when there are no defaults.
    if (level == "boss" || model.IsSteam()) {
      balls.SetValue(1, 0);
    } else {
      balls.SetValue(balls.listIntDefault.empty() ? 0 : balls.listIntDefault[0], 0);
    }
    LoadSceneGame();
  };
  if (button->Name == "boss") return start("boss");
  if (type == &b.BUTTON_LEFT_STYLE || type == &b.BUTTON_RIGHT_STYLE) return SwitchStyle(type == &b.BUTTON_RIGHT_STYLE);
  // Only level cells start a board.
  if (IsLevelName(button->Name) && button->Name != "boss") start(button->Name);
}

// ---- A style's page

void MenuLevels::Init() {
  Model& model = Core::M();
  const std::string& style = model.current_style();
  // The key is remembered so that OnDestroy removes the listener from the right states even after
  // the current style has changed.
  states_ = &StatesOf(style);
  const ValuesIndication& states = model.Value(*states_);
  // Entries 0 to 19 are the numbered levels and 20 is the boss; a shorter list simply gives fewer
  // cells. Entries other than "open" or "close" get no cell.
  for (int i = 0; i <= 20 && i < std::ssize(states.listSrtring); ++i) {
    const std::string& state = states.listSrtring[i];
    if (state != "open" && state != "close") continue;
    const std::string name = i == 20 ? "boss" : std::to_string(i + 1);
    const Handle<Component> made = GUILoader::Instantiate("GUI/GUI_Button_SelectLevel_" + style, nodeContent);
    const Handle<ButtonSelectLevel> cell = made->node->Get<ButtonSelectLevel>();
    const Handle<ButtonCustomNew> button = made->node->Get<ButtonCustomNew>();
    button->Name = name;
    // Because entries can be skipped, a cell's position in the list may differ from its level.
    // indexLevel keeps the real entry: index 4 is level "5".
    cell->indexLevel = i;
    SetButtonImageProgress(*cell, style, name);
    Enable(cell->textBoss, false);
    listButtonSelectLevels.push_back(cell);
    listButtonCustomNews.push_back(button);
  }
  for (const Handle<ButtonCustomNew>& button : listButtonCustomNews) {
    button->eventPressed.Add(this, &MenuLevels::EventPressedButton);
  }
  // Registered last, when the cell list is complete, so a redraw reaches every cell.
  model.SetListerIndicationValue(*states_, this, &MenuLevels::UpdateLevelsButtons);
}

void MenuLevels::EventPressedButton(ButtonCustomNew* button) {
  if (!isStartDestroy) eventPressedButton.Raise(button);
}

void MenuLevels::OnDestroy() {
  // states_ is null if Init never ran, and then there is no listener to remove.
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model && states_) {
    core->model->SetListerIndicationValueRemove(*states_, this);
  }
}

// Redraws all cells after a change to the level states. Both branches set the shared parts
// explicitly, so a cell can go from closed to open without being rebuilt.
void MenuLevels::UpdateLevelsButtons(ValuesIndication* states) {
  if (isStartDestroy) return;
  Model& model = Core::M();
  const std::string& style = model.current_style();
  const ValuesIndication& stars = model.Value(StarsOf(style));
  const PricesValue& p = Core::D().pricesValue;
  const int coinPrice = style == "steam"  ? p.PRICE_COIN_OPEN_LEVEL_STEAM
                        : style == "neon" ? p.PRICE_COIN_OPEN_LEVEL_NEON
                                          : p.PRICE_COIN_OPEN_LEVEL_WOOD;
  const int bossPrice = style == "steam"  ? p.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_STEAM
                        : style == "neon" ? p.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_NEON
                                          : p.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_WOOD;
  // Each cell is drawn by its own level's entry.
  for (const Handle<ButtonSelectLevel>& cell : listButtonSelectLevels) {
    const int k = cell->indexLevel;
    const std::string state = states->Text(k);
    const bool isBoss = k == 20;
    if (state == "close") {
      Enable(cell->imageLock, true);
      Enable(cell->countItemsStar, false);
      Enable(cell->back_indication, true);
      Enable(cell->backBlackHalf, true);
      Enable(cell->frame_on, false);
      Enable(cell->frame_off, true);
      // A closed boss is priced in crystals and other closed levels in coins, so exactly one price
      // badge shows.
      Enable(cell->boxPriceCrystal, isBoss);
      Enable(cell->boxPrice, !isBoss);
      if (isBoss)
        cell->boxPriceTextPriceCrystal->SetText(std::to_string(bossPrice));
      else
        cell->boxPriceTextPrice->SetText(std::to_string(coinPrice));
    } else if (state == "open") {
      Enable(cell->boxPrice, false);
      Enable(cell->boxPriceCrystal, false);
      Enable(cell->imageLock, false);
      // An open numbered level shows its star row, while an open boss shows its badge in the same
      // place.
      Enable(cell->countItemsStar, !isBoss);
      Enable(cell->back_indication, true);
      Enable(cell->backBlackHalf, false);
      Enable(cell->frame_on, true);
      Enable(cell->frame_off, false);
      Enable(cell->textBoss, isBoss);
      if (isBoss) continue;
      const int count = stars.Int(k);
      // A count outside 0 to 3 leaves the stars as they were.
      if (count < 0 || count > 3) continue;
      // A count of 2 turns on star1_on, star2_on and star3_off. The template starts all six
      // hidden, and the counterparts are not switched off here.
      Enable(count >= 1 ? cell->star1_on : cell->star1_off, true);
      Enable(count >= 2 ? cell->star2_on : cell->star2_off, true);
      Enable(count >= 3 ? cell->star3_on : cell->star3_off, true);
    }
  }
}

// ---- Templates

void AddMenuTemplates() {
  // The wood cell stands for the whole set, so a repeated call registers nothing twice.
  if (GUILoader::HasTemplate("GUI/GUI_Button_SelectLevel_wood")) return;
  // The loading screen: a bar that fills with the load, and its share in percent.
  GUILoader::AddTemplate("GUI/Canvas_LOADER", [](Handle<Node> parent) -> Handle<Component> {
    const look::GroupView screen = look::Group(parent, "Canvas_LOADER");
    screen->Add<Widget>([](Widget& w) {
      w.size = look::kScreenSize;
      w.takesPointer = true;
    });
    look::Plate(screen, look::kScreenSize, look::kInk);
    look::Picture(screen, look::Icon("flipper/ball_icon"), 160).At(0, 120);
    const look::BarView bar = look::ProgressBar(screen, "loader/progress", look::Amber).At(0, -40);
    const auto progress = bar->Add<GUI_LoaderProgress>([&](GUI_LoaderProgress& p) {
      p.fillProgress = bar.fill;
      p.textProgress = look::Label(screen, "0%", look::Style::Light).At(0, -100).label;
    });
    const auto loader = screen->Add<GUI_Loader>([&](GUI_Loader& l) { l.gUI_LoaderProgress = progress; });
    loader->Init();
    return loader;
  });
  for (const std::string style : {"wood", "steam", "neon"}) {
    // The style is captured by value because the builder runs later, when the loop variable no
    // longer exists.
    GUILoader::AddTemplate("GUI/GUI_Button_SelectLevel_" + style, [style](Handle<Node> parent) -> Handle<Component> {
      const look::CellView view = look::Cell(parent, "level cell");
      view.Fit({150, 168});
      const auto button = view->Add<ButtonCustomNew>();
      view.OnClick(button, &ButtonCustomNew::OnClick);
      const auto cell = view->Add<ButtonSelectLevel>();
      cell->back_indication = look::Plate(view, {138, 156}, look::kWell).Corners(24);
      cell->Image = look::Picture(view, look::Icon("flipper/ball_icon"), 118).At(0, 14).sprite;
      cell->Image->color = kWhite.WithAlpha(0);  // until a preview is set
      const look::LabelView number = look::Label(view, "", look::Style::Headline).Size(120, 80).At(0, 16);
      number->Add<LevelNumber>()->label = number.label;
      cell->frame_on = look::Shape(view, "frame", {150, 168}, look::kSwatches[HueOf(style)].bottom).node;
      cell->frame_off = look::Shape(view, "frame", {150, 168}, look::kInk.WithAlpha(0.35f)).node;
      cell->backBlackHalf = look::Plate(view, {138, 156}, look::kInk.WithAlpha(0.45f)).Corners(24).node;
      cell->imageLock = look::Picture(view, look::Icon("lock"), 56).At(0, 20);
      const look::GroupView stars = look::Group(view, "stars").At(0, -58);
      cell->countItemsStar = stars;
      // Pointers to the cell's fields let one loop fill all six. The order must be star 1 to 3,
      // since (i - 1) * 38 places them at -38, 0 and 38 from left to right.
      Handle<Node>* on[] = {&cell->star1_on, &cell->star2_on, &cell->star3_on};
      Handle<Node>* off[] = {&cell->star1_off, &cell->star2_off, &cell->star3_off};
      for (int i = 0; i < 3; ++i) {
        *off[i] = look::Picture(stars, look::Icon("star_empty"), 36).At((i - 1) * 38.f, 0);
        *on[i] = look::Picture(stars, look::Icon("star"), 36).At((i - 1) * 38.f, 0);
        (*off[i])->SetActive(false);
        (*on[i])->SetActive(false);
      }
      // The boss badge, both price badges and the star row share the position (0, -58);
      // UpdateLevelsButtons keeps them from showing together.
      cell->textBoss = look::Badge(view, look::Pink, Phrase("flipper/boss")).Size(120, 40).At(0, -58);
      // The "0" is a placeholder that UpdateLevelsButtons replaces for a closed level.
      const look::BadgeView price = look::Badge(view, look::Amber, "0", look::Icon("coin")).Size(120, 40).At(0, -58);
      cell->boxPrice = price;
      cell->boxPriceTextPrice = price.label;
      const look::BadgeView crystals =
          look::Badge(view, look::Blue, "0", look::Icon("crystal")).Size(120, 40).At(0, -58);
      cell->boxPriceCrystal = crystals;
      cell->boxPriceTextPriceCrystal = crystals.label;
      return cell;
    });
    GUILoader::AddTemplate("GUI/GUI_TopBox_" + style, [style](Handle<Node> parent) -> Handle<Component> {
      const TypesButtons& b = Core::D().typesButtons;
      const TypesIndication& t = Core::D().typesIndication;
      const look::GroupView bar = look::Group(parent, "GUI_TopBox_" + style).At(0, 545);
      const look::GroupView content = look::Group(bar, "content").At(40, 0);
      look::Plate(content, {560, 100}, look::kSwatches[HueOf(style)].bottom).Corners(40);
      look::Label(content, Phrase("flipper/style/" + style), look::Style::Light).Size(200, 70).At(-70, 0);
      const auto box = bar->Add<GUI_TopBox>([&](GUI_TopBox& box) { box.rc = bar; });
      // Gives a drawn button its type and name, wires its click and adds it to the list that
      // GUI_TopBox::Init subscribes to. The address of the type is stored, so it must refer to an
      // entry in Core::D() and not to a copy.
      const auto routed = [&](const look::ButtonView& view, const TypeButton& type, std::string name) {
        const auto button = view->Add<ButtonCustomNew>([&](ButtonCustomNew& c) {
          c.typeButton = &type;
          c.Name = std::move(name);
        });
        view.OnClick(button, &ButtonCustomNew::OnClick);
        box->listButtonCustomNew.push_back(button);
        return button;
      };
      routed(look::Button(content, "menu/back", look::White, look::Icon("back")).Round().Size(76).At(220, 0),
             b.BUTTON_BACK, "back");
      routed(look::Button(content, "menu/levels", look::White, look::Icon("list")).Round().Size(76).At(220, 0),
             b.BUTTON_TO_LEVELS, "");
      // The sound switch, its icon on or off with the game's sound.
      const look::ButtonView sound =
          look::Button(content, "menu/sound", look::White, look::Icon("sound_on")).Round().Size(76).At(-220, 0);
      box->ButtonCustomNew_SoundOffOn = routed(sound, b.BUTTON_SOUND, "");
      const look::PictureView off =
          look::Picture(sound, look::Icon("sound_off"), sound.icon->size.x).Named("menu/sound/off");
      // Both icons share size and colour, so switching the sound changes only the shape.
      off.sprite->color = sound.icon->color;
      sound->AddChild("icon")->Add<GUIIconStateThree>([&](GUIIconStateThree& icon) {
        icon.imageOn = sound.icon->node;
        icon.imageOff = off;
        icon.typeIndication = &t.INDICATION_SOUND;
      });
      // The game's own coins and crystals, under the bar.
      const look::GroupView money = look::Row(bar, 16).At(40, -88);
      for (const bool isCoin : {true, false}) {
        const look::BadgeView badge =
            look::Badge(money, isCoin ? look::Amber : look::Blue, "0", look::Icon(isCoin ? "coin" : "crystal"))
                .Named(isCoin ? "menu/coins" : "menu/crystals")
                .Size(150, 50);
        box->listLabelGUI.push_back(badge->Add<IndicationValue>([&](IndicationValue& v) {
          v.textValue = badge.label;
          v.imageValue = badge.icon;
          // GUI_TopBox::Init finds the coin and crystal labels by this pointer.
          v.TypeIndicationValue = isCoin ? &t.INDICATION_COIN : &t.INDICATION_CRYSTAL;
        }));
      }
      // The ball count and the score of play, which the level list does not show.
      const look::GroupView play = look::Row(bar, 12).At(40, -150);
      const look::GroupView balls = look::Row(play, 4).Named("menu/balls");
      box->GUI_CountItems = balls->Add<GUI_CountItems>([](GUI_CountItems& count) {
        // The counter receives a maker for ball pictures, so it can create as many as it needs.
        count.protoformItem = [](Handle<Node> parent) {
          return look::Picture(parent, look::Icon("flipper/ball_icon"), 36).sprite;
        };
      });
      const look::BadgeView score = look::Badge(play, look::Amber, "0", look::Icon("star")).Size(140, 46);
      box->GUI_Indication_SCORE = score->Add<flipper::GUI_Indication_SCORE>(
          [&](flipper::GUI_Indication_SCORE& s) { s.textValue = score.label; });
      return box;
    });
  }
}

}  // namespace flipper
