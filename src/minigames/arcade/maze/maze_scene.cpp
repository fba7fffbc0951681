/*
 * Builds the maze scene from its data tables and wires the parts together. The game component is
 * made first, then the ball settings, the board and the ball, each stored in the game as it
 * appears. Effects and controls come last because they take the board, the ball and the tweens
 * from the game. From then on the parts talk through events: the board reports that it is built or
 * painted, the ball reports bumps, and the end of the move tween returns to the ball.
 */
#include "minigames/arcade/maze/maze_scene.hpp"

#include "economy/shop/shop_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_texture.hpp"
#include "hub/slots/slots_scene.hpp"
#include "look/look.hpp"
#include "minigames/arcade/maze/maze_ball.hpp"
#include "minigames/arcade/maze/maze_ball_settings.hpp"
#include "minigames/arcade/maze/maze_effects.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"
#include "minigames/arcade/maze/maze_tbi.hpp"
#include "minigames/arcade/maze/sfg_maze.hpp"
#include "minigames/common/level_hud_scene.hpp"

namespace Maze {
namespace {

constexpr float kBoardY = -38;
constexpr float kModelSize = 100;
constexpr int kNotes = 12;
constexpr float kAdmireSeconds = 0.85f;  // the finished board is in view before the win window comes
constexpr look::Sky kDaylight{kWhite, Color::Hex(0xfbe3f5)};  // multiplies the background's colour

Handle<Maze_BallSettings> AddBallSettings(Handle<Node> root, const Data& table) {
  return root->Add<Maze_BallSettings>([&](Maze_BallSettings& settings) {
    settings.backGroundColors = table["backgrounds"].Colors();
    table["backgrounds"].Require(!settings.backGroundColors.empty(), "there must be a colour");
    const auto shop = economy::ShopTable::Load(kShopTable);
    for (const economy::ShopItem& item : shop.tabs.at(0).items) {
      // The settings are stored by position, and the controller picks one by the number of the
      // selected shop item. The third ball must therefore carry index 2, or another ball's look
      // would be used.
      item.row.Require(item.index == std::ssize(settings.ballSettings), "the balls are numbered by their order");
      settings.ballSettings.push_back(BallSetting::Read(item.row));
    }
  });
}

// The shader's name also serves as the name of the new child node.
Handle<UITexture> AddShaded(Handle<Node> parent, std::string_view shader) {
  return parent->AddChild(std::string(shader))->Add<UITexture>([&](UITexture& picture) {
    picture.material = Material::ForSprites(shader);
  });
}

Handle<Maze_LevelController> AddBoard(Handle<Node> board, Handle<Node> background, const Data& table) {
  return board->Add<Maze_LevelController>([&](Maze_LevelController& levels) {
    levels.colorFloor = table["floor"].AsColor();
    levels.colorCell_Floor = table["floorLines"].AsColor();
    levels.maxBackGoundSimilarity = table["maxBackgroundSimilarity"].Float();
    levels.borderSprites = table["rails"].Map([](const Data& path) { return LoadTexture(path.String()); });
    table["rails"].Require(!levels.borderSprites.empty(), "there must be a pattern");
    levels.backGoundUI = background->Get<Widget>();
    levels.gameSpriteUI = AddShaded(board, "maze_floor");
    levels.borderSpriteUI = AddShaded(board, "maze_rails");
    // One unit to a pixel of the mask. It is 20 wider than the board, which leaves 10 on either
    // side for the outline.
    levels.borderSpriteUI->size = {levels.borderMaskWidth, levels.borderMaskHeight};
  });
}

Handle<ParticleSystem> AddTrail(Handle<Node> ball) {
  const Handle<ParticleSystem> trail = look::Splash(ball).Named("trail").Automatic().particles;
  trail->loop = true;
  // The trail is silent until something turns it on. It then gives a steady 90 particles a second
  // with no burst, so with lives of up to half a second about 45 are alive at most.
  trail->emitting = false;
  trail->burst = 0;
  trail->rate = 90;
  trail->shape = ParticleSystem::Shape::Circle;
  trail->radius = 26;
  trail->startSpeed = {10, 70};
  trail->startSize = {14, 46};
  trail->startLifetime = {0.25f, 0.5f};
  trail->gravity = {};
  trail->palette = {};
  trail->sizeOverLifetime = {1, 0.6f, 0};
  return trail;
}

Handle<Node> AddSlimeBall(Handle<Node> model) {
  // The sphere is 88 units across, a little smaller than the rim picture of 100 laid over it.
  constexpr float kRadius = kModelSize * 0.44f;
  const look::GroupView slime = look::Group(model, "slime").Hidden();
  const auto sphere = AddMesh(slime, "sphere", Shapes::Sphere(kRadius), look::Toy(look::kPink));
  hub::MakeSlimeBall(sphere, kGameName, kRadius);
  // Both ends are the same pose, 0 and 360 degrees being equal, so the loop shows no jump. The
  // tilt of 20 degrees stays constant.
  AddEndlessTween<TweenRotation>(sphere->node, {20, 0, 0}, {20, 360, 0}, 7, Tween::Style::Loop);
  look::Picture(slime, look::Icon("maze/slime_rim"), kModelSize);
  return slime;
}

Handle<Maze_Ball> AddBall(Handle<Node> board, Handle<Node> root) {
  const Handle<Node> node = board->AddChild("ball");
  return node->Add<Maze_Ball>([&](Maze_Ball& ball) {
    // Divided by the model's 100 units to make a scale: times a cell of 40 it gives 0.456, a ball
    // 45.6 units wide.
    ball.baseSize = 1.14f / kModelSize;
    ball.stretchMultiplier = 1.3f;
    ball.trail = AddTrail(node);
    // Two nested nodes, so that two animations need not share one: `tweenScale` works on the inner
    // node, and Maze_Effects is handed the outer one.
    ball.model = node->AddChild("jelly")->AddChild("model");
    // Nothing of the ball can be seen until its scale is raised.
    ball.model->SetLocalScale(0);
    look::Picture(ball.model, look::Icon("maze/shadow"), kModelSize * 1.4f);
    ball.ballSprite = look::Picture(ball.model, look::Icon("slime"), kModelSize).sprite;
    ball.slimeBall = AddSlimeBall(ball.model);
    ball.tweenScale = AddTween<TweenScale>(ball.model, {}, {}, 0.16f, Ease::OutQuad);
    // The end points are empty and the duration is zero, so both have to be set before the tween
    // can carry the ball anywhere.
    ball.moveTween = AddTween<TweenPosition>(node, {}, {}, 0);
    ball.moveTween->ignoreTimeScale = false;
    // Hooked up once here, not at each slide, or the handler would run several times for one move.
    ball.moveTween->onFinished.Add(&ball, &Maze_Ball::EndTweenMove);
    ball.soundMove = minigames::AddSound(root, "maze_roll");
    // Loops until it is stopped. The controller pauses it when the game is paused or a gift is
    // shown.
    ball.soundMove->loop = true;
  });
}

void AddParticles(Maze_Effects& effects) {
  // All three particle systems hang on this one node, so moving it places them together.
  effects.cursor = effects.board->AddChild("effects");
  effects.stars = look::Sparkles(effects.cursor).particles;

  effects.splash = look::Splash(effects.cursor).particles;
  effects.splash->shape = ParticleSystem::Shape::Fan;
  effects.splash->spread = 100;
  effects.splash->gravity = {};
  // Without gravity, drag alone slows the drops after their fast start.
  effects.splash->drag = 6;
  effects.splash->startSpeed = {350, 900};

  effects.ripple = look::Splash(effects.cursor).particles;
  effects.ripple->sprites = {LoadSprite("maze/ripple")};
  effects.ripple->palette = {};
  effects.ripple->gravity = {};
  // The ring stays in place and changes size: from 80 units it swells to 125, then settles through
  // 115 to 100 as it fades.
  effects.ripple->startSpeed = 0;
  effects.ripple->startSize = 100;
  effects.ripple->startLifetime = 0.4f;
  effects.ripple->sizeOverLifetime = {0.8f, 1.25f, 1.15f, 1};
  effects.ripple->colorOverLifetime = Gradient::FadeOut(0.15f);
}

void AddEffects(Handle<Node> screen, Handle<Maze_MainController> game) {
  const auto effects = screen->Add<Maze_Effects>([&](Maze_Effects& made) {
    made.mc = game;
    made.board = game->levelController->node;
    made.frame = made.board->Parent();
    made.jelly = game->ball->model->Parent();
    AddParticles(made);
    // The effects were added after the ball. Taking the ball's index puts them before it among the
    // board's children.
    made.cursor->SetSiblingIndex(game->ball->node->SiblingIndex());
    made.hint = look::Group(screen, "hint");
    look::Label(made.hint, Phrase("maze/hint"), look::Style::Light)
        .Named("maze/hint")
        .Size(620, 100)
        .At(0, -420)
        .Pulse();
    look::Hand(made.hint, {380, 0}).At(-190, -250);
    made.sound = screen->Add<AudioSource>();
    // The clips are numbered from 0 to 11.
    for (int i = 0; i < kNotes; ++i) made.notes.push_back(LoadAudioClip(fmt::format("Sounds/maze_note_{}", i)));
    made.bumpSound = LoadAudioClip("Sounds/maze_bump");
    made.shineSound = LoadAudioClip("Sounds/maze_shine");
  });
  // Subscribed after Add has returned, since the events need the finished handle.
  game->levelController->onBuilt.Add(effects, &Maze_Effects::OnBuilt);
  game->levelController->onPainted.Add(effects, &Maze_Effects::OnPainted);
  game->ball->onBump.Add(effects, &Maze_Effects::OnBump);
}

// Puts the win window on a panel that rises and fades in after a pause.
void AddWinPanel(const minigames::LevelHud& hud, Maze_MainController& game) {
  const look::GroupView panel = look::Group(hud.screen, "win panel").Hidden();
  panel->Add<Panel>();
  hud.win->SetParent(panel, Node::Keep::LocalPose);
  // The window itself stays shown, and the hidden panel around it decides when it is seen. The
  // click adds flying coins and crystals for show; the payment is made in the controller.
  hud.win.Shown().button.OnClick([] {
    look::FlyCoins({250, 510});
    look::FlyCrystals({470, 510}, 2);
  });
  // The controller's win window is now the panel, so opening it brings the window along.
  game.gameOverWindowWin = panel;
  game.winTweenPos = AddTween<TweenPosition>(panel, {0, -260, 0}, {}, 0.4f, Ease::OutBack);
  game.winTweenAlpha = AddTween<TweenAlpha>(panel, 0, 1, 0.2f);
  // The three tweens share one delay so that they start together. The rise takes another 0.4
  // seconds and ends 1.25 seconds after the win.
  game.winTween->delay = game.winTweenPos->delay = game.winTweenAlpha->delay = kAdmireSeconds;
}

void AddControls(Handle<Node> root, Handle<Maze_MainController> game) {
  const minigames::LevelHud hud = minigames::AddLevelHud(root, game);
  AddWinPanel(hud, *game);
  // Kept in the controller, which hides the button on a win and shows it again in Init.
  game->btnSkipLevel = look::Button(hud.screen, "maze/skip", look::Blue, look::Icon("video"), Phrase("common/skip"))
                           .Size(330, 96)
                           .At(0, -560)
                           .OnClick(root->Add<Maze_TBI>(), &Maze_TBI::OnClick);
  hub::AddSlimeSlots(root, kGameName);
  economy::AddShop<SFG_Maze>(hud.screen, kShopTable, {.addSlotView = hub::AddSlotView});
}

}  // namespace

void BuildMazeScene(Handle<Node> root) {
  Maze_Level::ProvideTemplates();
  const Data table = Data::Load("maze/maze");
  const auto game = root->Add<Maze_MainController>();
  game->minLevelRandom = table["levelsInOrder"].IntIn(1, LevelCount());
  // The upper limit is exclusive, so the 1 is what lets the last level be drawn: with 50 levels
  // this is 51.
  game->maxlevelRandom = LevelCount() + 1;
  game->ballSettings = AddBallSettings(root, table);

  const look::GroupView screen = look::Screen(root, "maze", look::Layer::Game, -1);
  const Handle<Node> background = look::Background(screen, kDaylight);
  // The frame carries the offset from the screen's centre, so the board inside can move around
  // zero without losing it.
  const Handle<Node> board = look::Group(look::Group(screen, "frame").At(0, kBoardY), "board");
  game->levelController = AddBoard(board, background, table);
  game->ball = AddBall(board, root);
  game->levelController->mc = game->ball->mc = game;
  AddEffects(screen, game);
  AddControls(root, game);
}

}  // namespace Maze
