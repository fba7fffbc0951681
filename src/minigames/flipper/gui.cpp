/*
 * Builds the game's windows, widgets and screen layers out of templates kept in one table by path.
 * The loader turns a path into nodes on request, connects the result's events to itself and keeps
 * the windows it made in a list, where later requests find them by the address of their type
 * token. A press travels from the look's button to its ButtonCustomNew, then through the window's
 * own event to the loader. The layers take a finished window as a child, place it and show it, and
 * the pop-up layer animates it too. Templates have to be registered before a request, because an
 * unknown path yields an empty handle, which most requests here turn into an exception.
 */
#include "minigames/flipper/gui.hpp"

#include <map>

#include "engine/render/sprite.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/ui_root.hpp"
#include "look/look.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/menu.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"
#include "minigames/flipper/texts.hpp"
#include "minigames/flipper/widgets.hpp"

namespace flipper {
namespace {

// The table is a local static, so it exists from the first registration on, whatever order the
// program's other statics are built in, and it lives until the program ends.
std::map<std::string, GuiTemplate>& Templates() {
  static std::map<std::string, GuiTemplate> templates;
  return templates;
}

// A button of the game's own: its presses go to whoever listens to it.
Handle<ButtonCustomNew> Routed(const look::ButtonView& view, const TypeButton& type, std::string name = {}) {
  // The button keeps the address of the token, not a copy. Pass a member of the current
  // definitions, since a temporary would leave the button with a dangling pointer.
  const auto custom = view->Add<ButtonCustomNew>([&](ButtonCustomNew& b) {
    b.typeButton = &type;
    b.Name = std::move(name);
  });
  view.OnClick(custom, &ButtonCustomNew::OnClick);
  return custom;
}

// The text of the game's own table, kept in the table's language.
Handle<Label> Localized(Handle<Label> label, const std::string& key) {
  // An empty handle is handed straight back, so a caller may pass the label of a view that has
  // none.
  if (!label) return label;
  label->SetText(TLabelLocalize::Instance()->GetTextByKey(key));
  label->node->Add<TLabel>([&](TLabel& t) { t.keyLocalization = key; });
  return label;
}

std::string Tr(const std::string& key) { return TLabelLocalize::Instance()->GetTextByKey(key); }

// The root of a window: the whole screen, faded as one, with a card on it. A window that answers a question has no
// close button: its answers close it.
template <class W>
std::pair<Handle<W>, look::DialogView> NewWindow(Handle<Node> parent, const TypeWindow& type, const std::string& title,
                                                 Vec2 size, bool isClosable = true) {
  // The node carries the token's text, the same ending as the template's path: a token reading "X"
  // gives the node "GUI_Window_X".
  const Handle<Node> root = parent->AddChild("GUI_Window_" + type.text);
  root->Add<Widget>()->size = look::kScreenSize;
  const look::DialogView dialog = look::Dialog(root, "card", Tr(title)).Silent();
  Localized(dialog.title, title);
  dialog.Fit(size);
  dialog->SetActive(true);
  // The window remembers its token by address, and that address is what GetWindow and HideWindow
  // compare. Without it the window would be made anew at each request.
  const auto window = root->Add<W>([&](W& w) { w.typeWindow = &type; });
  // The close button joins the window's list like an answer does, so SetEventButtons connects it
  // with the others. Its token is BUTTON_BACK.
  if (isClosable) window->buttons.push_back(Routed(dialog.CloseButton(), Core::D().typesButtons.BUTTON_BACK, "close"));
  return {window, dialog};
}

// The root of a window that brings its own card: the whole screen, under which the look's window pops in.
Handle<Node> WindowRoot(Handle<Node> parent, const TypeWindow& type) {
  const Handle<Node> root = parent->AddChild("GUI_Window_" + type.text);
  root->Add<Widget>()->size = look::kScreenSize;
  return root;
}

// The trophy stands where the stars would be when no star is new.
class HeroInPlaceOfStars : public Component {
 public:
  Handle<Node> hero, stars;
  // Looked up at each update, so code that switches the stars' block on or off needs to know
  // nothing of the trophy. The component sits on the window's root, because on the trophy itself
  // it would stop running once the trophy was hidden.
  void Update() override { hero->SetActive(!stars->IsActiveSelf()); }
};

// A question with its answers, or a notice with its OK. The tokens are named by member: the definitions are made
// again at each visit, and the template outlives them.
void AddQuestion(TypeWindow TypesWindows::*type, const std::string& key, const char* icon,
                 TypeButton TypesButtons::*yes, const char* yesKey, TypeButton TypesButtons::*no) {
  // The path is put together once, at registration, while the tokens inside the template are read
  // again at each making. A token's text must therefore stay the same when the definitions are
  // made again.
  const std::string path = "GUI/GUI_Window_" + (Core::D().typesWindows.*type).text;
  GUILoader::AddTemplate(path, [type, key, icon, yes, yesKey, no](Handle<Node> parent) {
    const TypesButtons& b = Core::D().typesButtons;
    // The key names two texts: "no_coin" gives the title and "no_coin_text" the message under it.
    const auto [window, dialog] = NewWindow<WindowGUI>(parent, Core::D().typesWindows.*type, key, {600, 560}, false);
    dialog.Hero(look::Icon(icon));
    Localized(dialog.Message("").label, key + "_text");
    // Without a second answer this is a notice: the accepting button gets the "play" icon instead
    // of "check", and no refusing button is made.
    const look::ButtonView accept = dialog.Yes(look::Icon(no ? "check" : "play"), Tr(yesKey));
    Localized(accept.label, yesKey);
    window->buttons.push_back(Routed(accept, b.*yes));
    if (no) {
      const look::ButtonView refuse = dialog.No(look::Icon("close"), Tr("no"));
      Localized(refuse.label, "no");
      window->buttons.push_back(Routed(refuse, b.*no));
    }
    return Handle<Component>(window);
  });
}

}  // namespace

// ---- Widgets and windows

void ItemGUI::Init() {
  // A widget already on the node is taken over, as on a window's root, where the template has
  // added one with the screen's size. A second call finds the same widget again.
  cg = node->Get<Widget>();
  if (!cg) cg = node->Add<Widget>();
}

// Hiding works through transparency and the pointer flag and leaves the node active, so its
// components go on running and its handles stay valid. The wish is recorded even if there is no
// widget to carry it out.
void ItemGUI::SetIsVisible(bool isVisible) {
  isVisible_ = isVisible;
  // The qualified name runs the base version alone. A plain call could reach a derived Init, and
  // the shop's would generate its cells and register its listener as a side effect of being shown.
  if (!cg) ItemGUI::Init();  // shown or hidden before it started
  if (!cg) return;
  cg->alpha = isVisible ? 1.f : 0.f;
  cg->ignoresPointer = !isVisible;
}

// Connects the buttons listed at the time of the call. GetWindow calls it before Init, so buttons
// that a window makes in its Init have to be connected there, as the shop does with its cells.
void WindowGUI::SetEventButtons() {
  for (const Handle<ButtonCustomNew>& button : buttons) {
    if (button) button->eventPressed.Add(this, &WindowGUI::EventPressedButton);
  }
}

// Puts the window back to the parent's origin. Any offset has to be set after this call, or it is
// lost.
void WindowGUI::SetRect() {
  if (!rc) rc = node->Get<Widget>();
  if (rc) rc->size = look::kScreenSize;
  node->SetLocalPosition({});
}

// Pop-ups change silently here, and so does a window without a token. Other windows sound on each
// call, even when the state was already the one asked for.
void WindowGUI::SetIsVisible(bool isVisible) {
  ItemGUI::SetIsVisible(isVisible);
  if (typeWindow && !typeWindow->isPopup) SoundManager::Play(isVisible ? "open" : "close");
}

// A second registration under the same path replaces the first. Windows made before keep what they
// were built with.
void GUILoader::AddTemplate(std::string path, GuiTemplate make) { Templates()[std::move(path)] = std::move(make); }

bool GUILoader::HasTemplate(const std::string& path) { return Templates().contains(path); }

// An unknown path is no error at this level. The caller decides: GetWindow, MakeButton and
// Load_GUI_TopBox throw, while the shop just stops adding cells.
Handle<Component> GUILoader::Instantiate(const std::string& path, Handle<Node> parent) {
  const auto found = Templates().find(path);
  if (found == Templates().end()) return {};
  return found->second(parent);
}

// Returns the window of this type that is still alive, or makes, connects and starts a new one.
// The parent is needed only for a new window, so a missing one throws only then.
Handle<WindowGUI> GUILoader::GetWindow(const TypeWindow& type) {
  // Goes from the newest to the oldest. HideWindow leaves its entry in the list, so handles of
  // destroyed windows turn up here and are passed over.
  for (auto it = listGUIWindow.rbegin(); it != listGUIWindow.rend(); ++it) {
    // Tokens are compared by address, so another token with the same text does not match.
    if (*it && (*it)->typeWindow == &type) return *it;
  }
  if (!windowsParent) throw std::runtime_error("No screen to make the window " + type.text + " on");
  // The templates of this game are stored under "GUI/", so STR_GUI must read exactly that for the
  // two paths to meet.
  const Handle<Component> made = Instantiate(STR_GUI + "GUI_Window_" + type.text, windowsParent);
  const Handle<WindowGUI> window = made ? made->node->Get<WindowGUI>() : Handle<WindowGUI>();
  if (!window) throw std::runtime_error("There is no window " + STR_GUI + "GUI_Window_" + type.text);
  // The buttons are connected first, then the window starts, and the loader listens last, so
  // whatever Init raises on eventPressedButton does not reach the loader. The list gets the window
  // at the very end: a making that throws leaves no half-ready entry for the next search.
  window->SetEventButtons();
  window->Init();
  window->eventPressedButton.Add(this, &GUILoader::EventPressedButton);
  listGUIWindow.push_back(window);
  return window;
}

// Destroys the newest living window of the type and stops there. If none is found, nothing
// happens.
void GUILoader::HideWindow(const TypeWindow& type) {
  for (auto it = listGUIWindow.rbegin(); it != listGUIWindow.rend(); ++it) {
    if (!*it || (*it)->typeWindow != &type) continue;
    (*it)->eventPressedButton.RemoveAll(this);
    (*it)->node->DestroyImmediate();  // so that the next request makes a fresh one
    return;
  }
}

// Makes a button that stands outside any window, so it reports its presses to the loader directly.
// The destroy event is connected as well, so that Button_removeEvents can undo both links when the
// button goes.
template <class T>
Handle<T> MakeButton(GUILoader& loader, const std::string& path, Handle<Node> parent) {
  const Handle<Component> made = GUILoader::Instantiate(path, parent);
  const Handle<T> button = made ? made->node->Get<T>() : Handle<T>();
  if (!button) throw std::runtime_error("There is no button " + path);
  button->eventPressed.Add(&loader, &GUILoader::EventPressedButton);
  button->eventDestroy.Add(&loader, &GUILoader::Button_removeEvents);
  return button;
}

Handle<ButtonGameMenu> GUILoader::GetMenuGameButton(const TypeButton& type, Handle<Node> parent) {
  // The templates are registered before the lookup, otherwise the first request would throw. The
  // path also holds the current style, so each style needs a template for each of these buttons.
  AddPlayMenuTemplates();
  return MakeButton<ButtonGameMenu>(*this, STR_GUI + "GUI_PlayMenu_" + Core::M().current_style() + "_" + type.text,
                                    parent);
}

// Registers nothing itself: the template has to be in the table already, or MakeButton throws.
Handle<ButtonStyleSwitch> GUILoader::GetButtonStyleSwitch(const TypeButton& type, Handle<Node> parent) {
  return MakeButton<ButtonStyleSwitch>(*this, STR_GUI + "GUI_Button_" + type.text, parent);
}

Handle<GUI_TopBox> GUILoader::Load_GUI_TopBox(const std::string& style, Handle<Node> parent) {
  AddMenuTemplates();
  const Handle<Component> made = Instantiate(STR_GUI + "GUI_TopBox_" + style, parent);
  const Handle<GUI_TopBox> box = made ? made->node->Get<GUI_TopBox>() : Handle<GUI_TopBox>();
  if (!box) throw std::runtime_error("There is no top box " + STR_GUI + "GUI_TopBox_" + style);
  box->eventPressedButton.Add(this, &GUILoader::EventPressedButton);
  box->eventDestroy.Add(this, &GUILoader::TopBox_eventDestroy);
  // Started after its events are connected, so the loader already hears what the box raises while
  // it starts.
  box->Init();
  return box;
}

void GUILoader::TopBox_eventDestroy(GUI_TopBox* box) {
  box->eventPressedButton.RemoveAll(this);
  box->eventDestroy.RemoveAll(this);
}

// The box is made and placed during the call itself, and only its appearance is left to the
// returned sequence. The fast way wraps a plain call in a sequence, so the caller gets the same
// kind of result from both.
Sequence GUILoader::GUI_TopBox_Show(const std::string& style, Handle<Node> parent, bool isFast) {
  const Handle<GUI_TopBox> box = Load_GUI_TopBox(style, parent);
  // Keeps the template's place on the screen and clears just the depth.
  box->node->SetLocalPosition({box->node->LocalPosition().x, box->node->LocalPosition().y, 0});
  box->node->SetLocalEulerAngles({});
  box->node->SetLocalScale(1);
  if (!isFast) return box->Show();
  return Sequence(box).Call({box, [](GUI_TopBox& self) { self.SetIsShowFast(true); }});
}

void GUILoader::Button_removeEvents(ButtonCustomNew* button) {
  button->eventPressed.RemoveAll(this);
  button->eventDestroy.RemoveAll(this);
}

// ---- Layers

void GUI_MANAGER_LAYER::InitCanvas(int order) {
  // Fields that are already set are kept, so a second call merely sets the order again. A node
  // without a UIRoot gets no order but still gets the widget that SetShown needs.
  if (!canvas) canvas = node->Get<UIRoot>();
  if (canvas) canvas->sortingOrder = order;
  if (!cg) cg = node->Get<Widget>();
  if (!cg) cg = node->Add<Widget>([](Widget& w) { w.size = look::kScreenSize; });
}

// With takesPointer false the pointer flag stays as it was, so a layer can fade without changing
// whether it lets presses through. Before InitCanvas there is no widget and the call does nothing.
void GUI_MANAGER_LAYER::SetShown(bool isShown, bool takesPointer) {
  if (!cg) return;
  cg->alpha = isShown ? 1.f : 0.f;
  if (takesPointer) cg->ignoresPointer = !isShown;
}

void GUI_MANAGER_BACKGROUND::Init() { InitCanvas(Core::D().ordersLayers.ORDER_GUI_BACKGROUND); }
void GUI_MANAGER_MAIN::Init() {
  InitCanvas(Core::D().ordersLayers.ORDER_GUI_MAIN);
  Model& model = Core::M();
  // These three subscriptions belong to the model, so OnDestroy has to take back each of them. A
  // new one added here needs its counterpart there.
  model.eventUpdateScreen.Add(this, &GUI_MANAGER_MAIN::SwitchButtons);
  // The model declares the gauges' events for the boosts' fill, though it never raises them.
  model.eventUpdateValueTimerBoostLeft.Add(
      this, [](GUI_MANAGER_MAIN& self, float amount) { self.SetFill(self.buttonGameMenuLeftBoost, amount); });
  model.eventUpdateValueTimerBoostRight.Add(
      this, [](GUI_MANAGER_MAIN& self, float amount) { self.SetFill(self.buttonGameMenuRightBoost, amount); });
  const TypesButtons& b = Core::D().typesButtons;
  const Handle<GUILoader> loader = GUILoader::Q();
  buttonGameMenuLeftBoost = loader->GetMenuGameButton(b.BUTTON_BOOST_LEFT, node);
  buttonGameMenuRightBoost = loader->GetMenuGameButton(b.BUTTON_BOOST_RIGHT, node);
  buttonGameMenuRightBossReplay = loader->GetMenuGameButton(b.BUTTON_REPLAY, node);
  // Both gauges begin full.
  SetFill(buttonGameMenuLeftBoost, 1);
  SetFill(buttonGameMenuRightBoost, 1);
  buttonGameMenuLeftBoost->node->SetLocalPosition({leftPosition.x, leftPosition.y, 0});
  buttonGameMenuRightBoost->node->SetLocalPosition({rightPosition.x, rightPosition.y, 0});
  // The replay button stands exactly where the right boost does. That works because SwitchButtons
  // gives the two opposite states during play and hides both in the menu.
  buttonGameMenuRightBossReplay->node->SetLocalPosition({rightPosition.x, rightPosition.y, 0});
  for (const Handle<ButtonGameMenu>& button :
       {buttonGameMenuLeftBoost, buttonGameMenuRightBoost, buttonGameMenuRightBossReplay}) {
    button->node->SetLocalScale(1);
  }
  // The event tells of changes to come, so the screen that is already current has to be applied by
  // hand. It comes last, when all three buttons exist.
  SwitchButtons(model.typeScreenCurrent());
}

// The first back picture is the gauge. A missing button or an empty list is skipped, which lets a
// style have buttons without a gauge.
void GUI_MANAGER_MAIN::SetFill(const Handle<ButtonGameMenu>& button, float amount) {
  if (button && !button->listBack.empty() && button->listBack[0]) button->listBack[0]->SetFill(amount);
}

// Any screen other than the three named here, or a null one, leaves the buttons as they are.
void GUI_MANAGER_MAIN::SwitchButtons(const TypeScreen* screen) {
  const TypesScreens& s = Core::D().typesScreens;
  const auto show = [](const Handle<ButtonGameMenu>& button, bool isShown) {
    if (button) button->node->SetActive(isShown);
  };
  if (screen == &s.SCREEN_GAMEMENU || screen == &s.SCREEN_LOADING) {
    show(buttonGameMenuLeftBoost, false);
    show(buttonGameMenuRightBoost, false);
    show(buttonGameMenuRightBossReplay, false);
  } else if (screen == &s.SCREEN_GAMEPLAY) {
    // A boss board trades both boosts for the replay button.
    const bool isBoss = Core::M().IsBoss();
    show(buttonGameMenuLeftBoost, !isBoss);
    show(buttonGameMenuRightBoost, !isBoss);
    show(buttonGameMenuRightBossReplay, isBoss);
  }
}

// Shares the columns of the boost buttons but stands at their parent's middle height. The position
// is set after the change of parent, because it is meant in this layer's coordinates.
void GUI_MANAGER_MAIN::SetButtonStyleSwitch(ButtonStyleSwitch& button, bool isLeft) {
  button.node->SetParent(node, Node::Keep::LocalPose);
  button.node->SetLocalPosition({isLeft ? leftPosition.x : rightPosition.x, 0, 0});
}

void GUI_MANAGER_MAIN::OnDestroy() {
  // The core may already be gone when the scene closes, so it is searched for instead of reached
  // through Core::M(). The search includes inactive nodes, since a switched-off core still holds
  // the subscriptions.
  if (const Handle<Core> core = Scenes::Find<Core>(Inactive::Include); core && core->model) {
    core->model->eventUpdateScreen.RemoveAll(this);
    core->model->eventUpdateValueTimerBoostLeft.RemoveAll(this);
    core->model->eventUpdateValueTimerBoostRight.RemoveAll(this);
  }
}
void GUI_MANAGER_BASE::Init() { InitCanvas(Core::D().ordersLayers.ORDER_GUI_BASE); }
void GUI_MANAGER_POPUP::Init() {
  InitCanvas(Core::D().ordersLayers.ORDER_GUI_POPUP);
  Hide();
}

// A screen twice as high as it is wide puts the area at 2 * 86 / 2, so at y -86, and a square one
// at -43.
void GUI_MANAGER_BASE::Start() {
  // The top margin grows with the screen's height against its width.
  if (area) area->SetLocalPosition({0, -kScreenSize.y * 86 / kScreenSize.x / 2, 0});
}

// The list is matched to the styles by position, so its boxes must be in the styles' order. An
// index outside the list hides them all.
void GUI_MANAGER_BASE::SetTopBoxActual() {
  const int current = Core::M().GetCurrentIndexStyle();
  for (int i = 0; i < std::ssize(listGUITopBox); ++i) {
    if (listGUITopBox[i]) listGUITopBox[i]->SetIsVisible(i == current);
  }
}

// Without an area the window goes straight onto the layer. The pop-up layer has no such fallback
// and needs its area.
void GUI_MANAGER_BASE::ShowWindow(WindowGUI& window) {
  window.node->SetParent(area ? area : node, Node::Keep::LocalPose);
  window.SetRect();
}

void GUI_MANAGER_POPUP::ShowWindow(WindowGUI& window) {
  // A hiding still under way ends with a call of Hide. Left running, it would make the layer
  // vanish shortly after the new window had appeared, so both sequences are stopped first.
  seqShow.Kill();
  seqHide.Kill();
  window.node->SetParent(area, Node::Keep::LocalPose);
  window.SetRect();
  // Set after SetRect, which has just moved the window to the origin.
  window.node->SetLocalPosition({0, 128, 0});
  if (blackScreenImage) Sequence::KillAll(blackScreenImage);
  Sequence::KillAll(area);
  // Each pop-up grows from nothing, even when it interrupts another one halfway.
  area->SetLocalScale(0);
  // The layer is shown first, because the growth would be invisible on a hidden one. The area then
  // takes 0.4 seconds to reach full size, while the darkening beside it is done after 0.1.
  seqShow = Sequence(this).Call({this, &GUI_MANAGER_POPUP::Show}).Then(ScaleTo(area, 1, 0.4f, Ease::OutQuart));
  if (blackScreenImage) seqShow.With(FadeTo(blackScreenImage, 0.6f, 0.1f, Ease::OutCubic));
}

// Shrinks from whatever size the area has now, so closing during the opening does not jump. The
// layer is hidden at the end, after the 0.2 seconds of shrinking. The window itself is not
// destroyed here.
void GUI_MANAGER_POPUP::HideWindow() {
  seqShow.Kill();
  seqHide.Kill();
  if (blackScreenImage) Sequence::KillAll(blackScreenImage);
  Sequence::KillAll(area);
  seqHide = Sequence(this).Then(ScaleTo(area, 0, 0.2f, Ease::InQuart));
  if (blackScreenImage) seqHide.With(FadeTo(blackScreenImage, 0, 0.05f, Ease::Linear));
  seqHide.Call({this, &GUI_MANAGER_POPUP::Hide});
}

void LabelGUI::SetValue(const std::string& shown) {
  if (value) value->SetText(shown);
}

// ---- The win and rating windows' stars

void GUI_Window_Dialog::ShowStarsWin(int count, int delta) {
  // The count includes the new stars. With count 3 and delta 2, old is 1: the first star stands
  // there at once, and the second and third pop in one after the other.
  const int old = count - delta;
  for (int k = 0; k < std::ssize(starsWin); ++k) {
    // A tween left from an earlier showing would go on writing over the values set below.
    Sequence::KillAll(starsWin[k]);
    const bool isOld = k < old;
    SetAlpha(starsWin[k], isOld ? 1.f : 0.f);
    starsWin[k]->SetLocalScale(isOld ? 1.f : 0.f);
  }
  Sequence show = Sequence(this).Wait(0.7f);
  // The limits cover odd input: a delta above the count makes old negative and the loop starts at
  // 0, and a count above the number of stars ends at the last one. With delta 0 nothing moves.
  for (int k = std::max(old, 0); k < std::min(count, static_cast<int>(starsWin.size())); ++k) {
    show = show.Then(FadeTo(starsWin[k], 1, interval_animation_star, Ease::OutBack))
               .With(ScaleTo(starsWin[k], 1, interval_animation_star, Ease::OutBack));
  }
}

// A negative count changes nothing and 0 empties the row at once. A positive count fades in that
// many stars from the left, one after another, and does not touch the ones beyond.
void GUI_Window_Dialog::ShowStars(int count) {
  if (count < 0) return;
  if (count == 0) {
    for (const Handle<Node>& star : stars) {
      Sequence::KillAll(star);
      SetAlpha(star, 0);
    }
    return;
  }
  Sequence show(this);
  for (int k = 0; k < std::min(count, static_cast<int>(stars.size())); ++k) {
    show = show.Then(FadeTo(stars[k], 1, interval_animation_star, Ease::OutBack))
               .With(ScaleTo(stars[k], 1, interval_animation_star, Ease::OutBack));
  }
}

// ---- The ball shop

void GUIWindow_Shop::Init() {
  // The base goes first, so the window has its widget before the cells are made.
  ItemGUI::Init();
  GenerateItems();
}

// Makes one cell for each entry of the balls' number list, then listens to that value for as long
// as the window lives. The template must have set the parent for the cells beforehand. A second
// call would add a second set of cells.
void GUIWindow_Shop::GenerateItems() {
  Model& model = Core::M();
  const TypesIndication& t = Core::D().typesIndication;
  const ValuesIndication& balls = model.Value(t.INDICATION_BALLS);
  for (int i = 1; i <= std::ssize(balls.listInt); ++i) {
    const Handle<Component> made =
        GUILoader::Instantiate(GUILoader::Q()->STR_GUI + "GUI_ShopItemVirt", rectTransformPageShopVirt);
    if (!made) break;
    const auto cell = made->node->Get<GUIShopItemVirt>();
    const auto button = made->node->Get<ButtonCustomNew>();
    // Names count from 1 while the lists count from 0: the button "1" stands for entry 0. Whoever
    // handles the press has to subtract one.
    button->Name = std::to_string(i);
    listButtonShopVirt.push_back(cell);
    listButtonCustomNews.push_back(button);
  }
  // SetEventButtons has already run by now and did not see these buttons, so they are connected to
  // the same handler here.
  for (const Handle<ButtonCustomNew>& button : listButtonCustomNews) {
    button->eventPressed.Add(this, &WindowGUI::EventPressedButton);
  }
  model.SetListerIndicationValue(t.INDICATION_BALLS, this, &GUIWindow_Shop::UpdateBallsState);
}

void GUIWindow_Shop::UpdateBallsState(ValuesIndication* balls) { UpdateItems(*balls); }

// The text list holds each ball's state: "coin" or "crystal" means it is still for sale in that
// currency, and anything else means it is owned. For entry 2 with the state "crystal" and the
// value 30, the cell shows Ball_3, the price plate, the crystal and "30".
void GUIWindow_Shop::UpdateItems(const ValuesIndication& balls) {
  const int current = Core::M().Value(Core::D().typesIndication.INDICATION_BALL_CURRENT).Int();
  // Stops at the shorter of the two lists, as the states may differ in number from the cells made.
  for (int k = 0; k < std::ssize(balls.listSrtring) && k < std::ssize(listButtonShopVirt); ++k) {
    const GUIShopItemVirt& cell = *listButtonShopVirt[k];
    // If the picture is not found, the cell keeps the one it has, at first the template's plain
    // ball icon.
    if (const SpritePtr ball = FindSprite(fmt::format("flipper/balls_textures/Ball_{}", k + 1))) {
      cell.imageBallAvatar->sprite = ball;
    }
    const std::string& state = balls.listSrtring[k];
    const bool isLocked = state == "coin" || state == "crystal";
    // The current ball is marked only if it is owned, so a locked one shows its price and no mark.
    cell.imageSelect->SetEnabled(!isLocked && k == current);
    cell.imageBackPrice->SetEnabled(isLocked);
    cell.textValue->SetText(isLocked ? std::to_string(balls.Int(k)) : "");
    cell.go_coin->SetActive(state == "coin");
    cell.go_crystal->SetActive(state == "crystal");
    cell.go_done->SetActive(!isLocked && k == current);
  }
}

void GUIWindow_Shop::OnDestroy() {
  // The listener set in GenerateItems must go before the window does, or the model would call into
  // a destroyed one. With no core left there is nothing to remove.
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model) {
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_BALLS, this);
  }
}

