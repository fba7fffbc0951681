/*
 * Builds the game's scene: the world with its sky, tower, ball and camera, then the level's HUD,
 * the reward label and the ball shop. The builders share one HelixGame, created first, and fill in
 * its handles as they go. Order matters, since the camera's follower reads the ball that AddBall
 * provides, and the shop's button is hung on a group that must exist by then. The lab scene is the
 * same scene with a row of buttons that act on the finished game.
 */
#include "minigames/arcade/helix/helix_scene.hpp"

#include "economy/offers/action_offer.hpp"
#include "economy/shop/shop_scene.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/grid.hpp"
#include "hub/slots/slots_scene.hpp"
#include "look/look.hpp"
#include "minigames/arcade/helix/ball_scene.hpp"
#include "minigames/arcade/helix/colors_settings.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_camera.hpp"
#include "minigames/arcade/helix/helix_game_debug.hpp"
#include "minigames/arcade/helix/helix_reward.hpp"
#include "minigames/arcade/helix/measures.hpp"
#include "minigames/arcade/helix/sfg_helix.hpp"
#include "minigames/arcade/helix/tower_scene.hpp"
#include "minigames/common/level_hud_scene.hpp"

namespace helix {
namespace {

// Used both for the camera's first position and for the follower's offset. If the two differed,
// the view would not start where the follower wants it.
constexpr float kEyeOverBall = 1.7f;
constexpr float kEyeDistance = 4.7f;
// With 15 basic blocks the tallest tower has 62 rings, 1.45 apart, so its last ring lies about 88
// below the first.
constexpr float kSkyDepth = 110;  // past the foot of the tallest tower

// The second chance's offer.
class HelixSecondChanceTBI : public economy::ActionOffer {};

// Clouds and bubbles far behind the tower, which slide up slowly as the ball falls.
void AddScenery(Handle<Node> world) {
  const Handle<Node> sky = world->AddChild("scenery");
  // The fixed seed hangs the same sky each time the scene is built.
  RandomSource random(7);
  const auto hang = [&](std::string_view picture, Vec3 position, Vec2 size, float alpha) {
    const auto sprite = AddSprite(sky, "float", LoadSprite(picture), -1, position);
    sprite->size = size;
    sprite->billboard = true;
    sprite->color = kWhite.WithAlpha(alpha);
  };
  float side = 1;
  // The side flips on each round, so clouds alternate left and right while the bubble takes the
  // side opposite its cloud. Steps of 2.2 to 3.2 over 111 units make 35 to 51 rounds.
  for (float y = 1; y > -kSkyDepth; y -= random.Range(2.2f, 3.2f), side = -side) {
    hang("helix/cloud", {side * random.Range(2.5f, 3.3f), y, random.Range(6.f, 8.f)},
         Vec2(2, 1) * random.Range(1.f, 1.5f), 0.7f);
    hang("look/bubble", {-side * random.Range(1.5f, 2.2f), y + 1, 3}, Vec2(random.Range(0.25f, 0.5f)), 0.8f);
    hang("look/sparkle", {side * random.Range(1.3f, 2.f), y + 2, 2}, Vec2(random.Range(0.14f, 0.26f)), 0.9f);
  }
}

// The label is assembled once as a template, with everything that a copy needs to move, fade and
// remove itself.
Handle<HelixReward> RewardTemplate(Handle<Node> screen) {
  const Handle<Node> node = Templates::Create(screen, "reward");
  return node->Add<HelixReward>([&](HelixReward& reward) {
    const auto amount = look::Amount(node, "amount", look::Icon("coin"), "+ 0", look::Style::Light).Size(220, 76);
    reward.rewardLabel = amount.label;
    reward.minEndPosition = {-30, 200};
    reward.maxEndPosition = {30, 260};
    // The end points are left empty here, because HelixReward::OnCreate draws the target and
    // restarts the tween.
    reward.tweenPos = AddTween<TweenPosition>(node, {}, {}, 0.7f);
    // The end of the drift destroys the node. The fade below lasts the same 0.7 seconds, so the
    // label is fully transparent by then; change both times together.
    reward.tweenPos->onFinished.Add(&reward, &HelixReward::EndTween);
    AddTween<TweenAlpha>(node, 1, 0, 0.7f, Ease::InQuart)->PlayForward();
  });
}

// Connects the general shop to this game: its items become SFG_Helix_SelectItem, and the game
// receives the window, the grid and the item paths.
void AddBallShop(Handle<Node> screen, HelixGame& game) {
  const auto shop =
      economy::AddShop<SFG_Helix>(screen, kShopTable,
                                  {

                                      .cellsFolder = HelixGame::kShopBallsFolder,
                                      .addItem = [](Handle<Node> cell) { return cell->Add<SFG_Helix_SelectItem>(); },
                                      .addSlotView = hub::AddSlotView,
                                  });
  // Under this group the button shows and hides together with the hint.
  shop->shopButton->SetParent(game.btnOpenSelect);
  // The grid is filled on demand when the shop is opened, not while the scene is built.
  shop->shopButton->Get<Button>()->onClick.Add(&game, &HelixGame::TryInitShopBalls);

  // The balls are the shop's first section, and at() throws if the table has none.
  economy::SFG_Shop_Info& balls = shop->shopsInfos.at(0);
  game.ballSelect = shop->shopContainer;
  game.shopBallsGrid = balls.objectShop->Get<Grid>();
  game.shopBallsPaths = balls.shopItemsNames;
}

}  // namespace

void BuildHelixScene(Handle<Node> root) {
  const auto game = root->AddChild("game")->Add<HelixGame>();
  const Handle<Node> world = game->helixGameObj = root->AddChild("world");

  // The height of the ball's centre at rest on the first ring, which is centred on the origin:
  // 0.12 + 0.135 = 0.255. The camera therefore starts at 1.955.
  const float restingBall = kRingHeight / 2 + kBallRadius;
  const auto camera = look::Stage(world, {0, restingBall + kEyeOverBall, -kEyeDistance}, {0, -0.35f, 0}).camera;
  camera->farClip = 24;
  // The fog is full at 14, well before the far clip at 24, so rings fade out below instead of
  // being cut off.
  camera->fog = {.start = 6, .end = 14};
  AddScenery(world);
  AddTower(world, *game, camera);
  AddBall(world, *game);
  camera->node->Add<HelixCamera>([&](HelixCamera& follower) {
    follower.ball = game->ball->node;
    follower.heightOffset = kEyeOverBall;
  });
  game->soundThrowBlock = minigames::AddSound(world, "helix_pass");
  game->soundImmortalBallDestroy = minigames::AddSound(world, "helix_smash");

  const auto hud = minigames::AddLevelHud(root, game,
                                          {.hasTrack = true,
                                           .hasLoseWindow = true,
                                           .secondChance = economy::offers::kHelixSecondChance,
                                           .offer = root->AddChild("offer")->Add<HelixSecondChanceTBI>()});
  game->helixGameObjUI = hud.screen;
  game->rewardsParent = look::Group(hud.screen, "rewards").At(215, 110);
  game->rewardProtoform = RewardTemplate(hud.screen);
  game->btnOpenSelect = look::Group(hud.screen, "before the fall");
  look::TapToPlay(game->btnOpenSelect, Phrase("helix/hint"), {300, 0});
  hub::AddSlimeSlots(root, kSceneName);
  AddBallShop(hud.screen, *game);
}

void BuildHelixLabScene(Handle<Node> root) {
  BuildHelixScene(root);
  const auto tools = look::Row(look::Screen(root, "lab", look::Layer::Game, 1), 12).At(0, -580);
  look::Button(tools, "lab/level", look::Violet, look::Icon("skip"))
      .OnClick(tools->Add<HelixGameDebug>(), [](HelixGameDebug& debug) {
        // SetCurrentLevel steps back one level and wins it. From level 10 the value is 35, so
        // level 34 is the one that is won.
        debug.value_SetCurrentLevel = HelixGame::Instance->currentLevel + 25;
        debug.SetCurrentLevel();
      });
  look::Button(tools, "lab/theme", look::Violet, look::Icon("brush"))
      .OnClick(root->GetInChildren<ColorsSettings>(Inactive::Include), [](ColorsSettings& colors) {
        // The index wraps from the last theme to the first. AddTower requires at least one theme,
        // so the divisor is not zero.
        colors.DebugColorIndex = (colors.DebugColorIndex + 1) % static_cast<int>(colors.colorSettings.size());
        colors.SetSettings();
      });
  const auto game = root->GetInChildren<HelixGame>(Inactive::Include);
  look::Button(tools, "lab/shop", look::Amber, look::Icon("shop")).OnClick(game, &HelixGame::CloseMakeAndSelect);
  look::Button(tools, "lab/banner", look::Blue, look::Icon("video_white")).OnClick(game, &HelixGame::ShowIntBanner);
  look::Button(tools, "lab/forget", look::Pink, look::Icon("trash")).OnClick(game, &HelixGame::ClearKeystash);
}

}  // namespace helix
