/*
 * Builds the menu of the game, its skin shop and settings, the tutorial pages and the chest room
 * as node trees, and wires their buttons to the components that act on them. AddMenu goes first:
 * it stores its panel in game.selectContainer, where AddTutorial later looks for the play button
 * by name. The road generator, the ball, the tap-to-go window and the reward label must already be
 * set on the game, because they are read while building. What is shown afterwards is decided by
 * conditions given to ShowWhile and by handles that the menu, the shop and the chest manager keep.
 */
#include <functional>
#include <vector>

#include "economy/badges/badge_marks.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "economy/locks/lock_indices.hpp"
#include "economy/locks/lock_info.hpp"
#include "economy/locks/lock_plate.hpp"
#include "economy/show_while.hpp"
#include "economy/wheel/roulette.hpp"
#include "economy/wheel/roulette_manager.hpp"
#include "engine/assets/data.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/panel.hpp"
#include "look/look.hpp"
#include "look/squash.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/jelly_body.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_color_settings.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/loot_boxes.hpp"
#include "minigames/runners/jelly_slice/scene_parts.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace jelly_slice {
namespace {

// Three rows of three: the grid in AddChestRoom has 3 columns of 196, which take 588 of its 600
// width.
constexpr int kChests = 9;
// The most coins that a run of another game can bring, shown beside the best.
constexpr int kRecordCoins = 100;
// The play button stands under the jelly, which sits low on the road, not over it.
constexpr float kPlayY = -344;
constexpr Vec2 kPlaySize{330, 112};

// Opens the prize wheel of the hub. Not `active`, it first runs its `onFinished` steps, unless a prize of the wheel is
// still to be paid, and opens the wheel only if they have made it active.
class JS_OpenBonusPanel : public Component {
 public:
  // Left true, a click goes straight to the wheel and the steps are never run.
  bool active = true;
  std::vector<std::function<void(JS_OpenBonusPanel&)>> onFinished;

  void OnClick() {
    const auto wheel = economy::RouletteManager::Instance;
    if (!active) {
      if (wheel && economy::Roulette::Instance && economy::Roulette::Instance->isToGive) return;
      // Each step receives this panel, so it can set `active`. Nothing here clears the flag again,
      // so once it is set later clicks skip the steps.
      for (const auto& step : onFinished) step(*this);
      if (!active) return;
    }
    if (wheel) wheel->Init();
  }
};

// A swatch of the settings: the colour that the jelly rides in, or the road's style. The chosen one is marked.
class JS_SettingChoice : public Component {
 public:
  enum class Kind { RideColor, RoadStyle };
  Kind kind = Kind::RideColor;
  int index = 0;
  Handle<Node> selected;

  void OnClick() {
    if (kind == Kind::RideColor) {
      if (const auto game = JS_Controller::Instance) game->ChangeColorBall(index);
    } else if (const auto settings = JS_ColorSettings::Instance) {
      settings->ChangeRoad(index);
    }
    // The search stays under the parent node, and each kind of choice has a row of its own, so
    // picking a road style leaves the mark on the ride colour alone.
    for (const auto& sibling : node->Parent()->GetAllInChildren<JS_SettingChoice>(Inactive::Include)) {
      if (sibling->selected) sibling->selected->SetActive(sibling == Handle<JS_SettingChoice>(this));
    }
  }
};

// The settings' rows: a name on the left, and what it sets on the right, each row ending at one line.
constexpr float kSettingsWidth = 640;
// Measured from the middle of the row: half the width is 320, so names begin 50 from the left edge
// and controls end 40 from the right one.
constexpr float kNameX = -270, kRowEnd = 280;
constexpr float kSwatch = 88, kSwatchGap = 12;

void AddChoices(Handle<Node> settings, std::string name, std::string_view title, float y, JS_SettingChoice::Kind kind,
                const std::vector<Color>& colors, int chosen) {
  const look::GroupView row = look::Group(settings, name).At(0, y);
  look::Label(row, Phrase(std::string(title))).Left().Size(200, 60).At(kNameX, 0);
  // The last swatch has no gap after it. Three colours give 3 * 100 - 12 = 288, so the row is
  // centred at 280 - 144 = 136 and its right edge falls on kRowEnd.
  const float width = static_cast<float>(colors.size()) * (kSwatch + kSwatchGap) - kSwatchGap;
  const look::GroupView swatches = look::Row(row, kSwatchGap).At(kRowEnd - width / 2, 0);
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    const look::CellView cell = look::Cell(swatches, fmt::format("{}/{}", name, i)).Holds(look::Icon());
    cell.Size(kSwatch);
    // The colours come from materials and may carry any alpha; a swatch is made opaque.
    cell.card->color = colors[static_cast<size_t>(i)].WithAlpha(1);
    const auto choice = cell->Add<JS_SettingChoice>();
    choice->kind = kind;
    choice->index = i;
    choice->selected = cell.selected;
    // Marks the starting choice; after that JS_SettingChoice::OnClick moves the mark.
    cell.selected->SetActive(i == chosen);
    cell.OnClick(choice, &JS_SettingChoice::OnClick);
  }
}

