#include "minigames/flipper/gui.hpp"

#include <map>

#include "engine/render/sprite.hpp"
#include "look/look.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {
namespace {

std::map<std::string, GuiTemplate>& Templates() {
  static std::map<std::string, GuiTemplate> templates;
  return templates;
}

// A button of the game's own: its presses go to whoever listens to it.
Handle<ButtonCustomNew> Routed(const look::ButtonView& view, const TypeButton& type, std::string name = {}) {
  const auto custom = view->Add<ButtonCustomNew>([&](ButtonCustomNew& b) {
    b.typeButton = &type;
    b.Name = std::move(name);
  });
  view.OnClick(custom, &ButtonCustomNew::OnClick);
  return custom;
}

// The root of a window: the whole screen, faded as one, with a card on it.
template <class W>
std::pair<Handle<W>, look::DialogView> NewWindow(Handle<Node> parent, const TypeWindow& type, const Text& title,
                                                 Vec2 size) {
  const Handle<Node> root = parent->AddChild("GUI_Window_" + type.text);
  root->Add<Widget>()->size = look::kScreenSize;
  const look::DialogView dialog = look::Dialog(root, "card", title).Silent();
  dialog.Fit(size);
  dialog->SetActive(true);
  const auto window = root->Add<W>([&](W& w) { w.typeWindow = &type; });
  window->buttons.push_back(Routed(dialog.CloseButton(), Core::D().typesButtons.BUTTON_BACK, "close"));
  return {window, dialog};
}

}  // namespace

// ---- Widgets and windows

void ItemGUI::Init() {
  cg = node->Get<Widget>();
  if (!cg) cg = node->Add<Widget>();
}

void ItemGUI::SetIsVisible(bool isVisible) {
  isVisible_ = isVisible;
  if (!cg) return;
  cg->alpha = isVisible ? 1.f : 0.f;
  cg->ignoresPointer = !isVisible;
}

void WindowGUI::SetEventButtons() {
  for (const Handle<ButtonCustomNew>& button : buttons) {
    if (button) button->eventPressed.Add(this, &WindowGUI::EventPressedButton);
  }
}

void WindowGUI::SetRect() {
  if (!rc) rc = node->Get<Widget>();
  if (rc) rc->size = look::kScreenSize;
  node->SetLocalPosition({});
}

void WindowGUI::SetIsVisible(bool isVisible) {
  ItemGUI::SetIsVisible(isVisible);
  if (typeWindow && !typeWindow->isPopup) SoundManager::Play(isVisible ? "open" : "close");
}

void GUILoader::AddTemplate(std::string path, GuiTemplate make) { Templates()[std::move(path)] = std::move(make); }

bool GUILoader::HasTemplate(const std::string& path) { return Templates().contains(path); }

Handle<Component> GUILoader::Instantiate(const std::string& path, Handle<Node> parent) {
  const auto found = Templates().find(path);
  if (found == Templates().end()) return {};
  return found->second(parent);
}

Handle<WindowGUI> GUILoader::GetWindow(const TypeWindow& type) {
  for (auto it = listGUIWindow.rbegin(); it != listGUIWindow.rend(); ++it) {
    if (*it && (*it)->typeWindow == &type) return *it;
  }
  if (!windowsParent) throw std::runtime_error("No screen to make the window " + type.text + " on");
  const Handle<Component> made = Instantiate(STR_GUI + "GUI_Window_" + type.text, windowsParent);
  const Handle<WindowGUI> window = made ? made->node->Get<WindowGUI>() : Handle<WindowGUI>();
  if (!window) throw std::runtime_error("There is no window " + STR_GUI + "GUI_Window_" + type.text);
  window->SetEventButtons();
  window->Init();
  window->eventPressedButton.Add(this, &GUILoader::EventPressedButton);
  listGUIWindow.push_back(window);
  return window;
}

void GUILoader::HideWindow(const TypeWindow& type) {
  for (auto it = listGUIWindow.rbegin(); it != listGUIWindow.rend(); ++it) {
    if (!*it || (*it)->typeWindow != &type) continue;
    (*it)->eventPressedButton.RemoveAll(this);
    (*it)->node->Destroy();
    return;
  }
}

// ---- The ball shop

void GUIWindow_Shop::Init() {
  ItemGUI::Init();
  GenerateItems();
}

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
    button->Name = std::to_string(i);
    listButtonShopVirt.push_back(cell);
    listButtonCustomNews.push_back(button);
  }
  for (const Handle<ButtonCustomNew>& button : listButtonCustomNews) {
    button->eventPressed.Add(this, &WindowGUI::EventPressedButton);
  }
  model.SetListerIndicationValue(t.INDICATION_BALLS, this, &GUIWindow_Shop::UpdateBallsState);
}

void GUIWindow_Shop::UpdateBallsState(ValuesIndication* balls) { UpdateItems(*balls); }

void GUIWindow_Shop::UpdateItems(const ValuesIndication& balls) {
  const int current = Core::M().Value(Core::D().typesIndication.INDICATION_BALL_CURRENT).Int();
  for (int k = 0; k < std::ssize(balls.listSrtring) && k < std::ssize(listButtonShopVirt); ++k) {
    const GUIShopItemVirt& cell = *listButtonShopVirt[k];
    if (const SpritePtr ball = FindSprite(fmt::format("flipper/balls/Ball_{}", k + 1))) {
      cell.imageBallAvatar->sprite = ball;
    }
    const std::string& state = balls.listSrtring[k];
    const bool isLocked = state == "coin" || state == "crystal";
    cell.imageSelect->SetEnabled(!isLocked && k == current);
    cell.imageBackPrice->SetEnabled(isLocked);
    cell.textValue->SetText(isLocked ? std::to_string(balls.Int(k)) : "");
    cell.go_coin->SetActive(state == "coin");
    cell.go_crystal->SetActive(state == "crystal");
    cell.go_done->SetActive(!isLocked && k == current);
  }
}

