/*
 * Plays the pouring game through its scene: a level number is stored, the scene is loaded, and
 * strokes in world units are fed as finger events. Begin, MoveThrough and Lift make up one stroke,
 * and each runs frames so that an event is handled before the next one is fed. Tests also set
 * fields of the controller, the drawing and the glasses directly, to reach a state without playing
 * up to it. Open must come first, because it fills the handles that everything else uses.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/arcade/half_glass/half_glass_scene.hpp"
#include "minigames/arcade/half_glass/hg_controller.hpp"
#include "minigames/arcade/half_glass/hg_draw.hpp"
#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_tube.hpp"
#include "minigames/pouring/hg_water_controller.hpp"
#include "support/engine_test.hpp"

namespace half_glass {
namespace {

using namespace pouring;

constexpr int kWithABlock = 2;  // it spans x 1..2 and y -2.7..-1.1
constexpr int kWithAFallingBall = 6;
constexpr int kWithTwoGlasses = 8;

class HalfGlassTest : public EngineTest {
 protected:
  void Open(int level) {
    Store::SetInt(HG_Controller::kLevelKey, level);
    LoadScene(kSceneName, BuildHalfGlassScene);
    RunFrames(2);
    // Taken afresh on each Open, since some tests load several levels and must not go on using
    // objects of the scene before.
    game = HG_Controller::Instance;
    draw = HG_Draw::Instance;
    water = HG_WaterController::Instance;
  }

  // The world's origin is the middle of the screen and a unit is 128 across: (-2, 1) lands 256 to
  // the left of the middle and 128 above it.
  static Vec2 OnScreen(Vec2 world) { return kScreenSize / 2.f + world * 128.f; }
  void Press(Vec2 world) {
    Input::Feed::FingerDown(0, OnScreen(world));
    RunFrames();
  }
  void MoveThrough(std::initializer_list<Vec2> points) {
    for (const Vec2& point : points) {
      Input::Feed::FingerMove(0, OnScreen(point));
      RunFrames();
    }
  }
  void Lift() {
    Input::Feed::FingerUp(0);
    RunFrames();
  }
  // The point of the press itself takes no ink.
  void Begin(Vec2 firstPoint) {
    // The press lands 0.01 to the side, so that going to firstPoint is a real move and firstPoint
    // becomes the first point of the stroke.
    Press(firstPoint + Vec2(0.01f, 0));
    MoveThrough({firstPoint});
  }
  void DrawLine(Vec2 from, Vec2 to) {
    Begin(from);
    MoveThrough({to});
    Lift();
  }

  Handle<HG_Controller> game;
  Handle<HG_Draw> draw;
  Handle<HG_WaterController> water;
};

TEST_F(HalfGlassTest, ATapStartsNothingAndALineStartsTheWaterAndFallsAboutItsMiddle) {
  Open(kWithABlock);
  Tap(OnScreen({-2, 1}));
  EXPECT_TRUE(draw->curves.empty());
  EXPECT_FALSE(water->isPour);

  DrawLine({-2.5f, 1}, {-0.5f, 1});
  EXPECT_TRUE(water->isPour);
  // The ink starts at 20, and a line from x -2.5 to -0.5 uses 2 of it.
  EXPECT_NEAR(draw->curDistance, 18, 1e-3);
  EXPECT_NEAR(Distance(draw->curves.at(0)->Position(), Vec3(-1.5f, 1, 0)), 0, 1e-3);
  RunSeconds(0.3);
  EXPECT_LT(draw->curves.at(0)->Child(0)->Position().y, 0.8f);
}

TEST_F(HalfGlassTest, AStrokeKeepsOutOfShapesAndCanGoAroundThem) {
  Open(kWithABlock);
  Begin({1.5f, -2});
  EXPECT_TRUE(draw->curPoints.empty());
  MoveThrough({{0.5f, -1.05f}});
  ASSERT_EQ(draw->curPoints.size(), 1u);

  MoveThrough({{2.5f, -1.05f}});  // over the block, but by less than the clearance
  // The block's top is at -1.1, so this path passes only 0.05 above it. The point is refused and
  // the gray line shows instead.
  EXPECT_EQ(draw->curPoints.size(), 1u);
  EXPECT_TRUE(draw->grayLine->IsActiveSelf());
  // At -0.8 the path clears the block by 0.3. With the starting point that makes four places but
  // three points, since the step of 0.05 is too short to add one.
  MoveThrough({{0.5f, -0.8f}, {0.55f, -0.8f}, {2.5f, -0.8f}});
  EXPECT_EQ(draw->curPoints.size(), 3u);
  EXPECT_FALSE(draw->grayLine->IsActiveSelf());
}

TEST_F(HalfGlassTest, AStrokeEndsInTheTopStripAndWithTheInk) {
  Open(kWithABlock);
  Begin({-1, 2});
  MoveThrough({{-1, 3}, {-1, 3.6f}, {-2, 2}});
  EXPECT_FALSE(draw->curCurve);
  // Only the stretch from y 2 to 3 was paid for, 1 of the 20. The point at 3.6 ended the stroke,
  // and the one after it cost nothing though the finger was still down.
  EXPECT_NEAR(draw->curDistance, 19, 1e-3);
  Lift();

  draw->curDistance = 1;
  Begin({0, 0});
  MoveThrough({{1.5f, 0}, {1.5f, 1}});
  Lift();
  // The last stretch may overdraw: 1.5 taken from 1 leaves -0.5, which GetPercent shows as 0. The
  // move after it takes no more ink, and a new line adds no curve.
  EXPECT_NEAR(draw->curDistance, -0.5f, 1e-3);
  EXPECT_EQ(draw->GetPercent(), 0);
  DrawLine({2, 2}, {2.5f, 2});
  EXPECT_EQ(draw->curves.size(), 2u);
}

TEST_F(HalfGlassTest, ALineJoinsAnEarlierOneThatHasFallenAcrossIt) {
  Open(kWithABlock);
  DrawLine({-2.4f, 3}, {-2.4f, 1});
  const Handle<Node> earlier = draw->curves.at(0);
  // This stroke crosses x -2.4 at height 0.5 and is held there while the earlier line falls. That
  // line is 2 long with its middle at 2, so once the middle is below 1 its lower end has passed
  // the stroke, provided it stays upright.
  Begin({-2.7f, 0.5f});
  MoveThrough({{-2, 0.5f}});
  while (earlier->Position().y > 1) RunFrames();
  const float secondsLeft = game->timerGame;
  Lift();
  EXPECT_EQ(earlier->ChildCount(), 2);
  EXPECT_EQ(draw->curves.size(), 2u);
  // The second line must not restart the countdown that the first one began.
  EXPECT_LT(game->timerGame, secondsLeft);
}

TEST_F(HalfGlassTest, TheFirstLevelsFreeHintStaysUp) {
  Open(1);
  EXPECT_TRUE(game->curLevel->hintObject->IsActiveInScene());
  EXPECT_EQ(Store::GetInt("HG_Controller_CountHits"), 2);
  Open(2);
  EXPECT_FALSE(game->curLevel->hintObject->IsActiveInScene());
}

TEST_F(HalfGlassTest, ARetryWaitsFrozenEvenAfterALossInMidStroke) {
  Open(kWithAFallingBall);
  // A copy, so that position still holds the starting place after the ball has fallen.
  const RigidBodyItem ball = game->curLevel->rbItems.at(0);
  DrawLine({2, -1}, {2.5f, -1});
  // This stroke is left unfinished on purpose. The two assertions below make sure that the gray
  // line is up and the ball has moved, or the reset would have nothing to undo.
  Begin({1.5f, -3.56f});
  MoveThrough({{-0.2f, -3.56f}});
  RunSeconds(0.5);
  ASSERT_TRUE(draw->grayLine->IsActiveSelf());
  ASSERT_LT(ball.rb->node->Position().y, ball.position.y - 0.5f);

  game->BtnReset();
  RunSeconds(1.5);
  EXPECT_FALSE(draw->grayLine->IsActiveSelf());
  // The finger has been down since before the reset, and the rest of its path must neither use ink
  // nor start the water.
  MoveThrough({{2, 0}, {2, 1}});
  Lift();
  EXPECT_EQ(draw->GetPercent(), 100);
  EXPECT_FALSE(water->isPour);
  EXPECT_EQ(ball.rb->node->Position(), ball.position);
}

TEST_F(HalfGlassTest, AFallingLineThudsAndAGlassThatLeavesLoses) {
  Open(kWithABlock);
  // The line lies wholly above the block, whose top is 0.6 lower. It is still falling after 0.25
  // seconds and has landed by 0.4.
  DrawLine({1.2f, -0.5f}, {1.8f, -0.5f});
  RunSeconds(0.25);
  EXPECT_FALSE(game->soundCollision->IsPlaying());
  RunSeconds(0.15);
  EXPECT_TRUE(game->soundCollision->IsPlaying());

  game->glass->node->SetPosition({0, -8, 0});
  RunSeconds(0.4);
  EXPECT_EQ(game->countLoses, 1);
  EXPECT_TRUE(game->isStart);
}

TEST_F(HalfGlassTest, BothGlassesMustBeFullAndThenTheCountdownCannotLose) {
  Open(kWithTwoGlasses);
  game->ResetTimer(true);
  // Half a second is less than the wait before the winning window, so a countdown that went on
  // after both glasses were full would run out first and count a loss.
  game->timerGame = 0.5f;
  game->glass->isGlassFilled = true;
  game->GlassFilled();
  EXPECT_TRUE(game->isStart);

  game->glass2->isGlassFilled = true;
  game->GlassFilled();
  RunSeconds(1.5);
  EXPECT_FALSE(game->gameOverWindowWin->IsActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(game->gameOverWindowWin->IsActiveSelf());
  EXPECT_EQ(game->countLoses, 0);
}

TEST_F(HalfGlassTest, AFullGlassCountsOnceForAPlayerWhoLeavesBeforeTheWindow) {
  Open(kWithABlock);
  game->glass->isGlassFilled = true;
  game->GlassFilled();
  RunSeconds(1.5);
  // The window opens between 1.5 and 1.7 seconds after the filling, so this settles the win just
  // before it. The second call must not move the level on again, nor may the window still appear.
  game->SettleWin();
  RunSeconds(1);
  game->SettleWin();
  EXPECT_EQ(Store::GetInt(HG_Controller::kLevelKey), kWithABlock + 1);
  EXPECT_FALSE(game->gameOverWindowWin->IsActiveSelf());
}

TEST_F(HalfGlassTest, InterstitialsFollowEveryThirdLevelAndLaterEverySecond) {
  Open(1);
  std::vector<int> levels;
  for (game->currentLevel = 1; game->currentLevel <= 14; ++game->currentLevel) {
    if (game->IsNeedShowIntBanner()) levels.push_back(game->currentLevel);
  }
  EXPECT_EQ(levels, (std::vector{3, 6, 8, 10, 12, 14}));
}

TEST_F(HalfGlassTest, AStoredChoiceThatIsNotOnSaleIsTheFirstItem) {
  for (const int stored : {-7, 9, INT_MAX}) {
    for (const char* key : {"HG_Glass_Skin", "HG_Shop_GlassSkin_CurrentItemNum", "HG_Shop_ColorDrop_CurrentItemNum",
                            "HG_Shop_ColorLine_CurrentItemNum"}) {
      Store::SetInt(key, stored);
    }
    Open(1);
    EXPECT_EQ(TakeLogged("spritesGlass"), 0) << stored;
    EXPECT_EQ(game->glass->spriteRendererSkin->sprite, game->glass->skins.front());
    EXPECT_EQ(water->curColors, water->colorsPresets.front().colors);
  }
}

TEST_F(HalfGlassTest, ALineEndsWhenAnotherFingerLandsAsItsOwnLifts) {
  Open(kWithABlock);
  Begin({-2, 1});
  MoveThrough({{-1, 1}});
  // No frame runs between this lift and the next press, so the game meets both at once and cannot
  // rely on seeing a frame without a touch.
  Input::Feed::FingerUp(0);
  Press({0, 2});
  RunFrames(2);
  EXPECT_TRUE(water->isPour);
}

TEST_F(HalfGlassTest, TheRewardFollowsTheInkAndTriplesOnce) {
  // The coins follow 200 plus twice the whole percent of ink left out of 20. Using 3.9 leaves
  // 80.5, counted as 80, which gives 360 coins; using 4.1 leaves 79.5, counted as 79, which gives
  // 358. The crystals drop from 4 to 2 between those rows, and overspent ink counts as 0 percent.
  const struct {
    float inkUsed;
    int coins, crystals;
  } kCases[] = {{1.9f, 380, 4}, {3.9f, 360, 4}, {4.1f, 358, 2}, {25, 200, 2}};
  for (const auto& row : kCases) {
    Open(3);
    draw->ReduceDistance(row.inkUsed);
    game->GameOver(true);
    game->IncreaseReward_x3();
    game->IncreaseReward_x3();
    EXPECT_EQ(game->curRewardMoney, 3 * row.coins) << row.inkUsed;
    EXPECT_EQ(game->curRewardCrystal, 3 * row.crystals) << row.inkUsed;
  }
}

TEST_F(HalfGlassTest, ADrawnLevelIsKeptUntilItIsWon) {
  constexpr const char* kKey = "HG_Controller_CurrentRandomLevel";
  Store::SetInt(kKey, kWithTwoGlasses);
  Open(500);
  game->BtnReset();
  RunSeconds(1);
  // The second glass shows that the reset kept the stored level. Only the win below clears the key
  // to -1.
  EXPECT_TRUE(game->glass2->isGlassEnabled);
  game->GameOver(true);
  EXPECT_EQ(Store::GetInt(kKey), -1);
}

TEST_F(HalfGlassTest, EveryLevelHasAHintAndTimeToPourItsDrops) {
  // A drop every three frames at 60 a second takes 0.05 seconds, so a level of 100 drops needs 5
  // seconds and 3 more to settle.
  constexpr float kSecondsPerDrop = 3 / 60.f, kToSettle = 3;
  Open(1);
  ASSERT_GE(game->maxLevel, 30);
  for (int number = 1; number <= game->maxLevel; ++number) {
    const auto level = Templates::Load(fmt::format("HG_Level_{}", number))->Get<HG_Level>();
    EXPECT_GT(level->hintObject->ChildCount(), 0) << number;
    EXPECT_LE(level->countDrops, std::ssize(water->drops)) << number;
    EXPECT_LT(level->countDrops * kSecondsPerDrop + kToSettle, game->timeGame) << number;
  }
}

TEST_F(HalfGlassTest, TheTubeRunsThroughItsColoursUntilItIsGivenOne) {
  constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
  Open(1);
  // A reference to the live colour, so each check below reads what the tube shows at that moment.
  const Color& shown = game->tube->tubeSprites.at(0)->spriteRenderer->color;
  game->tube->SetColors(std::vector{kRed, kBlue});
  for (int round = 0; round < 2; ++round) {
    RunSeconds(0.8);
    EXPECT_GT(shown.b, 0.9f);
    RunSeconds(0.8);
    EXPECT_GT(shown.r, 0.9f);
  }
  game->tube->SetColors(std::vector{kBlack});
  // Six colours are one too many: the call logs once and changes nothing, so the tube stays black.
  game->tube->SetColors(std::vector(6, kRed));
  RunSeconds(2);
  EXPECT_EQ(TakeLogged("Max 5"), 1);
  EXPECT_EQ(shown, kBlack);
}

}  // namespace
}  // namespace half_glass
