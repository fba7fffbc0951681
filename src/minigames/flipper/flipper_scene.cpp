#include "minigames/flipper/flipper_scene.hpp"

#include "economy/locked_items/lia_item_data.hpp"
#include "economy/shop/shop_scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widget.hpp"
#include "hub/hub_scene.hpp"
#include "look/look.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sfg_tw.hpp"

namespace flipper {
namespace {

constexpr float kHalfHeight = 4.4f;
constexpr float kHudY = 496;  // under the wallets, over the board

// Shows a saved value in a label, for as long as the label lives.
class ValueLabel : public Component {
 public:
  const TypeIndicationValue* token = nullptr;
  Handle<Label> label;
  std::function<std::string(const ValuesIndication&)> format;

  void OnEnable() override {
    if (token && Core::Q()->model) {
      Core::M().SetListerIndicationValue(*token, this, [](ValueLabel& self, ValuesIndication* value) {
        if (self.label) self.label->SetText(self.format(*value));
      });
    }
  }
  void OnDisable() override {
    if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model && token) {
      core->model->SetListerIndicationValueRemove(*token, this);
    }
  }
};

// Shows or hides a node by a saved value.
class ValueSwitch : public Component {
 public:
  const TypeIndicationValue* token = nullptr;
  Handle<Node> target;
  std::function<bool(const ValuesIndication&)> isShown;

  void OnEnable() override {
    if (token) {
      Core::M().SetListerIndicationValue(*token, this, [](ValueSwitch& self, ValuesIndication* value) {
        if (self.target) self.target->SetActive(self.isShown(*value));
      });
    }
  }
  void OnDisable() override {
    if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model && token) {
      core->model->SetListerIndicationValueRemove(*token, this);
    }
  }
};

Handle<ButtonCustomNew> Route(const look::ButtonView& view, const TypeButton& type, std::string name = {}) {
  const auto custom = view->Add<ButtonCustomNew>([&](ButtonCustomNew& b) {
    b.typeButton = &type;
    b.Name = std::move(name);
  });
  view.OnClick(custom, &ButtonCustomNew::OnClick);
  return custom;
}

void AddHud(Handle<Node> screen, Handle<GameManager> game, Handle<ManagerGUI> gui) {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypesIndication& t = data.typesIndication;
  const look::GroupView hud = look::Group(screen, "hud");
  gui->hud = hud;

  look::HomeButton(screen).OnClick(game, &GameManager::Leave);

  const look::BadgeView balls = look::Badge(hud, look::Blue, "3", look::Icon("flipper/ball_icon"))
                                    .Named("label/balls")
                                    .Size(150, 64)
                                    .At(-240, kHudY);
  balls->Add<ValueLabel>([&](ValueLabel& v) {
    v.token = &t.INDICATION_COUNTER_BALL;
    v.label = balls.label;
    v.format = [](const ValuesIndication& value) { return std::to_string(value.Int() + 1); };
  });
  balls->SetActive(!model.IsSteam() && !model.IsBoss());

  const look::BadgeView level =
      look::Badge(hud, look::Pink, Phrase("flipper/level", model.IsBoss() ? 21 : model.LevelIndex() + 1))
          .Named("label/level")
          .Size(190, 64)
          .At(-40, kHudY);
  if (model.IsBoss()) level.label->SetText(Phrase("flipper/boss"));

  const look::BadgeView score =
      look::Badge(hud, look::Amber, "0", look::Icon("star")).Named("label/score").Size(170, 64).At(140, kHudY);
  score->Add<ValueLabel>([&](ValueLabel& v) {
    v.token = &t.INDICATION_SCORE;
    v.label = score.label;
    v.format = [](const ValuesIndication& value) { return Model::GetNumLabel(value.Int()); };
  });

  // The two boosts, with what they cost when they are not charged.
  const PricesValue& p = data.pricesValue;
  const std::string& style = model.current_style();
  const auto boost = [&](bool isLeft) {
    const TypeIndicationValue& token = isLeft ? t.INDICATION_BOOST_LEFT : t.INDICATION_BOOST_RIGHT;
    const int price = style == "steam" ? (isLeft ? p.PRICE_CRYSTAL_STEAM_LEFT_BOOST : p.PRICE_CRYSTAL_STEAM_RIGHT_BOOST)
                      : style == "neon" ? (isLeft ? p.PRICE_CRYSTAL_NEON_LEFT_BOOST : p.PRICE_CRYSTAL_NEON_RIGHT_BOOST)
                                        : (isLeft ? p.PRICE_CRYSTAL_WOOD_LEFT_BOOST : p.PRICE_CRYSTAL_WOOD_RIGHT_BOOST);
    const std::string icon = isLeft ? (style == "neon" ? "flipper/boost_super" : "flipper/boost_slow")
                                    : (style == "steam" ? "flipper/boost_time" : "flipper/boost_long");
    const look::ButtonView button =
        look::Button(hud, isLeft ? "boost/left" : "boost/right", isLeft ? look::Violet : look::Green, look::Icon(icon))
            .Round()
            .Size(116)
            .At(isLeft ? -270 : 270, -560);
    Route(button, isLeft ? data.typesButtons.BUTTON_BOOST_LEFT : data.typesButtons.BUTTON_BOOST_RIGHT);
    const look::BadgeView cost = look::Badge(button, look::Amber, std::to_string(price), look::Icon("coin"))
                                     .Named(isLeft ? "boost/left/price" : "boost/right/price")
                                     .Size(110, 46)
                                     .At(0, -66);
    button->Add<ValueSwitch>([&](ValueSwitch& v) {
      v.token = &token;
      v.target = cost;
      v.isShown = [](const ValuesIndication& value) { return !value.Bool() && value.Text() != "use"; };
    });
    const look::BadgeView ready = look::Badge(button, look::Green, Phrase("flipper/free")).Size(96, 40).At(0, -62);
    button->AddChild("ready switch")->Add<ValueSwitch>([&](ValueSwitch& v) {
      v.token = &token;
      v.target = ready;
      v.isShown = [](const ValuesIndication& value) { return value.Bool() && value.Text() != "use"; };
    });
    const look::BadgeView on = look::Badge(button, look::Pink, Phrase("flipper/on")).Size(96, 40).At(0, 64);
    button->AddChild("use switch")->Add<ValueSwitch>([&](ValueSwitch& v) {
      v.token = &token;
      v.target = on;
      v.isShown = [](const ValuesIndication& value) { return value.Text() == "use"; };
    });
  };
  boost(true);
  boost(false);

  const look::GroupView hint = look::Group(hud, "hint/one_tap").At(0, -150);
  look::Plate(hint, {520, 100}, look::kInk).Corners(36);
  look::Label(hint, Phrase("flipper/one_tap"), look::Style::Light).Size(480, 80);
  hint->SetActive(false);
  gui->textOneTap = hint;
}