void GUIWindow_Shop::OnDestroy() {
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model) {
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_BALLS, this);
  }
}

// ---- Achievements, stars, daily box, roulette

void GUIAchiveItemCreator::Create() {
  for (const Handle<UISprite>& image : listImages) (void)image->node->LocalScale();
}

void GUIBoxStarItem::SetIsStarOn(bool isOn) {
  Sequence::KillAll(starOn->node);
  const Handle<Node> star = starOn->node;
  Animate(FadeTo(star, isOn ? 1.f : 0.f, 0.2f));
  Animate(ScaleTo(star, 1, 0.2f, isOn ? Ease::InBack : Ease::OutBack));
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
    cell->go_coin = look::Picture(view, look::Icon("coin"), 34).At(-40, -58);
    cell->go_crystal = look::Picture(view, look::Icon("crystal"), 34).At(-40, -58);
    cell->go_done = look::Picture(view, look::Icon("check"), 44).At(48, 56);
    cell->textValue = look::Label(view, "", look::Style::Light).Size(80, 40).At(14, -58).label;
    const auto custom = view->Add<ButtonCustomNew>([&b](ButtonCustomNew& c) { c.typeButton = &b.BUTTON_SHOP_BALL; });
    view.OnClick(custom, &ButtonCustomNew::OnClick);
    return cell;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_SHOP.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const auto [window, dialog] =
        NewWindow<GUIWindow_Shop>(parent, w.WINDOW_SHOP, Phrase("flipper/lab/shop"), {640, 720});
    const look::ListView grid = look::List(dialog, "cells", {600, 520}, 3, {180, 200}).At(0, -20);
    window->rectTransformPageShopVirt = grid.items;
    return window;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_ACHIEV.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const auto [window, dialog] =
        NewWindow<WindowGUI_Achiev>(parent, w.WINDOW_ACHIEV, Phrase("flipper/lab/achievements"), {620, 640});
    const auto creator = dialog->AddChild("achievements")->Add<GUIAchiveItemCreator>();
    const char* icons[] = {"star", "coin", "crystal", "trophy"};
    for (int i = 0; i < 4; ++i) {
      const look::GroupView row = look::Group(dialog, fmt::format("row {}", i)).At(0, 150 - i * 110.f);
      look::Plate(row, {520, 96}, look::kWell).Corners(28);
      creator->listImages.push_back(look::Picture(row, look::Icon(icons[i]), 64).At(-200, 0).sprite);
      look::Label(row, Phrase(fmt::format("flipper/lab/achievement/{}", i))).Size(360, 60).At(40, 0);
    }
    window->GUIAchiveItem_ = creator;
    window->privacyPolicy = look::Label(dialog, Phrase("flipper/lab/privacy"), look::Style::Caption).At(0, -270);
    return window;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_WATCH_REWARDS.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const auto [window, dialog] =
        NewWindow<WindowGUI>(parent, w.WINDOW_WATCH_REWARDS, Phrase("flipper/lab/daily"), {660, 860});
    const Handle<Node> days = dialog->AddChild("daily");
    const auto box = days->Add<GUIDailyBox>();
    for (int i = 0; i < 7; ++i) {
      box->listNodeDailyItem.push_back(look::Group(days, fmt::format("slot {}", i))
                                           .At(i < 4 ? (i - 1.5f) * 145 : (i - 5) * 145.f, i < 4 ? 230 : 80));
    }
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
    look::ButtonView spin =
        look::Button(dialog, "roulette/spin", look::Green, Phrase("flipper/lab/spin")).Size(220, 80).At(0, -330);
    spin.OnClick(roulette, &GUIRoulette::RotateRoulette);
    return window;
  });

  // The win window of a board, with its box of stars.
  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_YOU_WIN.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const TypesButtons& b = Core::D().typesButtons;
    const auto [window, dialog] = NewWindow<WindowGUI>(parent, w.WINDOW_YOU_WIN, Phrase("flipper/won"), {600, 560});
    const auto box = dialog->AddChild("stars")->Add<GUIBoxStar>();
    for (int i = 0; i < 3; ++i) {
      const look::GroupView place = look::Group(dialog, fmt::format("star {}", i)).At((i - 1) * 140.f, 80);
      look::Picture(place, look::Icon("star_empty"), 120);
      const look::PictureView on = look::Picture(place, look::Icon("star"), 120).Named(fmt::format("lab/star/{}", i));
      const auto item = place->Add<GUIBoxStarItem>();
      item->starOn = on.sprite;
      item->Init();
      box->listGUIBoxStartItems.push_back(item);
    }
    window->buttons.push_back(Routed(dialog.Yes(look::Icon("play"), Phrase("common/next")), b.BUTTON_NEXT));
    return window;
  });

  GUILoader::AddTemplate("GUI/GUI_Window_" + w.WINDOW_YOU_LOSE.text, [](Handle<Node> parent) -> Handle<Component> {
    const TypesWindows& w = Core::D().typesWindows;
    const TypesButtons& b = Core::D().typesButtons;
    const auto [window, dialog] = NewWindow<WindowGUI>(parent, w.WINDOW_YOU_LOSE, Phrase("flipper/lost"), {600, 480});
    dialog.Hero(look::Icon("flipper/ball_icon"));
    window->buttons.push_back(Routed(dialog.Yes(look::Icon("retry"), Phrase("common/retry")), b.BUTTON_REPLAY));
    return window;
  });
}

}  // namespace flipper