// ---- Achievements, stars, daily box, roulette

void GUIAchiveItemCreator::Create() {
  for (const Handle<UISprite>& image : listImages) (void)image->node->LocalScale();
}

void GUIBoxStarItem::SetIsStarOn(bool isOn) {
  // Stops a fade still running from the last switch, which would otherwise pull the star back.
  Sequence::KillAll(starOn->node);
  const Handle<Node> star = starOn->node;
  Animate(FadeTo(star, isOn ? 1.f : 0.f, 0.2f));
  Animate(ScaleTo(star, 1, 0.2f, isOn ? Ease::InBack : Ease::OutBack));
  // The new state counts at once, without waiting for the 0.2 seconds of animation.
  isStarOn_ = isOn;
}

void GUIDailyItem::Init(const std::string& titleText, const std::string& valueText) {
  title->SetText(titleText);
  value->SetText(valueText);
}

void GUIDailyBox::Init() {
  ItemGUI::Init();
  CreateItems();
}

// Needs the slots and the item maker that the window's template sets. Slot 0 reads "Day 1", and
// all items show the same "100". A second call would lay a second set over the first.
void GUIDailyBox::CreateItems() {
  for (int i = 0; i < std::ssize(listNodeDailyItem); ++i) {
    const Handle<GUIDailyItem> item = protoformGUIDailyItem(listNodeDailyItem[i]);
    item->node->SetLocalPosition({});
    item->Init("Day " + std::to_string(i + 1), "100");
    items.push_back(item);
  }
}