void AddSkip(Handle<Node> screen, Handle<GameManager>) {
  const look::ButtonView skip =
      look::Button(screen, "flipper/skip", look::Blue, look::Icon("video"), Phrase("common/skip"))
          .Size(230, 84)
          .At(0, -575);
  const auto offer = skip->Add<TW_TBI>();
  offer->Setup(economy::offers::kFlipperSkip, 30, {}, "AD_Skip_Pinball");
  offer->action = [] {
    if (const auto helper = TW_Helper::Instance) helper->SkipLevel();
  };
  offer->view = skip;
  skip.OnClick(offer, &TW_TBI::OnClick);
  skip->SetActive(false);
  const auto helper = screen->Add<TW_GameScene_Helper>();
  helper->skipLevel_TBI = offer;
  // The game's own coin label, a copy of the hub's, which it stands in for while a board is played.
  const look::WalletView coins = look::Wallet(screen, look::Icon("coin"), "label/game_coins");
  coins->SetActive(false);
  helper->newMoney = coins;
  helper->copyLabelMoney = coins->Add<CopyLabel>([&](CopyLabel& copy) { copy.labelTo = coins.label; });
}

// The trophy stands where the stars would be when no star is new.
class HeroInPlaceOfStars : public Component {
 public:
  Handle<Node> hero, stars;
  void Update() override { hero->SetActive(!stars->IsActiveSelf()); }
};