// Builds a grid of skins, one cell for each row of the table. The row number is the skin's
// identity throughout: it picks the picture in menu.skinsSprites, the lock in kJellySlice, the
// selector's itemIndex and the texture to set, so all of these must keep the same order.
void AddShop(Handle<Node> screen, JS_Controller& game, JS_Game& menu, look::ButtonView opener) {
  const look::DialogView shop = look::Dialog(screen, "skins", Phrase("jelly_slice/skins")).Hidden();
  shop.Fit({660, 900});
  const auto panel = shop->Add<ShopManager>([&](ShopManager& self) {
    self.shopContainer = shop;
    self.twp = AddTween<TweenPosition>(shop, {0, -640, 0}, {}, 0.3f, Ease::OutCubic);
  });
  // CloseShop hangs on the end of the slide, while the close button calls TweenDown; the two are
  // not interchangeable.
  panel->twp->onFinished.Add(panel, &ShopManager::CloseShop);
  opener.OnClick(panel, &ShopManager::OpenShop);
  shop.OnClose(panel, &ShopManager::TweenDown);
  const look::ListView list = look::List(shop, "skin list", {620, 700}, 3, {200, 210}).At(0, -40);
  const Data table = Data::Load("jelly_slice/skins");
  // One check mark serves the whole shop: it is made once, hidden, and handed to the selector
  // instead of being made in every cell.
  const Handle<Node> check = look::Picture(shop, look::Icon("done"), 64).Hidden();
  menu.slimeSelector = shop->Add<BallSelector>();
  menu.slimeSelector->check = check;
  for (int i = 0; i < table.Size(); ++i) {
    // Every row of the table needs a picture, since at() refuses an index past the end.
    const look::CellView cell = look::Cell(list.items, fmt::format("cell/{}", i)).Filled(menu.skinsSprites.at(i));
    cell.Size(184);
    // Every skin but the first is bought or won, and wears a "new" badge from then until it is first chosen.
    Handle<economy::CustomCurrencyLI> lock;
    Handle<economy::LIA_IndicatorItem> badge;
    if (i > 0) {
      lock = economy::AddLock(cell, economy::ReadLock(table[i], economy::locks::kJellySlice[i]), "JellySlice");
      badge = economy::AddItemBadge(cell);
    }
    // For skin 0 both handles are still empty, so its selector has neither a lock nor a badge.
    const auto selector = cell->Add<JS_ShopSelector>([&](JS_ShopSelector& self) {
      self.itemIndex = i;
      self.indicator = badge;
      self.lockItem = lock;
    });
    cell.OnClick(selector, &JS_ShopSelector::OnClick);
    // A second listener on the same click, which passes the skin to the menu. The index is
    // captured by value because the loop variable is gone by the time of the click.
    cell.OnClick(Handle<JS_Game>(&menu), [i](JS_Game& self) { self.SetTexture(i); });
  }
  (void)game;
}

