/*
 * Assembles a playable steam board with the game's own controller, its window layers and a set of
 * extra buttons. BuildFlipperLabScene just adds a node with LabBuilder, whose Start runs BuildLab;
 * that makes the camera, the board, the controller, the layers and the buttons in that order,
 * since later pieces take handles to earlier ones. The buttons then either feed touches to
 * GameManager through LabBoard, go through ButtonCustomNew by button type, or open windows
 * directly. The pieces meet through shared state: Core::M() holds the timer, the purses and the
 * current screen, Core::D() the types that windows and buttons are matched against, and GUILoader
 * the windows.
 */
#include "minigames/flipper/lab_scene.hpp"

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/anchor.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/widget.hpp"
#include "look/look.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/menu.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/palette_level.hpp"
#include "minigames/flipper/sfg_tw.hpp"
#include "minigames/flipper/texts.hpp"
#include "minigames/flipper/widgets.hpp"

namespace flipper {
namespace {

// Names other than "steam" and "neon" fall through to pink, so wood gets its colour without being
// named here.
look::Hue StyleHue(const std::string& style) {
  return style == "steam" ? look::Amber : style == "neon" ? look::Violet : look::Pink;
}

// The test board's own pieces: the lasers and floor buttons live, glass that shatters, the clock face's hand. The
// game's controller runs the board itself, and the lab's buttons drive it as the player's touches would.
class LabBoard : public Component {
 public:
  Handle<Level> level;
  Handle<GameManager> game;

  void Launch() {
    // In another input state a press is ignored, so the button cannot launch a ball that is
    // already in play.
    if (game->inputControl->State() != TypeStateInput::StartBall) return;
    // The vector (0.18, -1) is about 1.016 long, so the direction passed on is about (0.177,
    // -0.984); the strength travels separately as 0.85.
    game->StartBall(Normalized(Vec2(0.18f, -1)), 0.85f);
  }

  // One press becomes a whole touch: in at once, out a quarter of a second later, through the same
  // controller call that handles both phases. The side is captured by value because the second
  // half runs after this method has returned.
  void Flip(bool isRight) {
    const SideScreen side = isRight ? SideScreen::Right : SideScreen::Left;
    game->ActionOnEventTouch(side, TouchState::TouchIn);
    Sequence(this).Wait(0.25f).Call(
        {this, [side](LabBoard& self) { self.game->ActionOnEventTouch(side, TouchState::TouchOut); }});
  }

  void Update() override {
    if (!isConnected_) {
      // Once the controller has set the board up.
      isConnected_ = true;
      // The flag above keeps this to a single run: the call adds handlers to each laser and
      // button, so repeating it every frame would pile them up.
      level->ConnectLazersAndButtons();
      // With the rule off, Level::Update does not end the round for a ball that lies still,
      // however long it stays there.
      level->isRestRuleOn = false;
      for (const Handle<Brick>& brick : level->bricksList) {
        // Bricks without glass are skipped. The glass itself is the receiver, so each brick's
        // destruction starts its own shatter.
        if (brick->brickGlass) brick->eventCompleteDestruct.Add(brick->brickGlass, &BrickGlass::StartGlass);
      }
    }
    // The clock face's hand follows the steam countdown, which the model runs while the ball is in play.
    const int second = static_cast<int>(Core::D().TIME_ROUND_GAME - Core::M().Timer);
    // The cast drops the fraction, so 7.9 seconds elapsed gives 7 and the hand is set once per
    // whole second, not once per frame. The assignment inside the call stores the value and passes
    // it on together.
    if (level->clock && second != second_) level->clock->SetClock(second_ = second);
  }