void GUIRoulette::RotateRoulette() { SoundManager::Play("rulet"); }

// ---- Templates

void AddWindowTemplates() {
  // The shop's cell stands for the whole set: it is registered first, and if it is there, so are
  // the rest. A new template belongs below this line, not before it.
  if (GUILoader::HasTemplate("GUI/GUI_ShopItemVirt")) return;
  // The templates outlive the game's definitions, which are made again at each visit: they look them up each time.
  const TypesWindows& w = Core::D().typesWindows;

  GUILoader::AddTemplate("GUI/GUI_ShopItemVirt", [](Handle<Node> parent) -> Handle<Component> {
    const TypesButtons& b = Core::D().typesButtons;
    const look::CellView view = look::Cell(parent, "shop cell");
    view.Fit({150, 170});
    const auto cell = view->Add<GUIShopItemVirt>();
    cell->imageSelect = look::Plate(view, {150, 170}, look::kSunlight.WithAlpha(0.45f)).sprite;
    cell->imageBallAvatar = look::Picture(view, look::Icon("flipper/ball_icon"), 96).At(0, 18).sprite;
    cell->imageBackPrice = look::Plate(view, {130, 44}, look::kInk.WithAlpha(0.6f)).At(0, -58).sprite;
    // Coin and crystal share one place beside the price. UpdateItems switches on the one that
    // matches the state, or neither for an owned ball.
    cell->go_coin = look::Picture(view, look::Icon("coin"), 34).At(-40, -58);
    cell->go_crystal = look::Picture(view, look::Icon("crystal"), 34).At(-40, -58);
    cell->go_done = look::Picture(view, look::Icon("check"), 44).At(48, 56);
    cell->textValue = look::Label(view, "", look::Style::Light).Size(80, 40).At(14, -58).label;
    // The name stays empty here, because the template does not know which ball the cell will show.
    // GenerateItems fills it in.
    const auto custom = view->Add<ButtonCustomNew>([&b](ButtonCustomNew& c) { c.typeButton = &b.BUTTON_SHOP_BALL; });
    view.OnClick(custom, &ButtonCustomNew::OnClick);
    return cell;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_SHOP.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const TypesButtons& b = Core::D().typesButtons;
    const auto [window, dialog] = NewWindow<GUIWindow_Shop>(parent, w.WINDOW_SHOP, "shop", {640, 860});
    const look::ListView grid = look::List(dialog, "cells", {600, 520}, 3, {180, 200}).At(0, 40);
    // Must be set before the window's Init, which puts the cells under this node.
    window->rectTransformPageShopVirt = grid.items;
    // The two exchanges between the game's coins and crystals.
    const look::GroupView exchanges = look::Row(dialog, 24).At(0, -320);
    // Adds the button to the window's list as well as to the row. Without that, SetEventButtons
    // would pass it by and its presses would go nowhere.
    const auto exchange = [&](const TypeButton& type, const char* name, const char* icon, const char* key) {
      const look::ButtonView button =
          look::Button(exchanges, name, look::Amber, look::Icon(icon), Tr(key)).Size(250, 84);
      Localized(button.label, key);
      window->buttons.push_back(Routed(button, type));
    };
    exchange(b.BUTTON_COIN_TO_CRYSTAL, "shop/to_crystal", "crystal", "to_crystal");
    exchange(b.BUTTON_CRYSTAL_TO_COIN, "shop/to_coin", "coin", "to_coin");
    return window;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_ACHIEV.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const auto [window, dialog] = NewWindow<WindowGUI_Achiev>(parent, w.WINDOW_ACHIEV, "achievements", {620, 640});
    const auto creator = dialog->AddChild("achievements")->Add<GUIAchiveItemCreator>();
    const char* icons[] = {"star", "coin", "crystal", "trophy"};
    for (int i = 0; i < 4; ++i) {
      // Four rows, 110 apart, at the heights 150, 40, -70 and -180.
      const look::GroupView row = look::Group(dialog, fmt::format("row {}", i)).At(0, 150 - i * 110.f);
      look::Plate(row, {520, 96}, look::kWell).Corners(28);
      creator->listImages.push_back(look::Picture(row, look::Icon(icons[i]), 64).At(-200, 0).sprite);
      Localized(look::Label(row, "").Size(360, 60).At(40, 0).label, fmt::format("achievement_{}", i));
    }
    window->GUIAchiveItem_ = creator;
    const look::LabelView privacy = look::Label(dialog, "", look::Style::Caption).At(0, -270);
    Localized(privacy.label, "privacy");
    window->privacyPolicy = privacy;
    return window;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_WATCH_REWARDS.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const auto [window, dialog] = NewWindow<WindowGUI>(parent, w.WINDOW_WATCH_REWARDS, "daily", {660, 860});
    const Handle<Node> days = dialog->AddChild("daily");
    const auto box = days->Add<GUIDailyBox>();
    for (int i = 0; i < 7; ++i) {
      // Seven slots in two centred rows: the first four at x -217.5, -72.5, 72.5 and 217.5, the
      // last three at -145, 0 and 145 below them.
      box->listNodeDailyItem.push_back(look::Group(days, fmt::format("slot {}", i))
                                           .At(i < 4 ? (i - 1.5f) * 145 : (i - 5) * 145.f, i < 4 ? 230 : 80));
    }
    // Called once for each slot by CreateItems, which then fills in the two texts left empty here.
    box->protoformGUIDailyItem = [](Handle<Node> slot) {
      const look::GroupView view = look::Group(slot, "day");
      look::Plate(view, {130, 130}, look::kWell).Corners(26);
      look::Picture(view, look::Icon("coin"), 52).At(0, 6);
      const auto item = view->Add<GUIDailyItem>();
      item->title = look::Label(view, "", look::Style::Caption).Size(120, 30).At(0, 46).label;
      item->value = look::Label(view, "").Size(120, 34).At(0, -44).label;
      item->thisRectTrasform = view->Get<Widget>();
      return item;
    };
    // The wheel, turned by its button.
    const look::GroupView wheel = look::Group(dialog, "roulette").At(0, -170);
    const auto roulette = wheel->Add<GUIRoulette>();
    roulette->rouletteRotateItem = look::Picture(wheel, look::Icon("gift"), 200);
    const look::ButtonView spin =
        look::Button(dialog, "roulette/spin", look::Green, Tr("spin")).Size(220, 80).At(0, -330);
    Localized(spin.label, "spin");
    // Goes straight to the wheel and not into the window's list, so the loader hears nothing of
    // this press.
    spin.OnClick(roulette, &GUIRoulette::RotateRoulette);
    return window;
  });

  // The win window: the board's new stars, the score and the 2 crystals; on to the next board with "Next", or at
  // once with the round button beside it.
  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_YOU_WIN.text, [](Handle<Node> parent) -> Handle<Component> {
    const DataGameDefines& data = Core::D();
    const Handle<Node> root = WindowRoot(parent, data.typesWindows.WINDOW_YOU_WIN);
    const look::ResultView win = look::WinWindow(root);
    win.label->SetText(Phrase("flipper/won"));
    // NewWindow is not used here, as the look brings its own card, so the token has to be set by
    // hand. GetWindow could not find the window again without it.
    const auto dialog =
        root->Add<GUI_Window_Dialog>([&](GUI_Window_Dialog& d) { d.typeWindow = &data.typesWindows.WINDOW_YOU_WIN; });
    dialog->buttons.push_back(Routed(win.button, data.typesButtons.BUTTON_NEXT));
    // The board's stars in place of the trophy.
    const Handle<Node> hero = win.dialog->Find("hero");
    // Takes over the trophy's position, and below its place among the siblings too, so the block
    // is drawn in the same order against the rest of the card.
    const look::GroupView stars =
        look::Group(win.dialog, "win/stars").At(hero->LocalPosition().x, hero->LocalPosition().y);
    stars->SetSiblingIndex(hero->SiblingIndex());
    // Hidden for a start. HeroInPlaceOfStars brings it back once the stars' block is switched off.
    hero->SetActive(false);
    dialog->blockSTARS = stars;
    root->Add<HeroInPlaceOfStars>([&](HeroInPlaceOfStars& h) {
      h.hero = hero;
      h.stars = stars;
    });
    look::Sunburst(stars, 420);
    for (int i = 0; i < 3; ++i) {
      // The middle star is larger and higher, 150 at y 24 against 118 at y -12, and the outer ones
      // lean outwards by 12 degrees.
      const float size = i == 1 ? 150 : 118;
      const look::GroupView place =
          look::Group(stars, fmt::format("star {}", i)).At((i - 1) * 135.f, i == 1 ? 24 : -12);
      place->SetLocalEulerAngles({0, 0, (1 - i) * 12.f});
      // The empty star stays visible underneath. The full one above it is what ShowStarsWin fades
      // and scales, so a star not won remains as an outline.
      look::Picture(place, look::Icon("star_empty"), size);
      dialog->starsWin.push_back(look::Picture(place, look::Icon("star"), size).Named(fmt::format("win/star/{}", i)));
    }
    // The fields named after coins carry the score in this window. Its text is filled in later,
    // through valueCoin.
    const look::AmountView score = win.Reward("win/score", look::Icon("star"));
    dialog->blockCOIN = score;
    dialog->valueCoin = score.label;
    // The amount is fixed text, so it has to be changed together with the crystals really given.
    const look::AmountView crystals = win.Reward("win/crystals", look::Icon("crystal"), "+2");
    dialog->valueCrystal = crystals.label;
    dialog->blockCRYSTAL = crystals;
    // The round button and a shortened "Next" stay inside the card and apart.
    const float buttonsY = win.dialog.Bottom() + 104;
    // At x 50 a width of 300 reaches from -100 to 200. The round button at -200 ends at -158,
    // which leaves a gap of 58 between them.
    win.button.Size(300, 116).At(50, buttonsY);
    dialog->buttons.push_back(Routed(
        look::Button(win.dialog, "win/home", look::White, look::Icon("skip")).Round().Size(84).At(-200, buttonsY),
        data.typesButtons.BUTTON_HOME));
    win->SetActive(true);
    return dialog;
  });

  // The lose window: the same board again.
  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_YOU_LOSE.text, [](Handle<Node> parent) -> Handle<Component> {
    const DataGameDefines& data = Core::D();
    const Handle<Node> root = WindowRoot(parent, data.typesWindows.WINDOW_YOU_LOSE);
    const look::ResultView lose = look::LoseWindow(root);
    lose.label->SetText(Phrase("flipper/lost"));
    const auto dialog =
        root->Add<GUI_Window_Dialog>([&](GUI_Window_Dialog& d) { d.typeWindow = &data.typesWindows.WINDOW_YOU_LOSE; });
    // This is the same token as on the win window's round button, so the token alone does not tell
    // which window was answered.
    dialog->buttons.push_back(Routed(lose.button, data.typesButtons.BUTTON_HOME));
    lose->SetActive(true);
    return dialog;
  });

  // The questions of the shop, each answered by its own buttons.
  using W = TypesWindows;
  using B = TypesButtons;
  // BUTTON_YES accepts three of these questions and BUTTON_NO refuses four, so whoever handles the
  // answer must also know which window is open.
  AddQuestion(&W::WINDOW_UNLOCK_BALL, "unlock_ball", "flipper/ball_icon", &B::BUTTON_UNLOCK, "buy", &B::BUTTON_NO);
  AddQuestion(&W::WINDOW_SELECT_BALL, "select_ball", "flipper/ball_icon", &B::BUTTON_YES, "yes", &B::BUTTON_NO);
  // The null refusal makes this a notice with a single button.
  AddQuestion(&W::WINDOW_NO_COIN, "no_coin", "coin", &B::BUTTON_OK, "ok", nullptr);
  AddQuestion(&W::WINDOW_NO_CRYSTAL, "no_crystal", "crystal", &B::BUTTON_OK, "ok", nullptr);
  AddQuestion(&W::WINDOW_COIN_TO_CRYSTAL, "coin_to_crystal", "crystal", &B::BUTTON_YES, "yes", &B::BUTTON_NO);
  AddQuestion(&W::WINDOW_CRYSTAL_TO_COIN, "crystal_to_coin", "coin", &B::BUTTON_YES, "yes", &B::BUTTON_NO);

  // The rating: five stars, each a press that rates, and a "later".
  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_RATE.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const TypesButtons& b = Core::D().typesButtons;
    // Made without a close button, so the window is left through a star or through "later".
    const auto [window, dialog] = NewWindow<GUI_Window_Dialog>(parent, w.WINDOW_RATE, "rate", {620, 520}, false);
    Localized(dialog.Message("").At(0, 110).label, "rate_text");
    const look::GroupView row = look::Row(dialog, 8).At(0, -10);
    for (int i = 0; i < 5; ++i) {
      const look::ButtonView star =
          look::Button(row, fmt::format("rate/star/{}", i), look::White, look::Icon("star_empty")).Round().Size(100);
      const look::PictureView on = look::Picture(star, look::Icon("star"), 70);
      // The full star lies invisible over the empty one until ShowStars fades it in.
      SetAlpha(on, 0);
      window->stars.push_back(on);
      // The names count from 0: the third star is called "2" and stands for a rating of three.
      window->buttons.push_back(Routed(star, b.BUTTON_RATE_STAR, std::to_string(i)));
    }
    const look::ButtonView later = dialog.Yes(look::Icon("clock"), Tr("later"), look::Violet);
    Localized(later.label, "later");
    // It carries the same BUTTON_OK as the notices of missing coins and crystals, and no name.
    window->buttons.push_back(Routed(later, b.BUTTON_OK));
    return window;
  });
}

}  // namespace flipper