// Reads menu.shadowContoller, the ball's colour and the road's materials while building, so it
// must follow the creation of the shadow controller in AddMenu.
void AddSettings(Handle<Node> screen, JS_Controller& game, JS_Game& menu, look::ButtonView opener) {
  const look::DialogView settings =
      look::Dialog(screen, "settings", Phrase("jelly_slice/settings")).Closable().Hidden();
  settings.Fit({kSettingsWidth, 600});
  menu.settings = settings;
  // The helper is looked for in the whole tree from the root, inactive nodes included, so it must
  // exist by now but need not be showing.
  opener.OnClick(menu.node->Root()->GetInChildren<JS_GUIHelper>(Inactive::Include), &JS_GUIHelper::OpenSettings);
  // The sun casts the jelly's shadow on the road, or does not: the button shows which.
  const look::GroupView row = look::Group(settings, "shadows").At(0, 90);
  look::Label(row, Phrase("jelly_slice/shadows")).Left().Size(300, 60).At(kNameX, 0);
  const auto shadows = menu.shadowContoller;
  constexpr float kShadowsSize = 124;
  // Centred half its own size short of the row's end, at 280 - 62 = 218, so that its right edge
  // lines up with the swatches below.
  const look::ButtonView button = look::Button(row, "settings/shadows", look::White, look::Icon(shadows->spriteOn))
                                      .Round()
                                      .At(kRowEnd - kShadowsSize / 2, 0);
  button.Size(kShadowsSize);
  button.icon->node->SetLocalScale(1.45f);
  button.OnClick(shadows, &ShadowController::OnClick);
  button->Get<look::Squash>()->sound.clear();  // it has a click of its own
  shadows->spr = button.icon;
  shadows->btn = button->Get<Button>();
  shadows->btnSounds = button->Add<ButtonSound>();
  // Comes after the picture, the button and the sound have been handed over, so that the
  // controller has them all when it applies its state.
  shadows->Apply();

  // Red, green and yellow to ride in, and the road's styles.
  std::vector<Color> rides;
  // The index doubles as the colour number given to ChangeColorBall, so the swatches must keep the
  // order of the road generator's materials.
  for (int i = 0; i < 3; ++i) {
    const Color glow = game.roadGenerator->GetMaterialColor(i)->GetColor(runners::SR_MaterialEmission::kProperty);
    // Divides by the strongest channel, so a glow brighter than a screen colour keeps its hue: (2,
    // 1, 0.5) becomes (1, 0.5, 0.25). The floor of 1e-4 prevents a division by zero for black.
    rides.push_back(glow * (1 / std::max({glow.r, glow.g, glow.b, 1e-4f})));
  }
  AddChoices(settings, "settings/glow", "jelly_slice/glow", -30, JS_SettingChoice::Kind::RideColor, rides,
             game.ball->color);
  std::vector<Color> styles;
  const auto colors = game.roadGenerator->node->Get<JS_ColorSettings>();
  for (const auto& material : colors->roadMaterials) styles.push_back(material->GetColor());
  // The stored number may not fit the present list: with 4 styles a stored 5, or a negative
  // number, marks the first style instead.
  const int stored = Store::GetInt(JS_ColorSettings::kRoadKey, 0);
  AddChoices(settings, "settings/road", "jelly_slice/road", -150, JS_SettingChoice::Kind::RoadStyle, styles,
             stored >= 0 && stored < static_cast<int>(styles.size()) ? stored : 0);
}

// Opens another game over this one. Under it, the player's best there, once there is one.
look::ButtonView GameButton(Handle<Node> row, std::string name, std::string_view picture, MiniGameType type,
                            const std::string& scene) {
  const look::ButtonView button = look::Button(row, name, look::White, look::Icon(picture)).Round();
  button.Size(112);
  // Starts at "0" and hangs below the button. The opener receives both the badge and its label, so
  // it can hide the one and write the other.
  const look::BadgeView record =
      look::Badge(button, look::Amber, "0", look::Icon("coin")).Named(name + "/record").Size(128, 44).At(0, -70);
  const auto opener = button->Add<OpenMiniGame>([&](OpenMiniGame& self) {
    self.miniGame = type;
    self.isColor = type == MiniGameType::G1_ColorRoad;
    self.recordContainer = record;
    self.recordText = record.label;
    self.maxCoins = kRecordCoins;
  });
  button.OnClick(opener, &OpenMiniGame::OnClick);
  const std::vector<std::string> known = Scenes::Registered();
  // A game whose scene isn't registered keeps its button, but hidden, so the caller still gets a
  // valid view.
  button->SetActive(std::find(known.begin(), known.end(), scene) != known.end());
  return button;
}

}  // namespace