void AddWindows(Handle<Node> screen, Handle<ManagerGUI> gui) {
  const DataGameDefines& data = Core::D();
  const look::ResultView win = look::WinWindow(screen);
  win.label->SetText(Phrase("flipper/won"));
  Route(win.button, data.typesButtons.BUTTON_NEXT);
  const auto dialog =
      win->Add<GUI_Window_Dialog>([&](GUI_Window_Dialog& d) { d.typeWindow = &data.typesWindows.WINDOW_YOU_WIN; });
  // The board's stars in place of the trophy.
  const Handle<Node> hero = win.dialog->Find("hero");
  const look::GroupView stars =
      look::Group(win.dialog, "win/stars").At(hero->LocalPosition().x, hero->LocalPosition().y);
  stars->SetSiblingIndex(hero->SiblingIndex());
  hero->SetActive(false);
  dialog->blockSTARS = stars;
  win->Add<HeroInPlaceOfStars>([&](HeroInPlaceOfStars& h) {
    h.hero = hero;
    h.stars = stars;
  });
  look::Sunburst(stars, 420);
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 150 : 118;
    const look::GroupView place = look::Group(stars, fmt::format("star {}", i)).At((i - 1) * 135.f, i == 1 ? 24 : -12);
    place->SetLocalEulerAngles({0, 0, (1 - i) * 12.f});
    look::Picture(place, look::Icon("star_empty"), size);
    dialog->starsWin.push_back(look::Picture(place, look::Icon("star"), size).Named(fmt::format("win/star/{}", i)));
  }
  const look::AmountView score = win.Reward("win/score", look::Icon("star"));
  dialog->blockCOIN = score;
  dialog->valueCoin = score.label;
  const look::AmountView crystals = win.Reward("win/crystals", look::Icon("coin"), "+2");
  dialog->valueCrystal = crystals.label;
  dialog->blockCRYSTAL = crystals;
  Route(look::Button(win.dialog, "win/home", look::White, look::Icon("retry")).Round().Size(84).At(-210, -250),
        data.typesButtons.BUTTON_HOME);
  gui->winWindow = dialog;

  const look::ResultView lose = look::LoseWindow(screen);
  lose.label->SetText(Phrase("flipper/lost"));
  Route(lose.button, data.typesButtons.BUTTON_HOME);
  gui->loseWindow =
      lose->Add<GUI_Window_Dialog>([&](GUI_Window_Dialog& d) { d.typeWindow = &data.typesWindows.WINDOW_YOU_LOSE; });
}

}  // namespace

void AddTouchPanels(Handle<Node> screen, Handle<InputControl> input, Handle<Camera> camera) {
  const Handle<Node> touch = screen->AddChild("flippers");
  const auto touchWidget = touch->Add<Widget>([](Widget& w) {
    w.size = kScreenSize;
    w.ignoresPointer = true;
  });
  input->touch = touch->Add<Touch>([&](Touch& t) { t.panel = touchWidget; });

  const Handle<Node> launch = screen->AddChild("launch");
  const auto launchWidget = launch->Add<Widget>([](Widget& w) {
    w.size = kScreenSize;
    w.ignoresPointer = true;
  });
  input->joystick = launch->Add<Joystick>([&](Joystick& j) {
    j.panel = launchWidget;
    j.camera = camera;
    const Handle<Node> anchor = launch->AddChild("band");
    j.root = anchor->Add<Widget>([](Widget& w) { w.size = {10, 10}; });
    j.stretch = look::Plate(anchor, Vec2(30), look::kPaper.WithAlpha(0.55f)).sprite;
    j.stick = look::Shape(anchor, "circle", Vec2(64), look::kPaper.WithAlpha(0.85f)).sprite;
    anchor->SetActive(false);
  });
}

void BuildGameScene(Handle<Node> root) {
  Model& model = Core::M();
  const look::Sky sky = model.IsNeon() ? look::kNightSky : model.IsSteam() ? look::kMintSky : look::kSunsetSky;
  const Handle<Camera> camera = look::FlatStage(root, kHalfHeight, sky).camera;
  const Handle<Node> controller = root->AddChild("game");
  const auto game = controller->Add<GameManager>();
  game->boardParent = root->AddChild("board");
  game->inputControl = controller->Add<InputControl>();
  game->managerGUI = controller->Add<ManagerGUI>();
  game->managerGUI->inputControl = game->inputControl;

  const look::GroupView screen = look::Screen(root, "ui", look::Layer::Game);
  AddTouchPanels(screen, game->inputControl, camera);
  AddHud(screen, game, game->managerGUI);
  AddSkip(screen, game);
  AddWindows(screen, game->managerGUI);
  const Handle<SFG_TW> shop = economy::AddShop<SFG_TW>(screen, kShopTable, {.buttonPosition = {292, kHudY}});
  shop->objectsForSetActive = {game->managerGUI->hud};
}

void AddFlipperToHub(const hub::Hub& hub) {
  const auto helper = hub.services->AddChild("flipper")->Add<TW_Helper>();
  if (!hub.walletBar) return;
  for (const auto& [name, label] :
       {std::pair{"label/coins", &helper->baseLabelMoney}, std::pair{"label/crystals", &helper->baseLabelCrystals}}) {
    if (const Handle<Node> found = hub.walletBar->Find(name)) *label = found->Get<Label>();
  }
}

hub::Card FlipperCard() {
  return {"game/flipper", "flipper/title", "flipper/card", hub::OpensWith<TW_BtnLoadGame>(kSceneName),
          economy::LIA_ItemType::Pinball};
}

}  // namespace flipper
