/*
 * Plays the maze game in simulated frames and checks swipes, painting, wins, rewards, shop pauses,
 * ads, damaged saves and looks. Most tests load the scene, swap in a small board or change its
 * state, feed finger input, let time pass, then read the ball, the board's pixels and the stored
 * level. A level is won by painting its last cell or by SkipLevel, which stores the next number at
 * once; BtnPlayAfterWin then starts that level.
 */
#include "economy/shop/sfg.hpp"
#include "engine/assets/data.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/store.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "minigames/arcade/maze/maze_ball.hpp"
#include "minigames/arcade/maze/maze_ball_settings.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"
#include "minigames/arcade/maze/maze_scene.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/iads.hpp"
#include "support/engine_test.hpp"

namespace Maze {
namespace {

constexpr const char* kLevelKey = "Maze_CurrentLevel";
constexpr const char* kDrawnKey = "Maze_CurrentRandomLevel";
// One swipe right paints the three cells beyond the start and wins.
constexpr const char* kCorridor = R"(["####", "####", "####", "o..."])";

class CountingAds : public shell::IAds {
 public:
  std::vector<int> shownAfterLevels;

  void InitAds() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  // The win has already stored the next level when an ad is shown, so one less is the level just
  // won.
  void ShowInterstitial() override { shownAfterLevels.push_back(Store::GetInt(kLevelKey) - 1); }
  void ShowRewarded(Callback<>) override {}
  bool IsRewardedAvailable() override { return false; }
};

class MazeGame : public EngineTest {
 protected:
  void Open() {
    LoadScene(kSceneName, BuildMazeScene);
    RunFrames(2);
  }

  // Opens level 1 with another board.
  void OpenOn(std::string_view rows) {
    Open();
    Use(Maze_Layout::Read(Data::Parse(rows, "test")));
    // The ball comes after the board, because it takes its start cell from it.
    Ball().Init();
    RunFrames(2);
  }

  void Use(const Maze_Layout& layout) {
    Board().level->SetLayout(layout);
    Board().Init(Board().level);
  }

  // A finger that moves by `step` in each of some frames.
  void Drag(Vec2 step, int frames = 1) {
    Vec2 point{200, 400};
    Input::Feed::FingerDown(0, point);
    RunFrames();
    for (int i = 0; i < frames; ++i) {
      Input::Feed::FingerMove(0, point += step);
      RunFrames();
    }
    Input::Feed::FingerUp(0);
    RunFrames();
  }

  // Cells are 10 pixels wide and count from the top, while the texture counts from the bottom. The
  // default inset reads a cell's middle and 0 its edge: cell (2, 3) is read at x = 25, 35 pixels
  // below the top row.
  Color32 FloorAt(int x, int y, int inset = 5) {
    return Board().gameSprite->Pixels().Get(x * 10 + inset, Board().gameSprite->Height() - 1 - (y * 10 + inset));
  }