// Order matters inside: the shadow controller comes before AddSettings, which uses its sprites,
// and the three tool buttons come before the dialogs that they open.
void AddMenu(Handle<Node> screen, JS_Controller& game, JS_Game& menu) {
  const look::GroupView panel = look::Group(screen, "menu");
  // The menu and the game hold the same panel, so hiding it through either one hides it for both.
  menu.selectContainer = panel;
  game.selectContainer = panel;
  menu.shadowContoller = menu.node->Add<ShadowController>([&](ShadowController& shadows) {
    shadows.spriteOn = LoadSprite("jelly_slice/shadow_on");
    shadows.spriteOff = LoadSprite("jelly_slice/shadow_off");
  });

  look::Badge(panel, look::Pink, Phrase("jelly_slice/title")).Size(440, 96).At(0, 330).Pulse();
  const look::BadgeView level = look::Badge(panel, look::Violet, "1").Named("menu/level").Size(260, 72).At(0, 236);
  menu.levelText = level.label;

  const Handle<JS_Controller> controller(&game);
  const look::ButtonView play =
      look::Button(panel, "menu/play", look::Green, look::Icon("play"), Phrase("jelly_slice/play"))
          .At(0, kPlayY)
          .OnClick(controller, &JS_Controller::GameTap);
  play.Size(kPlaySize.x, kPlaySize.y);
  play.Pulse();

  const look::GroupView tools = look::Row(panel, 28).At(0, -466);
  const look::ButtonView shop = look::Button(tools, "menu/shop", look::Amber, look::Icon("shop")).Round();
  const look::ButtonView settings = look::Button(tools, "open/settings", look::Blue, look::Icon("settings")).Round();
  const look::ButtonView wheel = look::Button(tools, "menu/wheel", look::Violet, look::Icon("wheel")).Round();
  // The component is added with its defaults, already active, so this button opens the wheel
  // without any steps.
  wheel.OnClick(wheel->Add<JS_OpenBonusPanel>(), &JS_OpenBonusPanel::OnClick);
  // Without a wheel manager a click would do nothing, so the button is shown only while there is
  // one.
  economy::ShowWhile(wheel, [] { return bool(economy::RouletteManager::Instance); });

  const look::GroupView games = look::Row(panel, 24).At(0, -578);
  GameButton(games, "menu/color-road", "rainbow", MiniGameType::G1_ColorRoad, menu.sceneHelix);
  GameButton(games, "menu/slime-road", "rocket", MiniGameType::G2_SlimeRoad, menu.sceneSlimeRoad);
  GameButton(games, "menu/glass", "flask", MiniGameType::G3_HG, menu.sceneHG);

  AddShop(screen, game, menu, shop);
  AddSettings(screen, game, menu, settings);
  // The tap-to-go hint waits under the menu.
  economy::ShowWhile(game.tapToGoWindow->Child(game.tapToGoWindow->ChildCount() - 1), [panel = Handle<Node>(panel)] {
    // Looked up each time the condition runs, because the tutorial may be built after the menu.
    // With no tutorial, the hint depends on the menu panel alone.
    const auto tutorial = Tutorial::Instance;
    return !panel->IsActiveSelf() && !(tutorial && tutorial->bgFader && tutorial->bgFader->IsActiveSelf());
  });
}

