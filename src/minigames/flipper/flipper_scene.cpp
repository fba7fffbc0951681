/*
 * Builds the node tree of the game scene and wires its parts together. BuildGameScene makes the
 * camera and the controller with GameManager, InputControl and ManagerGUI, then the screen, which
 * gets in turn the touch panels, the HUD, the main layer, the skip button, the popup windows and
 * the shop. The model already has to hold the style and level, since the sky and the badges are
 * chosen from it while building. The touch panels come before the HUD, because the launch hint
 * takes the joystick they create. The last two functions offer the game to the hub.
 */
#include "minigames/flipper/flipper_scene.hpp"

#include "economy/locked_items/lia_item_data.hpp"
#include "economy/shop/shop_scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/panel.hpp"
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

// How to launch, while a ball waits for it: a hand pulls back from the ball.
// Shows before the launch, and steps aside while the finger pulls the band.
class LaunchHint : public Component {
 public:
  Handle<Joystick> joystick;

  void Start() override {
    Core::M().eventUpdateScreen.Add(this, &LaunchHint::Follow);
    // Run once by hand for the screen that is already current; the event tells of later changes.
    Follow(Core::M().typeScreenCurrent());
  }
  void OnDestroy() override {
    // The component must leave the event before it dies, or the model would call into it. Core is
    // searched for, as it may be gone by then.
    if (const Handle<Core> core = Scenes::Find<Core>(Inactive::Include); core && core->model)
      core->model->eventUpdateScreen.RemoveAll(this);
  }
  void Follow(const TypeScreen* screen) {
    // True from GameManager::Start until StartBall moves to SCREEN_GAMEPLAY. A spare ball does not
    // bring the hand back, since NewGame leaves the screen alone.
    isWaiting_ = screen == &Core::D().typesScreens.SCREEN_GAMEMENU && !Core::M().IsBoss();
    Show();
  }
  void Update() override {
    // Compares with the state last shown, so the children are switched when the pull begins or
    // ends and not in every frame.
    if (isPulled_ != (joystick && joystick->IsPressed())) Show();
  }

 private:
  void Show() {
    isPulled_ = joystick && joystick->IsPressed();
    // The children are switched, not the node itself, so the node stays active and Update goes on
    // watching the joystick.
    for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(isWaiting_ && !isPulled_);
  }
  bool isWaiting_ = false, isPulled_ = false;
};

void AddHud(Handle<Node> screen, Handle<GameManager> game, Handle<ManagerGUI> gui) {
  Model& model = Core::M();
  const look::GroupView hud = look::Group(screen, "hud");
  gui->hud = hud;

  // Hung on the screen and not on the HUD, so it stays when ManagerGUI hides the HUD.
  look::HomeButton(screen).OnClick(game, &GameManager::Leave);

  const look::BadgeView balls = look::Badge(hud, look::Blue, "3", look::Icon("flipper/ball_icon"))
                                    .Named("label/balls")
                                    .Size(150, 64)
                                    .At(-240, kHudY);
  balls->Add<Tumblewick_CountBalls>([&](Tumblewick_CountBalls& count) { count.countLabel = balls.label; });
  // Steam and boss boards are played with a single ball, so there are no spare ones to count.
  balls->SetActive(!model.IsSteam() && !model.IsBoss());

  // The index counts from 0, so index 4 reads as level 5.
  const look::BadgeView level =
      look::Badge(hud, look::Pink, Phrase("flipper/level", model.IsBoss() ? 21 : model.LevelIndex() + 1))
          .Named("label/level")
          .Size(190, 64)
          .At(-40, kHudY);
  if (model.IsBoss()) level.label->SetText(Phrase("flipper/boss"));

  const look::BadgeView score =
      look::Badge(hud, look::Amber, "0", look::Icon("star")).Named("label/score").Size(170, 64).At(140, kHudY);
  score->Add<GUI_Indication_SCORE>([&](GUI_Indication_SCORE& s) { s.textValue = score.label; });

  const look::GroupView launch = look::Group(hud, "hint/launch");
  look::Label(launch, Phrase("flipper/hint"), look::Style::Light).Font(40).OneLine().Size(600, 70).At(0, -490).Pulse();
  // The ball waits at 433.6 above the bottom of the screen.
  look::Hand(launch, {0, -110}).At(0, 433.6f - look::kScreenSize.y / 2);
  launch->Add<LaunchHint>()->joystick = game->inputControl->joystick;

  const look::GroupView hint = look::Group(hud, "hint/one_tap").At(0, -150);
  look::Plate(hint, {520, 100}, look::kInk).Corners(36);
  look::Label(hint, Phrase("flipper/one_tap"), look::Style::Light).Size(480, 80);
  hint->SetActive(false);
  gui->textOneTap = hint;
}