  static Maze_MainController& Game() { return *Maze_MainController::Instance; }
  static Maze_LevelController& Board() { return *Game().levelController; }
  static Maze_Ball& Ball() { return *Game().ball; }
  static economy::SFG& Shop() { return *economy::SFG::Instance; }
};

TEST(MazeRules, ASwipeIsSixPixelsInAFrameAndATieIsVertical) {
  // The limit is per axis, not along the diagonal: (5.9, -5.9) is about 8.3 long and still no
  // swipe. With -7 against 6 the larger part decides.
  const std::pair<Vec2, std::optional<Vec2i>> cases[] = {
      {{6, 0}, DirRight}, {{5.9f, -5.9f}, std::nullopt}, {{-7, 6}, DirLeft}, {{8, 8}, DirUp}, {{2, -6}, DirDown}};
  for (const auto& [delta, direction] : cases) EXPECT_EQ(SwipeDirection(delta), direction) << delta.x << " " << delta.y;
}

TEST(MazeRules, TheRewardShrinksWithTheTimeTaken) {
  // 300 coins up to 10 seconds, then 20 less for each whole second, down to 100: 15.5 counts as 15
  // and gives 300 - 5 * 20 = 200. The last time does not fit an int, so it must be limited before
  // any conversion.
  const std::pair<float, int> cases[] = {{0, 300},     {9.9f, 300},  {10, 300}, {11, 280},
                                         {15.5f, 200}, {19.9f, 120}, {20, 100}, {1e12f, 100}};
  for (const auto& [seconds, coins] : cases) EXPECT_EQ(CoinsForTime(seconds), coins) << seconds;
}

TEST_F(MazeGame, TheBallSlidesToTheWallPaintsOnceAndIsUsedUp) {
  OpenOn(R"(["....", "###.", "###.", "o..."])");
  // Ten open cells, less the one the ball starts on.
  EXPECT_EQ(Board().level->countFloor, 9);

  Drag({10, 0});
  Drag({-10, 0});  // not heard while it slides
  RunSeconds(1);
  EXPECT_EQ(Ball().ballPos, Vec2i(3, 3));
  // Cells are 110 across and the board is centred, so column 3 of 4 lies at (3 - 1.5) * 110 = 165.
  EXPECT_EQ(Ball().node->LocalPosition(), Vec3(165, -165, 0));
  EXPECT_EQ(FloorAt(2, 3), Color32(Board().colorFloorPainted));
  EXPECT_EQ(FloorAt(2, 3, 0), Color32((Board().colorFloorPainted * 0.7f).WithAlpha(1)));
  EXPECT_EQ(FloorAt(2, 0), Color32(Board().colorFloor));
  EXPECT_EQ(FloorAt(1, 1).a, 0);

  // Left and right only cross painted cells, so six stay unpainted until the swipe up paints
  // three.
  for (const Vec2& swipe : {Vec2(-10, 0), Vec2(10, 0), Vec2(0, 10)}) {
    Drag(swipe);
    RunSeconds(1);
  }
  EXPECT_EQ(Board().level->countFloor, 3);
  EXPECT_FLOAT_EQ(Ball().currentSizeMultiplier, 0.825f);

  Drag({-10, 0});
  RunSeconds(1);
  EXPECT_EQ(Store::GetInt(kLevelKey), 2);
  EXPECT_EQ(Ball().model->LocalScale(), Vec3(0));
}

TEST_F(MazeGame, ASlowDragTwoFingersOrAGiftMoveNothing) {
  OpenOn(kCorridor);
  Drag({5, 0}, 40);

  Input::Feed::FingerDown(1, {600, 300});
  Drag({20, 0}, 3);
  Input::Feed::FingerUp(1);
  RunFrames(2);

  hub::GiftWindow::OnGetGiftOpen.Raise();
  Drag({20, 0});
  EXPECT_EQ(Ball().ballPos, Vec2i(0, 3));

  hub::GiftWindow::OnGetGiftClose.Raise();
  Drag({20, 0});
  EXPECT_TRUE(Ball().IsMoving());
}

TEST_F(MazeGame, ASkipDuringTheLastSlideWinsOnce) {
  OpenOn(kCorridor);
  Drag({10, 0});
  // The skip stores level 2 while the ball slides on to the last cell; a second win there would
  // store 3.
  Game().SkipLevel();
  RunSeconds(1);
  EXPECT_EQ(Board().level->countFloor, 0);
  EXPECT_EQ(Store::GetInt(kLevelKey), 2);
}

TEST_F(MazeGame, TheShopHoldsASlideAndDoesNotRestartAWonLevel) {
  OpenOn(kCorridor);
  Drag({10, 0});
  Shop().BtnOpenShop();
  const float played = Game().gameTimer;
  const Color oldPaint = Board().colorFloorPainted;
  Shop().SelectItem(kBallsTab, 4, false);
  RunSeconds(1);
  EXPECT_EQ(Game().gameTimer, played);
  EXPECT_EQ(Board().level->countFloor, 3);

  Shop().CloseShop();
  RunSeconds(1);
  EXPECT_EQ(Store::GetInt(kLevelKey), 2);
  // The start cell was painted before the new ball was picked and keeps its colour; the next cell
  // is painted after it.
  EXPECT_EQ(FloorAt(0, 3), Color32(oldPaint));
  EXPECT_NE(FloorAt(1, 3), Color32(oldPaint));

  Shop().BtnOpenShop();
  Shop().CloseShop();
  EXPECT_FALSE(Game().isStart);
}

TEST_F(MazeGame, TheNextLevelStartsCleanThoughTheBallWasStillSliding) {
  OpenOn(kCorridor);
  Drag({10, 0});
  Game().SkipLevel();
  Game().BtnPlayAfterWin();
  RunSeconds(1);
  EXPECT_EQ(Ball().ballPos, LevelLayout(2).StartCell());
  EXPECT_EQ(Board().level->countFloor, LevelLayout(2).FloorCount() - 1);
  EXPECT_FALSE(Ball().IsMoving());
}

TEST_F(MazeGame, EveryLevelNumberHasABoardAndLateOnesAreDrawn) {
  Open();
  for (int level = 1; level <= 500; ++level) {
    const int board = level <= 60 ? level : Store::GetInt(kDrawnKey);
    // Past level 60 the draw must not fall back to a board before 60.
    ASSERT_GE(board, std::min(level, 60));
    ASSERT_EQ(Board().level->Rows(), LevelLayout(board).Rows()) << level;
    Game().SkipLevel();
    ASSERT_EQ(Store::GetInt(kDrawnKey), -1);
    Game().BtnPlayAfterWin();
    RunFrames();
  }
}

TEST_F(MazeGame, EveryThirdWinBringsAnInterstitialUnlessItBringsTheReview) {
  Open();
  Node::Create("ads")->Add<shell::AdsManager>();
  const auto ads = Node::Create("back-end")->Add<CountingAds>();
  shell::AdsManager::InitAds(ads);
  // Level 9 would be the third win to bring an ad, but the review takes its place.
  Game().levelToShowReviewDialog = 9;
  for (int level = 1; level <= 13; ++level) {
    Game().SkipLevel();
    Game().BtnPlayAfterWin();
    Game().BtnPlayAfterWin();  // a second press does nothing
  }
  EXPECT_EQ(ads->shownAfterLevels, (std::vector{3, 6, 12}));
}

TEST_F(MazeGame, DamagedKeysStillGiveAGame) {
  Store::SetInt(kLevelKey, -3);
  Store::SetInt("Maze_Shop_Balls_CurrentItemNum", 77);
  Open();
  EXPECT_EQ(Game().currentLevel, 1);
  EXPECT_EQ(Game().ballSettings->curIndexSetting, 0);

  Store::SetInt(kLevelKey, 200);
  Store::SetInt(kDrawnKey, 4000);
  Open();
  EXPECT_EQ(Board().level->Rows(), LevelLayout(Store::GetInt(kDrawnKey)).Rows());
}

TEST_F(MazeGame, TheMaskFollowsTheOutlineAndIsCutOffWhereABoardIsTooTall) {
  const auto isBar = [](int x, int y) { return Board().borderMask.Get(x, y).a != 0; };
  // Cells are 110 across, and the corridor runs from y = 160 to 270 of the mask.
  OpenOn(kCorridor);
  // The outline runs at x = 10 and the bar covers 3 pixels on either side, 7 to 13. There is none
  // between joined cells, as at x = 120, nor along walls at the board's edge, as at y = 500.
  EXPECT_TRUE(isBar(7, 215) && isBar(13, 215) && isBar(450, 215) && isBar(200, 157) && isBar(200, 273));
  EXPECT_FALSE(isBar(6, 215) || isBar(14, 215) || isBar(120, 215) || isBar(200, 274) || isBar(10, 500));

  // 20 rows need 2200 pixels, more than the mask has, so the sides run through both ends and
  // nothing closes them.
  Use({4, 20, 0, 0, std::vector(80, Maze_CellState::Floor)});
  EXPECT_TRUE(isBar(10, 0) && isBar(10, 759));
  EXPECT_FALSE(isBar(200, 0) || isBar(200, 759));
}

TEST_F(MazeGame, TheLooksChangeAndThePaintStandsOut) {
  Open();
  Maze_BallSettings& looks = *Game().ballSettings;
  for (int draw = 0; draw < 30; ++draw) {
    const int before = looks.curIndexSprite;
    looks.RandomizeSpriteIndex();
    EXPECT_NE(looks.curIndexSprite, before);
  }

  // The first colour is the paint's own and would hide the painted path among the walls, so black
  // must be chosen.
  looks.backGroundColors = {looks.GetCurrent_Color(), kBlack};
  looks.SetBackGroundColor(2);
  Board().UpdateColors();
  EXPECT_EQ(Board().colorWall, kBlack);

  // With nothing better to draw, it gives up.
  looks.backGroundColors = {looks.GetCurrent_Color()};
  looks.SetBackGroundColor(0);
  Board().UpdateColors();
  EXPECT_EQ(Board().colorWall, Board().colorFloorPainted);
}

}  // namespace
}  // namespace Maze