// Needs the panel that AddMenu leaves in game.selectContainer. It makes five hidden pages over a
// dimmed screen, and a second play button that starts them.
void AddTutorial(Handle<Node> screen, JS_Controller& game) {
  const auto tutorial = screen->AddChild("tutorial")->Add<Tutorial>();
  const Handle<JS_Controller> controller(&game);
  tutorial->bgFader =
      look::Shape(tutorial->node, "solid", kScreenSize, look::kInk.WithAlpha(0.35f)).Size(720, 1280).Hidden();
  // The dimmed sheet takes the pointer itself; the pages are added to the same node after it, with
  // buttons of their own.
  tutorial->bgFader->Add<Widget>()->takesPointer = true;

  struct Page {
    const char* text;
    const char* icon;
    Vec2 stroke;
  };
  // The order here is the order of the pages. An empty stroke means no hand, so only the steering
  // page has one, which moves 220 sideways.
  const Page pages[] = {{"jelly_slice/tutorial/steer", "hand", {220, 0}},
                        {"jelly_slice/tutorial/knives", "warning", {}},
                        {"jelly_slice/tutorial/cuts", "heart", {}},
                        {"jelly_slice/tutorial/pickups", "bubbles", {}},
                        {"jelly_slice/tutorial/medkit", "slime", {}}};
  const int last = static_cast<int>(std::size(pages)) - 1;
  for (int i = 0; i <= last; ++i) {
    const look::GroupView page = look::Group(tutorial->node, fmt::format("tutorial/{}", i)).Hidden();
    // Over the road ahead, clear of the jelly below it and of the run's buttons at the right.
    const look::PictureView card = look::Card(page, {490, 300}).At(0, 165);
    look::Picture(card, look::Icon(pages[i].icon), 110).At(0, 70);
    look::Label(card, Phrase(pages[i].text)).Size(440, 120).At(0, -60);
    // The hand strokes across the jelly, and the button waits under it, where the menu's play button stands.
    if (pages[i].stroke != Vec2()) look::Hand(page, pages[i].stroke).At(-110, -200);
    const look::ButtonView go =
        look::Button(page, "tutorial/go", look::Green, look::Icon("play"), Phrase("jelly_slice/go")).At(0, kPlayY);
    go.Size(300, 110);
    // The last page ends through NextScreen(false) and the earlier ones through CloseCurrent.
    // Every button then also taps the game, so a single press both dismisses the page and acts as
    // GameTap.
    if (i == last) {
      go.OnClick(tutorial, [](Tutorial& self) { self.NextScreen(false); });
    } else {
      go.OnClick(tutorial, &Tutorial::CloseCurrent);
    }
    go.OnClick(controller, &JS_Controller::GameTap);
    tutorial->screens.push_back(page);
  }

  // On the first visit the menu's play button begins the tutorial.
  const Handle<Node> panel = game.selectContainer;
  // Has the place and size of the menu's play button, so the first visit looks like any other.
  const look::ButtonView starter =
      look::Button(panel, "menu/tutorial", look::Green, look::Icon("play"), Phrase("jelly_slice/play")).At(0, kPlayY);
  starter.Size(kPlaySize.x, kPlaySize.y);
  // Two listeners: the tutorial is started and the menu panel hidden, which takes this button away
  // with it.
  starter.OnClick(tutorial, &Tutorial::StartTutorial).OnClick(panel, [](Node& menu) { menu.SetActive(false); });
  tutorial->tutorialStarter = starter;
  // The two play buttons overlap exactly, so the ordinary one shows only while the starter is
  // inactive. It is found by the name given in AddMenu, and the two strings must stay equal.
  economy::ShowWhile(panel->Find("menu/play"), [starter = Handle<Node>(starter)] { return !starter->IsActiveSelf(); });
}

namespace {

// A small jelly of the skin that a chest gives, turned a little to show its top, with its bubbles inside.
Handle<Node> JellyFigure(Handle<Node> parent, const ChestsManager& room, const MeshPtr& surface, const MeshPtr& bubbles,
                         float size) {
  const Handle<Node> figure = look::Group(parent, "figure");
  // The size and tilt sit on an inner node, which leaves the outer one free: ShowDomino scales the
  // figure from 0.2 to 1 without disturbing the jelly's own size.
  const Handle<Node> body = figure->AddChild("jelly");
  body->SetLocalScale(Vec3(size));
  body->SetLocalEulerAngles({-25, 35, 0});
  // Surface and bubbles are lowered by the same half height, so the bubbles keep their places
  // inside the jelly.
  AddMesh(body, "surface", surface, room.chestSlime, {0, -kJellySize.y / 2, 0});
  AddMesh(body, "bubbles", bubbles, room.chestBubbles, {0, -kJellySize.y / 2, 0})->sortingOrder = -1;
  return figure;
}

MeshPtr FigureBubbles() {
  std::vector<Shapes::Piece> bubbles;
  const MeshPtr sphere = Shapes::Sphere(0.5f, 10);
  for (const Bubble& bubble : PlaceBubbles(7, 5)) {
    // The sphere has a radius of 0.5, so it is scaled by twice the wanted radius: for 0.1 the
    // scale is 0.2, and 0.5 * 0.2 = 0.1.
    bubbles.push_back({.mesh = sphere, .position = bubble.position, .scale = Vec3(2 * bubble.radius)});
  }
  // Joined into one mesh, so a figure needs one renderer for all its bubbles.
  return Shapes::Combine(bubbles);
}

}  // namespace

