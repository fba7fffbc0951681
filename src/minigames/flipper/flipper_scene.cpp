#include "minigames/flipper/flipper_scene.hpp"

#include "economy/locked_items/lia_item_data.hpp"
#include "economy/shop/shop_scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tint.hpp"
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
  const look::GroupView hud = look::Group(screen, "hud");
  gui->hud = hud;

  look::HomeButton(screen).OnClick(game, &GameManager::Leave);

  const look::BadgeView balls = look::Badge(hud, look::Blue, "3", look::Icon("flipper/ball_icon"))
                                    .Named("label/balls")
                                    .Size(150, 64)
                                    .At(-240, kHudY);
  balls->Add<Tumblewick_CountBalls>([&](Tumblewick_CountBalls& count) { count.countLabel = balls.label; });
  balls->SetActive(!model.IsSteam() && !model.IsBoss());

  const look::BadgeView level =
      look::Badge(hud, look::Pink, Phrase("flipper/level", model.IsBoss() ? 21 : model.LevelIndex() + 1))
          .Named("label/level")
          .Size(190, 64)
          .At(-40, kHudY);
  if (model.IsBoss()) level.label->SetText(Phrase("flipper/boss"));

  const look::BadgeView score =
      look::Badge(hud, look::Amber, "0", look::Icon("star")).Named("label/score").Size(170, 64).At(140, kHudY);
  score->Add<GUI_Indication_SCORE>([&](GUI_Indication_SCORE& s) { s.textValue = score.label; });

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
  offer->tweenAlpha = AddTween<TweenAlpha>(skip, 0, 1, 0.3f);
  // Faded out, it takes no press.
  offer->tweenAlpha->onFinished.Add(skip.node, [](Node& button) {
    if (AlphaOf(&button) <= 0) button.SetActive(false);
  });
  skip.OnClick(offer, &TW_TBI::OnClick);
  SetAlpha(skip, 0);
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
  const look::AmountView crystals = win.Reward("win/crystals", look::Icon("crystal"), "+2");
  dialog->valueCrystal = crystals.label;
  dialog->blockCRYSTAL = crystals;
  // The round button beside a shortened "Next" plays the next board at once, without the celebration; both stay
  // inside the card and apart.
  const float buttonsY = win.dialog.Bottom() + 104;
  win.button.Size(300, 116).At(50, buttonsY);
  Route(look::Button(win.dialog, "win/home", look::White, look::Icon("skip")).Round().Size(84).At(-200, buttonsY),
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
  // The boosts, or a boss's replay, made by the window loader when the game starts.
  const Handle<Node> main = screen->AddChild("main layer");
  main->Add<Widget>([](Widget& w) {
    w.size = kScreenSize;
    w.ignoresPointer = true;
  });
  game->managerGUI->gui_manager_main = main->Add<GUI_MANAGER_MAIN>();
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