 private:
  bool isConnected_ = false;
  // Starts at -1 so that second 0 already counts as a change and the hand is placed on the first
  // update.
  int second_ = -1;
};

// Closes the daily box, the one window that no press of the game opens or closes.
class LabWindows : public Component {
 public:
  // Listens to the loader's event for pressed buttons and leaves it to Pressed to pick out the one
  // press that matters here.
  void Start() override { GUILoader::Q()->eventPressedButton.Add(this, &LabWindows::Pressed); }
  void OnDestroy() override {
    // Looked up with a null check, because the loader may already be gone when the scene is torn
    // down; if it is still there, this component must come off its event before it dies.
    if (const auto loader = Scenes::Find<GUILoader>()) loader->eventPressedButton.RemoveAll(this);
  }
  void Pressed(ButtonCustomNew* button) {
    // Kept as a reference, since window types are compared by address below; a copy would never
    // match.
    const TypeWindow& daily = Core::D().typesWindows.WINDOW_WATCH_REWARDS;
    // Climbs from the button to the nearest node that holds a window. That window alone decides:
    // the method returns after testing it, even when it is another type, so an outer window is not
    // closed by a button of an inner one.
    for (Handle<Node> at = button->node; at; at = at->Parent()) {
      if (const auto window = at->Get<WindowGUI>()) {
        if (button->Name == "close" && window->typeWindow == &daily) GUILoader::Q()->HideWindow(daily);
        return;
      }
    }
  }
};

// The loading screen drawn on the lab's camera, in front of the board, filling over a second and then gone.
class LabLoader : public Component {
 public:
  Handle<GUI_Loader> loader;
  float age = 0;
  void Update() override {
    // Unscaled time keeps the bar filling at the same pace even if the game's own time is slowed
    // or stopped.
    age += Time::UnscaledDelta();
    // The age in seconds is the fill itself: 0.5 s shows half. From 1 s on it is held at full,
    // until the node goes at 1.3 s.
    loader->SetValue(std::min(age, 1.f));
    if (age > 1.3f) node->Destroy();
  }
};

void ShowLoaderOnCamera(Handle<Node> root, Handle<Camera> camera) {
  // One loading screen at a time: while a node of this name exists the press does nothing.
  // LabLoader sits on that canvas and destroys it at the end, which makes the button work again.
  if (root->Find("lab loader")) return;
  AddMenuTemplates();
  const look::GroupView canvas = look::Screen(root, "lab loader", look::Layer::Overlay);
  const Handle<GUI_Loader> loader = GUILoader::Instantiate("GUI/Canvas_LOADER", canvas)->node->Get<GUI_Loader>();
  loader->SetStartValue();
  loader->SetIsShow(true);
  loader->SetCamera(camera);
  canvas->Add<LabLoader>()->loader = loader;
}

// Builds the level-select page under the given node and hands its parts to GUIMenu. The current
// screen type is set first, before the menu component exists, and the two style buttons are handed
// over last because they are made after it.
void OpenMenu(Handle<Node> screen) {
  Core::M().SetTypeScreenCurrent(Core::D().typesScreens.SCREEN_LOADING);
  const look::GroupView page = look::Group(screen, "Menu");
  page->Add<Widget>([](Widget& w) {
    w.size = look::kScreenSize;
    // The page spans the screen and takes the pointer itself, so that presses on it do not reach
    // the lab's buttons underneath.
    w.takesPointer = true;
  });
  const look::PictureView back = look::Plate(page, look::kScreenSize, look::kWell);
  const look::GroupView front = look::Group(page, "front");
  front->Add<Widget>()->size = look::kScreenSize;
  // The level page's area fills the page less its margins, which the menu sets.
  const look::GroupView area = look::Group(page, "area");
  area->Add<Widget>();
  // Anchors at opposite corners make this area stretch with the page in both directions; the strip
  // for ads below is anchored along the bottom edge and so stretches in width alone.
  area->Add<Anchor>([](Anchor& a) {
    a.anchorMin = Pivot::kBottomLeft;
    a.anchorMax = Pivot::kTopRight;
  });
  const look::GroupView ads = look::Group(page, "area_bottom_ADS");
  ads->Add<Widget>();
  ads->Add<Anchor>([](Anchor& a) {
    a.anchorMin = Pivot::kBottomLeft;
    a.anchorMax = Pivot::kBottomRight;
  });
  // The setup lambda may capture the locals by reference because it is run while the component is
  // being added, before they go out of scope.
  const auto menu = page->Add<GUIMenu>([&](GUIMenu& m) {
    m.back = back.sprite;
    m.frontGUI = front;
    m.area = area;
    m.area_bottom_ADS = ads;
    m.spriteBack_wood = FindSprite("flipper/styles/wood/back");
    m.spriteBack_steam = FindSprite("flipper/styles/steam/back");
    m.spriteBack_neon = FindSprite("flipper/styles/neon/back");
    // Its own pop-up layer, over the page.
    const look::GroupView popup = look::Group(page, "popup layer");
    popup->Add<Widget>([](Widget& w) {
      w.size = look::kScreenSize;
      // This layer covers the whole page, so it has to let the pointer through or it would block
      // the buttons beneath it.
      w.ignoresPointer = true;
    });
    m.gui_manager_popup = popup->Add<GUI_MANAGER_POPUP>(
        [&](GUI_MANAGER_POPUP& layer) { layer.area = look::Group(popup, "area").At(0, -128); });
    // Captures nothing, as the menu keeps it and may call it after this function's locals are
    // gone. The list it builds lives under whichever parent the menu passes, and MenuLevels fills
    // the list's items node.
    m.protoformMenuLevels = [](Handle<Node> parent) {
      const look::ListView list = look::List(parent, "levels", {680, 900}, 4, {165, 184});
      return list->Add<MenuLevels>([&](MenuLevels& levels) { levels.nodeContent = list.items; });
    };
  });
  const TypesButtons& b = Core::D().typesButtons;
  for (const bool isRight : {false, true}) {
    const look::ButtonView button =
        look::Button(front, isRight ? "menu/right" : "menu/left", look::White, look::Icon(isRight ? "right" : "left"))
            .Round()
            .Size(84);
    // Pinned to the bottom corners of the front: the menu sets them at their anchors.
    button->Add<Anchor>([&](Anchor& a) {
      // Turns an offset from the screen's centre, 230 to the side and 560 down, into a fraction of
      // the screen. With a width of 720, say, the right button lands at (360 + 230) / 720, about
      // 0.82, and the left at about 0.18. Equal minimum and maximum make the anchor a point, so
      // the button keeps its size.
      a.anchorMin = a.anchorMax = Vec2((look::kScreenSize.x / 2 + (isRight ? 230 : -230)) / look::kScreenSize.x,
                                       (look::kScreenSize.y / 2 - 560) / look::kScreenSize.y);
    });
    // The button holds a pointer to the type inside Core::D(), not a copy, so the types have to
    // outlive the menu.
    const auto custom = button->Add<ButtonStyleSwitch>(
        [&](ButtonStyleSwitch& c) { c.typeButton = isRight ? &b.BUTTON_RIGHT_STYLE : &b.BUTTON_LEFT_STYLE; });
    button.OnClick(custom, &ButtonCustomNew::OnClick);
    // The style it leads to, by its colour and name.
    const TypesStyles& styles = Core::D().styles;
    // The three badges of one button share a single place, 118 towards the middle, and go to the
    // switch as a list keyed by style. From buttons at 230 either side, the badge centres fall at
    // 112; being 140 wide they span 42 to 182, clear of the close button, which reaches 36.
    for (const Token* style : {&styles.STYLE_WOOD, &styles.STYLE_STEAM, &styles.STYLE_NEON}) {
      const look::BadgeView name = look::Badge(button, StyleHue(style->text), Phrase("flipper/style/" + style->text))
                                       .Named(fmt::format("{}/{}", isRight ? "menu/right" : "menu/left", style->text))
                                       .Size(140, 44)
                                       .At(isRight ? -118 : 118, 0);
      custom->listGUIIconStateThree.push_back(
          name->Add<GUIIconStateThree>([&](GUIIconStateThree& icon) { icon.typeStyle = style; }));
    }
    (isRight ? menu->buttonRightStyle : menu->buttonLeftStyle) = custom;
  }
  // Sits at the same height as the two style buttons, between them, and closes the whole page with
  // all that was built on it.
  look::Button(front, "menu/close", look::Pink, look::Icon("close")).Round().Size(72).At(0, -560).Closes(page);
}

}  // namespace

namespace {

// Declared ahead because LabBuilder calls it while its body stands further down, after the helpers
// it uses.
void BuildLab(Handle<Node> root);

// The game's core is made as the scene is assembled; the lab is built once it is there.
class LabBuilder : public Component {
 public:
  void Start() override { BuildLab(node); }
};

}  // namespace

// The new "lab" node becomes the root of everything BuildLab makes. Nothing else exists when this
// returns; the rest follows when the component starts.
void BuildFlipperLabScene(Handle<Node> root) { root->AddChild("lab")->Add<LabBuilder>(); }

namespace {

// The older shop of balls, on its own keys, opened by the lab's button: one tab, a cell a ball.
void AddOlderShop(Handle<Node> layer) {
  // Builds a ball's cell on demand from its key. "Ball_3" has its five-letter prefix cut off,
  // gives number 3, the texture Ball_3 and item index 2. The false returns tell the caller that
  // the key was not handled here.
  Templates::Provide("TWOptimization/", [](std::string_view rest, Handle<Node> node) {
    if (!rest.starts_with("Ball_")) return false;
    // The view is copied to a string because atoi needs a terminated one. Text that is not a
    // number gives 0, which the next line turns away along with negative numbers.
    const int number = std::atoi(std::string(rest.substr(5)).c_str());
    if (number < 1) return false;
    const look::CellView cell = look::Cell(node, "old shop cell");
    cell.Fit({150, 160});
    cell.Filled(FindSprite(fmt::format("flipper/balls_textures/Ball_{}", number)));
    const auto item = cell->Add<TW_SelectItem>([&](TW_SelectItem& i) {
      i.itemIndex = number - 1;
      i.spriteBall = cell.picture;
      i.selectedObj = cell.selected;
    });
    cell.OnClick(item, &TW_SelectItem::SelectThis);
    return true;
  });
  const look::DialogView dialog = look::Dialog(layer, "old shop", TLabelLocalize::Instance()->GetTextByKey("shop"));
  dialog.title->node->Add<TLabel>()->keyLocalization = "shop";
  dialog.Fit({620, 640});
  const look::ListView grid = look::List(dialog, "old shop/cells", {580, 420}, 3, {180, 190}).At(0, -10);
  // The shop component goes on the layer's node, not on the dialog: the lab's button fetches it
  // from there to open it.
  const auto shop = layer->Add<TW_Shop>([&](TW_Shop& s) {
    s.shopContainer = dialog;
    TW_Shop_Info balls;
    balls.name = "Balls";
    balls.objectShop = grid.items;
    // Names count from 1 in the form the template above accepts, while item indexes count from 0;
    // keep the two in step when changing either.
    for (int i = 1; i <= Core::M().BallCount(); ++i) balls.shopItemsNames.push_back(fmt::format("Ball_{}", i));
    s.shopsInfos.push_back(std::move(balls));
  });
  dialog.OnClose(shop, &TW_Shop::CloseShop);
}

// A layer of the window manager: a canvas of its own over the lab's screen.
template <class Layer>
Handle<Layer> AddLayer(Handle<Node> root, const std::string& name, int order) {
  const look::GroupView canvas = look::Screen(root, name, look::Layer::Game, order);
  canvas->Add<Widget>([](Widget& w) { w.size = look::kScreenSize; });
  return canvas->Add<Layer>();
}

// Sends a button's clicks into the game's own button handling instead of a lab handler. The
// address of the type is stored, so pass an entry of Core::D() and not a temporary.
Handle<ButtonCustomNew> Routed(const look::ButtonView& view, const TypeButton& type) {
  const auto custom = view->Add<ButtonCustomNew>([&](ButtonCustomNew& c) { c.typeButton = &type; });
  view.OnClick(custom, &ButtonCustomNew::OnClick);
  return custom;
}

void BuildLab(Handle<Node> root) {
  Core::Q();
  AddWindowTemplates();
  AddMenuTemplates();
  Model& model = Core::M();
  // A full timer makes the elapsed time zero, so LabBoard's clock hand begins at the start.
  model.Timer = Core::D().TIME_ROUND_GAME;
  TW_Helper::InitPhysicsSettings(Core::D());
  const Handle<Camera> camera = look::FlatStage(root, 4.4f, look::kMintSky).camera;

  const Handle<Node> board = root->AddChild("LEVEL_lab");
  const auto level = board->Add<Level>([](Level& l) {
    // Reads the data under LEVEL_lab in the steam style, while the level's own name is set to "1"
    // just below; the spec still carries "lab" as its level.
    l.spec = BoardSpec::Load("steam", "lab");
    l.style_name = "steam";
    l.level_name = "1";
  });
  // The designers' palette of the board, which the game does not read.
  board->Add<PaletteLevel>([](PaletteLevel& palette) {
    // When the picture is not found the palette's front sprite is left as it was.
    if (const SpritePtr front = FindSprite("flipper/styles/steam/back")) palette.frontSprite = front->PackedTexture();
  });

  // The game's controller, on the test board.
  const Handle<Node> controller = root->AddChild("game");
  const auto game = controller->Add<GameManager>([&](GameManager& g) {
    g.level = level;
    g.boardParent = board;
    g.sceneWithoutHub = "FlipperLab";
  });
  // Must be set before ManagerGUI and the touch panels are added, since both take the handle from
  // the game and would otherwise get an empty one.
  game->inputControl = controller->Add<InputControl>();
  const auto gui = controller->Add<ManagerGUI>([&](ManagerGUI& m) { m.inputControl = game->inputControl; });
  game->managerGUI = gui;
  const auto lab = board->Add<LabBoard>([&](LabBoard& l) {
    l.level = level;
    l.game = game;
  });

  const look::GroupView screen = look::Screen(root, "lab", look::Layer::Game);
  // Real touches and the lab's buttons can be used side by side: the panels feed the same input
  // control whose state Launch checks.
  AddTouchPanels(screen, game->inputControl, camera);
  screen->Add<LabWindows>();
  look::HomeButton(screen).OnClick(screen.node, [](Node&) { Scenes::Load("Hub"); });

  // The window manager's four layers.
  const OrdersLayers& orders = Core::D().ordersLayers;
  gui->gui_manager_background = AddLayer<GUI_MANAGER_BACKGROUND>(root, "background layer", orders.ORDER_GUI_BACKGROUND);
  look::Plate(gui->gui_manager_background->node, look::kScreenSize, look::kInk.WithAlpha(0.35f));
  gui->gui_manager_background->node->Get<Widget>()->takesPointer = true;
  gui->gui_manager_main = AddLayer<GUI_MANAGER_MAIN>(root, "main layer", orders.ORDER_GUI_MAIN);
  gui->gui_manager_base = AddLayer<GUI_MANAGER_BASE>(root, "base layer", orders.ORDER_GUI_BASE);
  gui->gui_manager_base->area = look::Group(gui->gui_manager_base->node, "area");
  const auto popup = AddLayer<GUI_MANAGER_POPUP>(root, "popup layer", orders.ORDER_GUI_POPUP);
  popup->blackScreenImage = look::Plate(popup->node, look::kScreenSize, look::kInk);
  // The black plate exists from the start but is fully transparent until something raises its
  // alpha.
  SetAlpha(popup->blackScreenImage, 0);
  popup->area = look::Group(popup->node, "area");
  gui->gui_manager_popup = popup;
  // Windows made by the loader need this parent, so it is set once the popup layer has its area
  // and before a button can ask for a window.
  GUILoader::Q()->windowsParent = popup->area;

  AddOlderShop(gui->gui_manager_base->node);

  // The player's controls, as buttons.
  const Handle<Node> main = gui->gui_manager_main->node;
  const look::GroupView play = look::Row(main, 16).At(0, -560);
  look::Button(play, "lab/left", look::Violet, look::Icon("left")).Round().Size(110).OnClick(lab, [](LabBoard& l) {
    l.Flip(false);
  });
  look::Button(play, "lab/launch", look::Green, look::Icon("up")).Round().Size(110).OnClick(lab, &LabBoard::Launch);
  look::Button(play, "lab/right", look::Violet, look::Icon("right")).Round().Size(110).OnClick(lab, [](LabBoard& l) {
    l.Flip(true);
  });
  look::Button(main, "lab/loader", look::Amber, look::Icon("clock"))
      .Round()
      .Size(68)
      .At(290, -560)
      .OnClick(camera, [root](Camera& view) { ShowLoaderOnCamera(root, Handle<Camera>(&view)); });

  // Every window of the game: the shop and the achievements by their buttons, the others by the moments that open
  // them. The wallet buttons fill the game's purses to try the shop with.
  const TypesButtons& b = Core::D().typesButtons;
  const look::GroupView windows = look::Row(main, 6).At(53, 575);
  Routed(look::Button(windows, "lab/shop", look::Blue, look::Icon("shop")).Round().Size(68), b.BUTTON_SHOP);
  Routed(look::Button(windows, "lab/achievements", look::Blue, look::Icon("trophy")).Round().Size(68), b.BUTTON_ACHIVE);
  look::Button(windows, "lab/old_shop", look::Blue, look::Icon("flipper/ball_icon"))
      .Round()
      .Size(68)
      .OnClick(gui->gui_manager_base->node, [](Node& base) { base.Get<TW_Shop>()->BtnOpenShop(); });
  // The daily box over the board, closed by its cross as the shop is.
  look::Button(windows, "lab/daily", look::Blue, look::Icon("gift")).Round().Size(68).OnClick(game, [](GameManager& g) {
    const Handle<ManagerGUI> gui = g.managerGUI;
    // A second window already open leaves the press without effect, so the daily box is not
    // stacked on another one or loaded twice.
    if (gui->second_window) return;
    Core::M().SetTypeScreenCurrent(Core::D().typesScreens.SCREEN_SHOP);
    // Recorded in the manager before it is shown, so the check above sees it on the next press.
    // Closing goes through LabWindows.
    gui->second_window = GUILoader::Q()->GetWindow(Core::D().typesWindows.WINDOW_WATCH_REWARDS);
    gui->gui_manager_popup->ShowWindow(*gui->second_window);
  });
  look::Button(windows, "lab/rate", look::Blue, look::Icon("star_white"))
      .Round()
      .Size(68)
      .OnClick(game, [](GameManager& g) {
        // The screen type is switched before the window opens, so code that reads the current
        // screen during opening already sees the rating one.
        Core::M().SetTypeScreenCurrent(Core::D().typesScreens.SCREEN_WINDOW_RATE);
        g.managerGUI->OpenWindow(Core::D().typesWindows.WINDOW_RATE);
      });
  // Win and lose call the controller's game-over handler directly, with no ball or score needed;
  // the argument is true for a win.
  look::Button(windows, "lab/win", look::Green, look::Icon("star")).Round().Size(68).OnClick(game, [](GameManager& g) {
    g.ActionOnEventGameOver(true);
  });
  look::Button(windows, "lab/lose", look::Pink, look::Icon("retry")).Round().Size(68).OnClick(game, [](GameManager& g) {
    g.ActionOnEventGameOver(false);
  });
  look::Button(windows, "lab/menu", look::Amber, look::Icon("list"))
      .Round()
      .Size(68)
      .OnClick(gui->gui_manager_base->node, [](Node& base) { OpenMenu(Handle<Node>(&base)); });
  const look::GroupView purses = look::Row(main, 8).At(0, 470);
  look::Button(purses, "lab/coins", look::Amber, look::Icon("coin"), "+1000")
      .Size(170, 70)
      .OnClick(screen.node, [](Node&) { Core::M().AddCoin(1000); });
  look::Button(purses, "lab/crystals", look::Violet, look::Icon("crystal"), "+5")
      .Size(150, 70)
      .OnClick(screen.node, [](Node&) { Core::M().SetCrystal(Core::M().Crystal() + 5); });
  // What the purses hold.
  const look::BadgeView coins =
      look::Badge(purses, look::Amber, "0", look::Icon("coin")).Named("lab/coin").Size(150, 60);
  const look::BadgeView crystals =
      look::Badge(purses, look::Violet, "0", look::Icon("crystal")).Named("lab/crystal").Size(120, 60);
  const TypesIndication& t = Core::D().typesIndication;
  // The badge's node is the receiver, and the label handle is captured by value, since the
  // listener runs long after this function ends. Coins go through the model's number formatting,
  // crystals are written out in full.
  model.SetListerIndicationValue(t.INDICATION_COIN, coins.node, [label = coins.label](Node&, ValuesIndication* v) {
    label->SetText(Model::GetNumLabel(v->Int()));
  });
  model.SetListerIndicationValue(
      t.INDICATION_CRYSTAL, crystals.node,
      [label = crystals.label](Node&, ValuesIndication* v) { label->SetText(std::to_string(v->Int())); });
}

}  // namespace
}  // namespace flipper