// Puts the chest room behind the win window: the win button is rewired to swap the two. The room
// holds a grid of chests, a row of keys, a chest opened for a video, and the two buttons for more
// keys or for leaving.
void AddChestRoom(Handle<Node> screen, JS_Controller& game, Handle<Node> winWindow, Handle<Node> winButton) {
  // The count-up of the health left, on the win window.
  const auto count = winWindow->Add<CountWinMoney>([&](CountWinMoney& self) {
    // Between the trophy and the level's line.
    const look::GroupView health = look::Group(winWindow, "win/health").At(0, 34);
    look::Picture(health, look::Icon("heart"), 44).At(-160, 0);
    const look::BarView bar = look::ProgressBar(health, "win/health_bar", look::Green).Size(280, 30).At(10, 0);
    self.hpFill = bar.fill;
    self.percents = bar.label;
  });
  // The coins are written to the label that the game already has, so rewardMoneyUI must be set
  // before this call.
  count->coinsAmount = game.rewardMoneyUI;

  const look::DialogView room = look::Dialog(screen, "chests", Phrase("jelly_slice/chests")).At(0, -40).Hidden();
  room.Fit({680, 980});
  // It follows the win window, and lies where the result windows do, under the home button: home leaves the room too.
  room->Get<Panel>()->lift = look::kResultLift;
  room->Get<look::PopIn>()->comesToFront = false;
  const auto manager = room->Add<ChestsManager>();
  // The boxes below have no LootBoxManager, so they find their block flag and report their reveal
  // through this handle.
  game.chestsManager = manager;
  // Both materials must be set before the first JellyFigure, which takes them from the manager.
  manager->chestSlime = JellyMaterial(false, true);
  manager->chestBubbles = Material::Create("jelly_bubbles", Blend::Alpha);
  // Built once and shared by all ten figures: nine in the grid and one in the video chest.
  const MeshPtr figureSurface = JellyMesh();
  const MeshPtr figureBubbles = FigureBubbles();
  const auto button = winButton->Get<Button>();
  // The game's own listeners come off first, or one click would run them as well as open the room.
  button->onClick.RemoveAll(Handle<Object>(Handle<JS_Controller>(&game)));
  const auto popup = winButton->Add<OpenPopup>([&](OpenPopup& self) {
    self.toOpen = room;
    self.toClose = winWindow;
  });
  button->onClick.Add(popup, &OpenPopup::OnClick);
  if (const auto squash = winButton->Get<look::Squash>()) squash->sound.clear();  // the popup clicks

  // Its middle, at y = 90, is also where "selected box" stands, so the two must be moved together.
  const look::ListView grid = look::List(room, "chest grid", {600, 600}, 3, {196, 196}).At(0, 90);
  // The boxes come in one after another, turning, from below their places.
  manager->lootBoxShowAnimation = grid->Add<LootBoxShowAnimation>([](LootBoxShowAnimation& entrance) {
    // The offset is in the units of the dialog, so it is far larger than the component's default
    // of 1. With the default delay the ninth box lands after 0.56 + 0.35 = 0.91 s.
    entrance.startOffset = {0, -120, 0};
    entrance.fanishScale = 1;
    entrance.animationTime = 0.35f;
  });
  // A box that opens flies to the middle of the grid, over the others.
  const Handle<Node> selected = look::Group(room, "selected box").At(0, 90);
  manager->selectedPlace = selected;
  // The default offset is cleared so that a box lands exactly on the "selected box" node.
  const auto select =
      selected->Add<LootBoxSelectAnimation>([](LootBoxSelectAnimation& place) { place.finishOffset = {}; });
  // Serves as a pattern: it stays hidden, and LootBox::GetReward activates a copy of it at every
  // opening.
  const look::EffectView burst = look::Sparkles(room).Named("chest burst").Automatic().Hidden();
  for (int i = 0; i < kChests; ++i) {
    const look::CellView cell = look::Cell(grid.items, fmt::format("chest/{}", i)).Holds(look::Icon());
    cell.Size(180);
    const auto chest = cell->Add<Chest>();
    // Two nodes share the motion: the entrance and the flights move `box`, while the turn of the
    // show spins `face`. LootBox moves its node's parent, so `face` must stay a direct child of
    // `box`.
    const Handle<Node> box = look::Group(cell, "box");
    // Turned about, as the entrance leaves the box turned.
    const Handle<Node> face = look::Group(box, "face");
    // The entrance ends with the box at 180 degrees; another 180 here makes a full 360, and the
    // picture faces front.
    face->SetLocalEulerAngles({0, 180, 0});
    const auto view = face->Add<LootBox>([&](LootBox& self) {
      self.lootBoxSelectAnimation = select;
      self.effect = burst;
    });
    chest->lootBox = view;
    // The closed picture is also the part that wobbles, and it gives way to `opened` at the
    // reward.
    view->lid = look::Picture(face, look::Icon("chest"), 140).Named("closed");
    view->opened = look::Group(face, "open").Hidden();
    // The open chest sits a little smaller and higher than the closed one, so that what it gave reads beneath.
    look::Picture(view->opened, look::Icon("chest_open"), 120).At(0, 20);
    // Nested inside the open chest, so nothing of the reward can be seen before LootBox shows
    // `opened`.
    chest->rewardGroup = look::Group(view->opened, "reward").Hidden();
    chest->groupCoin = look::Group(chest->rewardGroup, "coins");
    // Gold, glow and sparkles hang together: ShowMoney shows this node first, and its children
    // appear with it.
    view->gold = look::Group(chest->groupCoin, "gold").At(0, 40).Hidden();
    view->glowGold = look::Shape(view->gold, "glow", {170, 170}, look::kSunlight.WithAlpha(0.8f)).Hidden();
    look::Picture(view->gold, look::Icon("coins"), 72);
    view->effectGold = look::Sparkles(view->gold).particles;
    // "+0" only holds the place; the chest keeps the label so that the sum can be written into it.
    chest->coinsAmount = look::Label(chest->groupCoin, "+0", look::Style::Title).Size(170, 44).At(0, -60).label;
    chest->groupSkin = look::Group(chest->rewardGroup, "skin");
    // In the open chest, inside its cell, and named beneath as the coins are.
    const Handle<Node> figure = JellyFigure(chest->groupSkin, *manager, figureSurface, figureBubbles, 72);
    figure->SetLocalPosition({0, 30, 0});
    look::Label(chest->groupSkin, Phrase("jelly_slice/new_skin")).Size(170, 44).At(0, -60);
    // Hidden until ShowDomino activates it and lets it spring up; the name beneath is a separate
    // node and isn't affected.
    figure->SetActive(false);
    view->domino = figure;
    cell.OnClick(chest, &Chest::OnClick);
    manager->chests.push_back(chest);
    // The entrance goes by this order, the same as that of manager->chests. Places not yet
    // measured when boxes are added here are measured by LootBoxShowAnimation::Show.
    manager->lootBoxShowAnimation->boxes.push_back(box);
  }

  const look::GroupView keys = look::Row(room, 16).At(0, -290);
  manager->howMuchToOpenGroup = keys;
  // One picture for each key of a visit, so the row follows kKeysPerVisit.
  for (int i = 0; i < ChestsManager::kKeysPerVisit; ++i) {
    manager->miniChests.push_back(look::Picture(keys, look::Icon("key"), 80).Named(fmt::format("chests/key/{}", i)));
  }

  const look::GroupView ads = look::Group(room, "ad chest").At(0, -282);
  const auto adsChest = ads->Add<AdsChest>();
  const look::ButtonView adButton =
      look::Button(ads, "chests/video", look::Blue, look::Icon("chest_video")).Round().At(230, 0);
  adButton.Size(120);
  adsChest->chest = adButton;
  // Lies at the same x = 230 as the button, so the reward appears where the chest stood.
  adsChest->rewardGroup = look::Group(ads, "reward").At(230, 0).Hidden();
  adsChest->groupCoin = look::Group(adsChest->rewardGroup, "coins");
  adsChest->coinsAmount = look::Label(adsChest->groupCoin, "+0", look::Style::Title).Size(160, 56).label;
  adsChest->groupSkin = look::Group(adsChest->rewardGroup, "skin");
  // Unlike the figures of the grid this one isn't hidden itself: no LootBox springs it up, and it
  // shows with the groups around it.
  JellyFigure(adsChest->groupSkin, *manager, figureSurface, figureBubbles, 90);
  adButton.OnClick(adsChest, &AdsChest::OnClick);

  const look::GroupView choices = look::Row(room, 20).At(0, -400);
  const look::ButtonView more =
      look::Button(choices, "chests/more_keys", look::Blue, look::Icon("video_white"), Phrase("jelly_slice/more_keys"))
          .OnClick(manager, &ChestsManager::ShowAds);
  more.Size(200, 100);
  // The manager keeps this button and the one below, so it can show or hide them as the visit goes
  // on.
  manager->btnAddKeys = more;
  const look::ButtonView no = look::Button(choices, "chests/no_thanks", look::Pink, Phrase("jelly_slice/no_thanks"))
                                  .OnClick(manager, &ChestsManager::Leave);
  no.Size(300, 100);
  manager->btnNoThanks = no;
}

}  // namespace jelly_slice