void AddSkip(Handle<Node> screen, Handle<GameManager>) {
  const look::ButtonView skip =
      look::Button(screen, "flipper/skip", look::Blue, look::Icon("video"), Phrase("common/skip"))
          .Size(300, 96)
          .At(0, -572);
  const auto offer = skip->Add<TW_TBI>();
  offer->Setup(economy::offers::kFlipperSkip, 30, {}, "AD_Skip_Pinball");
  // The helper is looked up at the press; without one the press does nothing.
  offer->action = [] {
    if (const auto helper = TW_Helper::Instance) helper->SkipLevel();
  };
  offer->tweenAlpha = AddTween<TweenAlpha>(skip, 0, 1, 0.3f);
  // Faded out, it takes no press.
  offer->tweenAlpha->onFinished.Add(skip.node, [](Node& button) {
    // The tween also finishes when fading in; with alpha at 1 the button stays.
    if (AlphaOf(&button) <= 0) button.SetActive(false);
  });
  skip.OnClick(offer, &TW_TBI::OnClick);
  // Hidden at first, in the same state that a finished fade-out leaves.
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

}  // namespace

// Both panels span the whole screen, so they are not told apart by place: GameManager sets
// InputControl to StartBall before a launch and to PlayGame after it.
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
    j.area = launchWidget;
    j.camera = camera;
    const Handle<Node> anchor = launch->AddChild("band");
    j.root = anchor->Add<Widget>([](Widget& w) { w.size = {10, 10}; });
    j.canvasGroup = anchor->Add<Panel>([](Panel& group) { group.alpha = 0; });
    j.stretch = look::Plate(anchor, Vec2(30), look::kPaper.WithAlpha(0.55f)).sprite;
    j.stick = look::Shape(anchor, "circle", Vec2(64), look::kPaper.WithAlpha(0.85f)).sprite;
  });
}

void BuildGameScene(Handle<Node> root) {
  Model& model = Core::M();
  // Wood is what remains once neon and steam are ruled out.
  const look::Sky sky = model.IsNeon() ? look::kNightSky : model.IsSteam() ? look::kMintSky : look::kSunsetSky;
  const Handle<Camera> camera = look::FlatStage(root, kHalfHeight, sky).camera;
  const Handle<Node> controller = root->AddChild("game");
  const auto game = controller->Add<GameManager>([](GameManager& g) {
    // The splats and masks are drawn with the sprites' own material, each with its mask number.
    g.materialClippedSprite = g.materialStencilSprite = Material::DefaultSprite();
  });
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
  // The win and lose windows, loaded by the window system when they open. They bring their own dim, and stay under
  // the home button.
  const Handle<Node> popup = screen->AddChild("popup layer");
  popup->Add<Widget>([](Widget& w) {
    w.size = kScreenSize;
    w.ignoresPointer = true;
  });
  game->managerGUI->gui_manager_popup = popup->Add<GUI_MANAGER_POPUP>([&](GUI_MANAGER_POPUP& layer) {
    // A window stands 128 above the middle of its area: the area is as far below it.
    layer.area = look::Group(popup, "area").At(0, -128);
  });
  // The loader outlives the scene, so every build has to point it at the new area.
  GUILoader::Q()->windowsParent = game->managerGUI->gui_manager_popup->area;
  // Registered before play starts: ManagerGUI opens no window whose template is not known to the
  // loader.
  AddWindowTemplates();
  const Handle<SFG_TW> shop = economy::AddShop<SFG_TW>(screen, kShopTable, {.buttonPosition = {292, kHudY}});
  shop->objectsForSetActive = {game->managerGUI->hud};
}

void AddFlipperToHub(const hub::Hub& hub) {
  const auto helper = hub.services->AddChild("flipper")->Add<TW_Helper>();
  // The helper is added first and stays even without a wallet bar; then its two base labels are
  // left unset.
  if (!hub.walletBar) return;
  for (const auto& [name, label] :
       {std::pair{"label/coins", &helper->baseLabelMoney}, std::pair{"label/crystals", &helper->baseLabelCrystals}}) {
    // A name that is not found leaves that label untouched.
    if (const Handle<Node> found = hub.walletBar->Find(name)) *label = found->Get<Label>();
  }
}

hub::Card FlipperCard() {
  return {"game/flipper", "flipper/title", "flipper/card", hub::OpensWith<TW_BtnLoadGame>(kSceneName),
          economy::LIA_ItemType::Pinball};
}

}  // namespace flipper
