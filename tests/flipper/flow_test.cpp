/*
 * Plays through the game's flow on loaded boards: launching, losing and winning balls, the windows
 * that follow, the paint trail, the ball's dress, boosts, saved pictures and changes of style.
 * Each test opens a board, which fills game and board, then calls event handlers or feeds finger
 * input, lets time run and reads the result from the scene or the model. The model behind
 * Core::M() lives on from board to board, so stars and balls left are set after the board has
 * opened. Handles taken before another Open belong to the earlier scene and must be fetched again.
 */
#include <filesystem>
#include <fstream>
#include "engine/assets/assets.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/folders.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_root.hpp"
#include "flipper/scene_test.hpp"
#include "look/look.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/menu.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {
namespace {

// Adds the level of the opened board to the scene fixture. The level is read again at each Open,
// because a new scene brings a new GameManager and a new level.
class FlipperFlow : public FlipperSceneTest {
 protected:
  void Open(const std::string& style, const std::string& level) {
    OpenBoard(style, level);
    board = game->level;
  }
  const TypesIndication& T() { return Core::D().typesIndication; }

  Handle<Level> board;
};

TEST_F(FlipperFlow, AWinScoresStarsByTheBallsLeftAndTheFirstEndingHolds) {
  Open("wood", "5");
  // Level 5 is kept at index 4. Two stars are saved beforehand, so a win with three brings exactly
  // one new star.
  Value(T().INDICATION_LEVELS_STATES_WOOD_STAR).SetValue(2, 4);
  game->ActionOnEventGameOver(true);
  // The board still has its two spare balls, which makes three stars; the next test wins with none
  // left and gets one.
  EXPECT_EQ(game->value_star, 3);
  EXPECT_EQ(game->delta_reward, 1);
  EXPECT_EQ(Value(T().INDICATION_LEVELS_STATES_WOOD_STAR).Int(4), 3);
  // The ending is decided by the first call. A ball lost while the win is still being shown must
  // not turn it into a defeat or touch the saved stars.
  game->ActionOnEventGameOver(false);
  EXPECT_TRUE(game->isWinProcess) << "a loss after the win changes nothing";
  // The window opens some time after the win, so it is looked for only once that delay has run.
  RunSeconds(2.5);
  ASSERT_TRUE(game->managerGUI->second_window) << "the win window, loaded when it opens";
  EXPECT_EQ(game->managerGUI->second_window->typeWindow, &Core::D().typesWindows.WINDOW_YOU_WIN);
  EXPECT_TRUE(game->managerGUI->second_window->node->IsActiveInScene());
  EXPECT_FALSE(game->inputControl->isBlockButtons) << "the win window's buttons answer";
  const Handle<GUI_Window_Dialog> dialog = game->managerGUI->SecondDialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->blockCRYSTAL->IsActiveSelf()) << "with the new star, the 2 crystals";
  EXPECT_EQ(dialog->valueCrystal->GetText(), "+2");
  EXPECT_TRUE(dialog->blockSTARS->IsActiveSelf());
  // The new star grows after the window has opened, so its size is read a second later.
  RunSeconds(1);
  EXPECT_NEAR(dialog->starsWin[2]->LocalScale().x, 1, 1e-3) << "the third star, new, has grown in";
}

TEST_F(FlipperFlow, AWinThatIsNoBetterShowsNoNewStars) {
  Open("wood", "5");
  Value(T().INDICATION_LEVELS_STATES_WOOD_STAR).SetValue(3, 4);
  // No spare balls are left, so the win is worth one star. That is below the three already saved,
  // which must stay.
  Value(T().INDICATION_COUNTER_BALL).SetValue(0, 0);
  game->ActionOnEventGameOver(true);
  EXPECT_EQ(game->value_star, 1);
  EXPECT_EQ(game->delta_reward, 0);
  EXPECT_EQ(Value(T().INDICATION_LEVELS_STATES_WOOD_STAR).Int(4), 3);
  RunSeconds(2.5);
  EXPECT_FALSE(game->managerGUI->SecondDialog()->blockCRYSTAL->IsActiveSelf());
  EXPECT_FALSE(game->managerGUI->SecondDialog()->blockSTARS->IsActiveSelf());
}

TEST_F(FlipperFlow, ALostBallBringsTheNextUntilNoneIsLeftAndSteamHasOne) {
  Open("wood", "2");
  // The counter holds the spare balls, without the one in play: from 2, two losses bring it to 0
  // and the third ends the level.
  EXPECT_EQ(Value(T().INDICATION_COUNTER_BALL).Int(), 2);
  game->ActionOnEventGameOver(false);
  EXPECT_EQ(Value(T().INDICATION_COUNTER_BALL).Int(), 1);
  EXPECT_FALSE(game->isLevelOver);
  game->ActionOnEventGameOver(false);
  game->ActionOnEventGameOver(false);
  EXPECT_TRUE(game->isLevelOver);
  ASSERT_TRUE(game->managerGUI->second_window);
  EXPECT_EQ(game->managerGUI->second_window->typeWindow, &Core::D().typesWindows.WINDOW_YOU_LOSE);

  Open("steam", "3");
  // A steam board starts with no spare ball, so the first loss is already the end.
  EXPECT_EQ(Value(T().INDICATION_COUNTER_BALL).Int(), 0);
  game->ActionOnEventGameOver(false);
  EXPECT_TRUE(game->isLevelOver);
}

TEST_F(FlipperFlow, TheBossTakesOneTapAndItsWaitStartsFull) {
  Open("wood", "boss");
  EXPECT_EQ(Core::M().TimerWaitBossGameOver, Core::D().TIME_WAIT_BOSS_GAMEOVER);
  game->StartBall({0, -1}, 0.8f);
  const Handle<FlipperZone> flippers = board->flipperZone;
  // The single tap is used up by a press. A release that comes first, as from a finger lifted
  // after the launch, must leave it available.
  game->ActionOnEventTouch(SideScreen::Left, TouchState::TouchOut);
  EXPECT_FALSE(flippers->isPressKeyLeft) << "a release before the tap is no tap";
  const Handle<Node> hint = game->managerGUI->textOneTap;
  RunSeconds(0.5);
  EXPECT_TRUE(hint->IsActiveInScene()) << "the one-tap hint shows from the launch";
  game->ActionOnEventTouch(SideScreen::Left, TouchState::TouchIn);
  EXPECT_TRUE(flippers->isPressKeyLeft);
  RunSeconds(0.5);
  EXPECT_FALSE(hint->IsActiveInScene()) << "and goes with the tap";
  // Letting go still lowers the flipper that was raised, although no further press is taken on
  // either side.
  game->ActionOnEventTouch(SideScreen::Left, TouchState::TouchOut);
  EXPECT_FALSE(flippers->isPressKeyLeft);
  game->ActionOnEventTouch(SideScreen::Right, TouchState::TouchIn);
  EXPECT_FALSE(flippers->isPressKeyRight) << "the tap is spent";

  // A fresh board gives the tap back, so the hint is up again when the round ends without one.
  Open("wood", "boss");
  game->StartBall({0, -1}, 0.8f);
  RunSeconds(0.5);
  game->ActionOnEventGameOver(true);
  RunSeconds(0.5);
  EXPECT_FALSE(game->managerGUI->textOneTap->IsActiveInScene()) << "and with the round, if the tap was never made";
}

TEST_F(FlipperFlow, ABallAtRestOutOfTheFlippersReachIsLost) {
  Open("wood", "1");
  const Handle<BallController> ball = board->ballController;
  // A shelf high on the board, where no flipper reaches.
  const Handle<Node> shelf = board->node->AddChild("shelf", {0, 1, 0});
  shelf->Add<BoxCollider2D>()->size = {1.5f, 0.1f};
  // Placed just above the shelf and launched with no strength, the ball drops onto it and comes to
  // rest.
  ball->node->SetPosition({0, 1.3f, 0});
  game->StartBall({0, 1}, 0);
  RunSeconds(2.5);
  // At 2.5 s the rest cannot yet have lasted 3 s. At 4 s the short fall and the 3 s are both over,
  // and one spare ball is gone.
  EXPECT_EQ(Value(T().INDICATION_COUNTER_BALL).Int(), 2);
  RunSeconds(1.5);
  EXPECT_EQ(Value(T().INDICATION_COUNTER_BALL).Int(), 1) << "lost after 3 s at rest";
}

// Only a ball held where nothing can move it is taken: not one waiting for its launch, one cradled over the
// flippers, or one in slow motion.
TEST_F(FlipperFlow, ABallAtRestBeforeTheLaunchOverTheFlippersOrInSlowMotionIsKept) {
  enum class Where { BeforeLaunch, OverTheFlippers, InSlowMotion, ByAnExtraBlade };
  for (const Where where : {Where::BeforeLaunch, Where::OverTheFlippers, Where::InSlowMotion, Where::ByAnExtraBlade}) {
    const bool isByBlade = where == Where::ByAnExtraBlade;
    Open("wood", isByBlade ? "12" : "1");  // wood 12 has a blade on the left wall at (-2.1, 0.5)
    const Handle<BallController> ball = board->ballController;
    const bool isLow = where == Where::OverTheFlippers;
    // The shelf stands in the zone over the flippers, beside the extra blade (0.3 to the right of
    // it and 0.35 above), or at y = 1. The slow motion case thus uses the same place as the test
    // above, where the ball is lost.
    const float shelfY = isLow ? Layout::kWaitZone.y + Layout::kWaitZone.height / 2 : isByBlade ? 0.85f : 1;
    const Handle<Node> shelf = board->node->AddChild("shelf", {isByBlade ? -1.8f : 0, shelfY, 0});
    shelf->Add<BoxCollider2D>()->size = {1.5f, 0.1f};
    // Before the launch the ball stays at its start and StartBall is not called, which is the
    // whole of that case.
    if (where != Where::BeforeLaunch) {
      ball->node->SetPosition({shelf->Position().x, shelfY + 0.3f, 0});
      game->StartBall({0, 1}, 0);
    }
    if (where == Where::InSlowMotion) board->SetSlowMotionProcess(true);
    // Longer than the fall and the 3 s of rest together, so a ball that was not kept would already
    // have brought the counter down to 1.
    RunSeconds(5);
    EXPECT_EQ(Value(T().INDICATION_COUNTER_BALL).Int(), 2) << static_cast<int>(where);
    EXPECT_FALSE(game->isLevelOver);
  }
}

// The band shows by its fade: in over 0.6 s while the finger is down, out over 0.2 s once it has launched.
TEST_F(FlipperFlow, TheLaunchBandFadesInWhilePressedAndOutAfterTheLaunch) {
  Open("wood", "1");
  Joystick& band = *game->inputControl->joystick;
  ASSERT_TRUE(band.IsEnabled());
  std::vector<std::pair<Vec2, float>> launches;
  // Collects the launches beside the game's own handling of the event, so the ball is really
  // launched as well.
  band.eventJoystick.Add([&](Vec2 direction, float koef) { launches.emplace_back(direction, koef); });
  const Vec2 ball(band.camera->WorldToScreenPoint(Core::M().pointStartBall));
  // A reference, so each check below reads the alpha as it is at that moment.
  const float& alpha = band.canvasGroup->alpha;
  EXPECT_EQ(alpha, 0) << "hidden until pressed";
  const Handle<Node> hand = game->managerGUI->hud->Find("hint/launch")->Child(0);
  EXPECT_TRUE(hand->IsActiveInScene()) << "the launch hint shows";

  // The finger goes down slightly off the ball, yet the band is anchored at the ball and not at
  // the finger.
  Input::Feed::FingerDown(0, ball + Vec2(3, -2));
  RunFrames(2);
  ASSERT_TRUE(band.IsPressed());
  EXPECT_FALSE(hand->IsActiveInScene()) << "and steps aside while the band is pulled";
  EXPECT_TRUE(band.root->node->IsActiveInScene()) << "shown by its alpha alone";
  EXPECT_NEAR(Distance(UIToScreen(band.root->node->Position()), ball), 0, 0.01f) << "anchored at the ball";
  RunSeconds(0.3);
  // At half time the curve gives sqrt(1 - 0.5 * 0.5), about 0.87, where a straight fade would give
  // 0.5.
  EXPECT_GT(alpha, 0.8f) << "half way in, a circular ease-out is well past half";
  EXPECT_LT(alpha, 0.95f);
  // Pulls far beyond the radius: the knob stops on its circle, and the strength told at the
  // release is 1.
  Input::Feed::FingerMove(0, ball + Vec2(0, 400));
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(alpha, 1);
  EXPECT_NEAR(Length(Vec2(band.stick->node->LocalPosition())), band.dragRadius, 1e-3f) << "held on its circle";
  EXPECT_NEAR(Distance(Vec2(band.stretch->node->Up()), -band.toPosition), 0, 1e-4f)
      << "the band points from the knob back to the ball";

  Input::Feed::FingerUp(0);
  RunFrames(1);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_NEAR(Distance(launches[0].first, Vec2(0, 1)), 0, 1e-4f);
  EXPECT_NEAR(launches[0].second, 1, 1e-5f);
  EXPECT_FALSE(band.IsEnabled()) << "the ball is in play";
  RunSeconds(0.1);
  // The same curve mirrored: half way through the 0.2 s the alpha has dropped by only about 0.13.
  EXPECT_GT(alpha, 0.8f) << "half way out, a circular ease-in has barely begun";
  EXPECT_LT(alpha, 0.95f);
  RunSeconds(0.15);
  EXPECT_EQ(alpha, 0);
  // The knob goes back to the middle once the band can no longer be seen, ready for the next pull.
  EXPECT_EQ(band.stick->node->LocalPosition(), Vec3()) << "then reset";
  EXPECT_EQ(band.stretch->size, Vec2(30, 30));

  // A press the panel is switched off under ends as a release does, launching nothing, and the next press works.
  game->inputControl->SetState(TypeStateInput::None);
  game->inputControl->SetState(TypeStateInput::StartBall);
  Input::Feed::FingerDown(1, ball);
  RunSeconds(0.7);
  game->inputControl->SetState(TypeStateInput::None);
  EXPECT_FALSE(band.IsPressed());
  RunSeconds(0.25);
  EXPECT_EQ(alpha, 0);
  // The press already ended with the panel, so lifting the finger now must not add a launch to the
  // one counted before.
  Input::Feed::FingerUp(1);
  RunFrames(2);
  EXPECT_EQ(launches.size(), 1u);
  game->inputControl->SetState(TypeStateInput::StartBall);
  Input::Feed::FingerDown(2, ball);
  RunFrames(1);
  EXPECT_TRUE(band.IsPressed());
}

// Every release of an accepted press launches, with the knob's distance from the ball over dragRadius as its
// strength and no dead zone; a drag or a lift that no accepted press began launches nothing.
TEST_F(FlipperFlow, TheLaunchBandLaunchesEachAcceptedPullByItsLengthAndNothingElse) {
  // The first two kinds go through the input feed. The third calls the handlers directly, so a
  // drag and a release reach the band without a press before them.
  enum class How { Pull, PullWithThePanelOff, DirectNoPress };
  struct Case {
    const char* name;
    How how;
    Vec2 pull;  // from the ball, in screen pixels
    std::optional<std::pair<Vec2, float>> launch;
  };
  const Case cases[] = {
      {"half a pull", How::Pull, {42, 56}, std::pair{Vec2(0.6f, 0.8f), 0.5f}},
      {"a short one down and left", How::Pull, {-14, -7}, std::pair{Normalized(Vec2(-2, -1)), std::sqrt(245.f) / 140}},
      {"let go on the ball", How::Pull, {0, 0}, std::pair{Vec2(), 0.f}},
      {"with the panel off", How::PullWithThePanelOff, {42, 56}, std::nullopt},
      {"a drag and a lift with no press", How::DirectNoPress, {42, 56}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("wood", "1");
    Joystick& band = *game->inputControl->joystick;
    std::vector<std::pair<Vec2, float>> launches;
    band.eventJoystick.Add([&](Vec2 direction, float koef) { launches.emplace_back(direction, koef); });
    const Vec2 ball(band.camera->WorldToScreenPoint(Core::M().pointStartBall));
    if (c.how == How::DirectNoPress) {
      band.OnDrag({.position = ball + c.pull, .start = ball});
      band.OnRelease({.position = ball + c.pull, .start = ball});
    } else {
      if (c.how == How::PullWithThePanelOff) game->inputControl->SetState(TypeStateInput::None);
      Input::Feed::FingerDown(0, ball);
      RunFrames(2);
      Input::Feed::FingerMove(0, ball + c.pull);
      RunFrames(2);
      // The press is accepted in exactly the cases that expect a launch, and this is checked while
      // the finger is still down.
      EXPECT_EQ(band.IsPressed(), c.launch.has_value());
      Input::Feed::FingerUp(0);
      RunFrames(2);
    }
    EXPECT_FALSE(band.IsPressed());
    if (!c.launch) {
      EXPECT_TRUE(launches.empty());
      EXPECT_EQ(band.stick->node->LocalPosition(), Vec3()) << "the knob never moved";
      continue;
    }
    EXPECT_EQ(launches.size(), 1u);
    // Skips the rest of this case when the count is wrong, since launches[0] may not exist; the
    // remaining cases still run, which an ASSERT would prevent.
    if (launches.size() != 1) continue;
    EXPECT_NEAR(Distance(launches[0].first, c.launch->first), 0, 1e-4f);
    EXPECT_NEAR(launches[0].second, c.launch->second, 1e-4f);
  }
}

TEST_F(FlipperFlow, APaintOrderStartsAfreshOnEveryBoard) {
  Open("wood", "1");
  // Leaves the model as an earlier game might: paint layers used up and the ball marked as on a
  // bridge. Opening a board has to clear both, since the model itself is not made anew.
  Core::M().current_order_color_paint += 40;
  Core::M().SetIsBallOnBridge(true);
  Open("wood", "1");
  EXPECT_EQ(Core::M().current_order_color_paint, Core::D().ordersLayers.ORDER_PAINT_START_UNDER);
  EXPECT_FALSE(Core::M().IsBallOnBridge());
}

TEST_F(FlipperFlow, PaintOfTheTrailsOwnColourWithNoTrailRunningStartsOneStrip) {
  Open("wood", "1");
  const Handle<DrawLine> trail = board->drawLine;
  const Handle<BallController> ball = board->ballController;
  ASSERT_TRUE(trail);
  trail->UpdateStart(*ball);
  // Stops the trail but leaves the ball with its colour, which is the state the loop below needs.
  trail->ResetDrawLine();
  ASSERT_EQ(trail->typeDrawLine(), TypeDrawLine::None);
  const std::size_t strips = trail->lines.size();
  const int order = Core::M().current_order_color_paint;
  for (int frame = 0; frame < 30; ++frame) {
    // Called in 30 frames in a row, as a ball staying in a cell would do. The first call starts
    // the strip; the others must find it running, or there would be 30 new strips.
    trail->NewPaintOnBall();  // the ball sits in a cell of the trail's colour
    RunFrames();
  }
  EXPECT_EQ(trail->lines.size(), strips + 1);
  EXPECT_EQ(trail->typeDrawLine(), TypeDrawLine::Base);
  EXPECT_EQ(Core::M().current_order_color_paint, order) << "the same colour is no new layer of paint";
}

// The trail takes a point for each step the ball moves and none while it rests; a strip past 200 points gets one more,
// joining point and the drawing goes on in a new strip; after 8 units at full strength the trail fades.
TEST_F(FlipperFlow, TheTrailGrowsInStripsOfAtMostTwoHundredAndTwoPointsAndFadesAfterEightUnits) {
  Open("wood", "1");
  const Handle<DrawLine> trail = board->drawLine;
  const Handle<BallController> ball = board->ballController;
  ball->SetColorBall(Color::Hex(0xff4060));
  const Vec3 start = ball->node->Position();
  // Puts the ball at a distance counted from its start, 0.01 a step, and lets the trail take it
  // in. Measuring from the start keeps rounding errors from adding up over hundreds of steps.
  const auto moveTo = [&](int step) {
    ball->node->SetPosition(start + Vec3(0.01f * step, 0, 0));
    trail->UpdateStart(*ball);
  };
  moveTo(0);
  // The strip that the first call draws into is the last in the list; its index is kept because
  // more strips follow.
  const std::size_t first = trail->lines.size() - 1;
  for (int step = 1; step <= 200; ++step) moveTo(step);
  // The starting point and 200 steps make 201.
  EXPECT_EQ(trail->lines[first]->points.size(), 201u);
  for (int still = 0; still < 10; ++still) trail->UpdateStart(*ball);
  EXPECT_EQ(trail->lines[first]->points.size(), 201u) << "a ball at rest adds nothing";
  moveTo(201);
  // Step 201 finds a strip with more than 200 points. The new point closes that strip and also
  // opens the next, so no gap shows between the two.
  EXPECT_EQ(trail->lines[first]->points.size(), 202u) << "the joining point";
  ASSERT_EQ(trail->lines.size(), first + 2);
  EXPECT_EQ(trail->lines.back()->points.size(), 1u);
  EXPECT_EQ(trail->lines.back()->points[0], trail->lines[first]->points.back()) << "the new strip starts where it ends";
  // Step 790 is 7.9 units from the start and step 810 is 8.1. The limit of 8 lies between them,
  // with room for rounding on both sides.
  for (int step = 202; step <= 790; ++step) moveTo(step);
  EXPECT_EQ(trail->typeDrawLine(), TypeDrawLine::Base);
  for (int step = 791; step <= 810; ++step) moveTo(step);
  EXPECT_EQ(trail->typeDrawLine(), TypeDrawLine::Fade);
}

// Each splat's and mask's material is a copy of the template the game scene hands the board's loader, one a mask
// number, and a board starts with none made.
TEST_F(FlipperFlow, SplatAndMaskMaterialsAreCopiesOfTheScenesTemplatesOneAMaskNumber) {
  Open("wood", "1");
  const Handle<ObjectLoader> loader = ObjectLoader::Q();
  ASSERT_TRUE(game->materialClippedSprite);
  EXPECT_EQ(loader->materialClippedSprite, game->materialClippedSprite);
  EXPECT_EQ(loader->materialStencilSprite, game->materialStencilSprite);
  for (const bool isMask : {false, true}) {
    SCOPED_TRACE(isMask ? "mask" : "splat");
    const MaterialPtr made = Material::DefaultSprite()->Clone();
    // Marks the template with a value that can be recognised in the copy.
    made->SetFloat("_Tint", 0.25f);
    (isMask ? loader->materialStencilSprite : loader->materialClippedSprite) = made;
    // Drops the materials made so far; otherwise a stored one might be returned, made from the
    // template that was there before.
    loader->ClearMaterialStencil();
    loader->ClearMaterialBost();
    const MaterialPtr copy = isMask ? loader->GetMaterialStencil(5) : loader->GetMaterialBolt(5);
    EXPECT_NE(copy, made);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Tint"), 0.25f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_ClippingGroup"), 5);
    EXPECT_EQ(isMask ? loader->GetMaterialStencil(5) : loader->GetMaterialBolt(5), copy) << "one a mask number";
    // The mask number is written to the copy. Written to the template, it would pass to the
    // materials made for other masks.
    EXPECT_FLOAT_EQ(made->GetFloat("_ClippingGroup"), 0) << "the template itself is left as it is";
  }
}

TEST_F(FlipperFlow, APlayScreenWithNoPopUpLayerOpensNoRatingWindow) {
  Open("wood", "1");
  // The request is dropped without an error, and the heads-up display stays on since no window has
  // taken its place.
  game->managerGUI->OpenWindow(Core::D().typesWindows.WINDOW_RATE);
  EXPECT_FALSE(game->managerGUI->second_window);
  EXPECT_TRUE(game->managerGUI->hud->IsActiveSelf());
}

TEST_F(FlipperFlow, AStyleButtonPlaysTheNextStyleAtItsOwnSavedLevel) {
  // Opening steam at level 4 first saves that level for its style. Wood is then the current style,
  // so the 4 expected below can only come from steam's own saved level.
  Open("steam", "4");
  Open("wood", "3");
  // Names the scene that the button loads, so the change of style comes back to the game scene.
  game->sceneWithoutHub = kSceneName;
  ButtonCustomNew right;
  right.typeButton = &Core::D().typesButtons.BUTTON_RIGHT_STYLE;
  game->ActionOnEventClickButton(right);
  EXPECT_EQ(Core::M().current_style(), "steam");
  EXPECT_EQ(Core::M().current_level(), "4");
  RunFrames(5);
  // The button has loaded the scene anew, so game still refers to the old manager and the checks
  // from here on go through Instance.
  ASSERT_NE(GameManager::Instance, game) << "the game scene again";
  EXPECT_EQ(Core::M().typeScreenCurrent(), &Core::D().typesScreens.SCREEN_GAMEMENU);
  EXPECT_TRUE(GameManager::Instance->level->spec.style == "steam");
}

TEST_F(FlipperFlow, TheScreenshotBecomesTheLevelMenusPictureOfTheBoard) {
  Open("wood", "3");
  const std::filesystem::path file = Folders::Data() / "wood_3_progress.png";
  // Removes a picture left by an earlier run, which would otherwise pass for the one taken here.
  std::filesystem::remove(file);
  game->Screenshot("wood", "3");
  // The picture is not ready when Screenshot returns; it is taken and written over the following
  // frames.
  RunFrames(3);
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::optional<Image> picture = Image::Load(file);
  ASSERT_TRUE(picture) << "a JPEG by its bytes, which the menu decodes";
  EXPECT_EQ(picture->Width(), static_cast<int>(look::kScreenSize.x));
  // The board alone: the violet home button, which stands over every window, is not in it, and is back after.
  const Handle<Node> home = game->managerGUI->hud->Parent()->Find("home");
  ASSERT_TRUE(home);
  const Vec2 at = UIToScreen(home->Position());
  // Reads the picture at the place of the home button. Wood has more red than blue and violet the
  // reverse, so the comparison tells whether the button was hidden.
  const Color32 under = picture->Get(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(under.r, under.b) << "the wood shows where the home button stands";
  EXPECT_TRUE(home->IsActiveInScene());
  const SpritePtr preview = LevelPreview("wood", "3");
  ASSERT_TRUE(preview);
  EXPECT_NE(preview, FindSprite("flipper/preview/wood_3_base")) << "the saved picture over the packaged one";
}

// A progress picture that does not decode leaves the level cell its packaged preview.
TEST_F(FlipperFlow, AProgressPictureThatDoesNotDecodeGivesWayToThePackagedPreview) {
  Open("wood", "3");
  const std::filesystem::path file = Folders::Data() / "wood_4_progress.png";
  // An output stream does not create folders. Without this the file might never be written, and
  // the test would pass merely because it was absent.
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
  // before the picture is looked for.
  std::ofstream(file, std::ios::binary) << "not a picture";
  EXPECT_FALSE(MenuLevels::TryLoadingSaveProgress("wood", "4"));
  EXPECT_EQ(LevelPreview("wood", "4"), MenuLevels::LoadingBaseProgress("wood", "4"));
  // Keeps the unreadable file from being met by another test that looks at the same level.
  std::filesystem::remove(file);
}

TEST_F(FlipperFlow, TheBallWearsUpToThreeColoursOfPaintAtFallingStrengths) {
  Open("wood", "1");
  const Handle<BallController> ball = board->ballController;
  ASSERT_TRUE(ball->look3D);
  const MaterialPtr paint = ball->look3D->OwnMaterial();
  const Color red = Color::Hex(0xff4060), green = Color::Hex(0x50e050), blue = Color::Hex(0x40c0ff);
  const Color yellow = Color::Hex(0xffe040);
  // Each new colour takes the next free slot, and the fourth finds none. The strengths fall from
  // slot to slot: 1, 0.6 and 0.3.
  for (const Color c : {red, green, blue, yellow}) ball->SetColorBall(c);
  EXPECT_EQ(paint->GetColor("_Color_1"), red);
  EXPECT_EQ(paint->GetColor("_Color_2"), green);
  EXPECT_EQ(paint->GetColor("_Color_3"), blue) << "a fourth colour changes none of the three";
  EXPECT_FLOAT_EQ(paint->GetFloat("_Color_1_power"), 1);
  EXPECT_FLOAT_EQ(paint->GetFloat("_Color_2_power"), 0.6f);
  EXPECT_FLOAT_EQ(paint->GetFloat("_Color_3_power"), 0.3f);
  ball->SetColorByLine(blue.WithAlpha(0.5f));  // the trail fading: only the last slot follows it
  // The slot's strength is multiplied by the line's alpha: 0.3 * 0.5 = 0.15.
  EXPECT_FLOAT_EQ(paint->GetFloat("_Color_3_power"), 0.15f);
  EXPECT_EQ(ball->spriteColor->color, Color(blue.r, blue.g, blue.b, 0.4f));
  // Taking the paint off sets the strengths to zero, which hides the colours, and also empties the
  // list of splats the ball is over.
  ball->SetPaintBall(false);
  for (const char* power : {"_Color_1_power", "_Color_2_power", "_Color_3_power"}) {
    EXPECT_EQ(paint->GetFloat(power), 0) << power;
  }
  EXPECT_EQ(ball->spriteColor->color.a, 0);
  EXPECT_TRUE(ball->listBolts.empty());
}

TEST_F(FlipperFlow, TheBallWearsACopyOfItsDressMaterialAndKeepsItsPaintWhenTheDressChanges) {
  Open("wood", "1");
  const Handle<BallController> ball = board->ballController;
  const Color red = Color::Hex(0xff4060);
  // Painted before the dress is changed, so the new material has to take the paint over from the
  // old one.
  ball->SetColorBall(red);
  // Balls are chosen from zero while their pictures and materials are numbered from one, so 2
  // brings Ball_3.
  Core::M().SelectBall(2);
  const MaterialPtr shared = FindMaterial("flipper/balls_materials/Ball_3");
  ASSERT_TRUE(shared);
  EXPECT_EQ(ball->look3D->sprite, FindSprite("flipper/balls_textures/Ball_3"));
  const MaterialPtr worn = ball->look3D->SharedMaterial();
  ASSERT_TRUE(worn);
  EXPECT_NE(worn, shared) << "each ball paints on its own copy";
  EXPECT_EQ(worn->name, shared->name);
  EXPECT_EQ(worn->GetColor("_Color_1"), red) << "the paint stays on the new dress";
  EXPECT_FLOAT_EQ(worn->GetFloat("_Color_1_power"), 1);
  // The loaded material is shared by whatever uses it, so paint on it would show on other balls
  // and stay for later boards.
  EXPECT_FLOAT_EQ(shared->GetFloat("_Color_1_power"), 0);
}

TEST_F(FlipperFlow, AMadeLoaderStartsEmptyAndShowsItsShareInWholePercent) {
  Open("wood", "1");
  const Handle<GUI_Loader> loader = game->CreateLoader();
  ASSERT_TRUE(loader);
  EXPECT_TRUE(loader->node->IsActiveSelf());
  const Handle<GUI_LoaderProgress> progress = loader->gUI_LoaderProgress;
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->textProgress->GetText(), "0%");
  loader->SetValue(0.999f);
  // The text is cut to a whole number, not rounded, so it does not say 100% before the loading is
  // done; the bar keeps the exact share.
  EXPECT_EQ(progress->textProgress->GetText(), "99%");
  EXPECT_NEAR(progress->fillProgress->fillAmount, 0.999f, 1e-6);
  // Climbs from the loader's node to the nearest one that carries a canvas. The handle stays empty
  // if there is none up to the root.
  const auto canvasOf = [](const GUI_Loader& made) {
    Handle<UIRoot> canvas;
    for (Handle<Node> at = made.node; at && !canvas; at = at->Parent()) canvas = at->Get<UIRoot>();
    return canvas;
  };
  EXPECT_FALSE(canvasOf(*loader)->inWorld) << "over the screen, with no camera given";
  // A loader made from here on belongs to this camera; the first one was made without it.
  game->gui_camera = Scenes::Find<Camera>();
  ASSERT_TRUE(game->gui_camera);
  const Handle<GUI_Loader> forCamera = game->CreateLoader();
  EXPECT_TRUE(canvasOf(*forCamera)->inWorld) << "drawn for the game's camera";
}

TEST_F(FlipperFlow, SlowMotionSlowsTheBallAtEveryBoostAreaUntilTheNextBall) {
  Open("wood", "1");
  const Handle<BallController> ball = board->ballController;
  const Handle<Collider2D> area = Scenes::Find<ColliderBoost>()->node->Get<BoxCollider2D>();
  ASSERT_TRUE(area);
  Value(T().INDICATION_BOOST_LEFT).SetValue(true, 0);
  game->BoostPressed(true);
  // Off to the left, the side of the flipper that the command below presses.
  ball->node->SetPosition({-0.5f, -2, 0});
  const ScriptableLevelAction press{.typeLevelAction = &Core::D().typesLevelAction.LEVEL_ACTION_FLIPPER_LEFT,
                                    .isAction = true};
  // The second visit shows that neither the area nor the shot has used up the boost: it holds for
  // the whole ball.
  for (int visit = 0; visit < 2; ++visit) {
    // The trigger handlers are called by hand, so the ball need not really travel through the
    // area.
    ball->OnTriggerEnter2D(area);
    EXPECT_TRUE(board->IsSlowMotionProcess()) << "area " << visit;
    board->LevelAction(press);
    EXPECT_FALSE(board->IsSlowMotionProcess()) << "the shot ends the slow motion";
    // Leaving the area completes the visit, so the next entry counts as a new one.
    ball->OnTriggerExit2D(area);
  }
  game->NewGame();
  ball->OnTriggerEnter2D(area);
  EXPECT_FALSE(board->IsSlowMotionProcess()) << "the next ball has no boost";
}

TEST_F(FlipperFlow, TheSuperBallLooksSuperOnlyWhileItsBoostActs) {
  Open("neon", "1");
  const Handle<BallController> ball = board->ballController;
  ASSERT_TRUE(ball->spriteOurLine);
  Value(T().INDICATION_BOOST_LEFT).SetValue(true, 0);
  game->BoostPressed(true);
  EXPECT_TRUE(ball->isSuperBall());
  EXPECT_TRUE(ball->spriteOurLine->node->IsActiveSelf());
  game->ActionOnEventGameOver(false);
  EXPECT_FALSE(ball->isSuperBall()) << "the next ball is an ordinary one";
  // The boost ends at once, but the outline is given half a second before it is expected to be
  // gone.
  RunSeconds(0.5);
  EXPECT_FALSE(ball->spriteOurLine->node->IsActiveSelf());
}

TEST_F(FlipperFlow, QueuedLevelCommandsRunInTheirOrderAndLeaveTheListEmpty) {
  const TypesLevelAction& a = Core::D().typesLevelAction;
  // The board keeps pointers to commands, not copies, so the checks below compare addresses and
  // the commands must live as long as the loop.
  const ScriptableLevelAction flippersOn{.typeLevelAction = &a.LEVEL_ACTION_BOOST_FLIPPERS, .isAction = true};
  const ScriptableLevelAction flippersOff{.typeLevelAction = &a.LEVEL_ACTION_BOOST_FLIPPERS, .isAction = false};
  const ScriptableLevelAction superBall{.typeLevelAction = &a.LEVEL_ACTION_BOOST_SUPER_BALL, .isAction = true};
  const ScriptableLevelAction addTime{.typeLevelAction = &a.LEVEL_ACTION_BOOST_ADD_TIME, .isAction = true};
  struct Case {
    std::vector<const ScriptableLevelAction*> queue;
    const ScriptableLevelAction* flippers;
    const ScriptableLevelAction* super;
  };
  // Off after on leaves no flippers boost, while on after off keeps it. An empty entry in the
  // queue is passed over without stopping those behind it, and the command for more time touches
  // neither of the two boosts.
  const Case cases[] = {
      {{&flippersOn, &flippersOff}, nullptr, nullptr},
      {{&flippersOff, &superBall, &flippersOn}, &flippersOn, &superBall},
      {{&addTime, nullptr, &superBall}, nullptr, &superBall},
      {{}, nullptr, nullptr},
  };
  Open("neon", "1");
  const Handle<Flipper> left = board->flipperZone->listLeftFlipper.at(0);
  ASSERT_TRUE(left->polygonCollider2D);
  // The two outlines must differ, or the comparison at the end of the loop would hold whichever
  // one the blade had.
  ASSERT_FALSE(left->scalePointsCollider == left->basePointsCollider);
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    // Clears the boosts of the case before, so that one which expects none does not find an
    // earlier one.
    board->ResetBoost();
    board->listScriptableLevelAction = cases[n].queue;
    board->LoadScriptableLevelAction();
    EXPECT_TRUE(board->listScriptableLevelAction.empty()) << "case " << n;
    EXPECT_EQ(board->boostFlippers, cases[n].flippers) << "case " << n << ": the last flippers command holds";
    EXPECT_EQ(board->boostSuperBall, cases[n].super) << "case " << n;
    const auto& points = cases[n].flippers ? left->scalePointsCollider : left->basePointsCollider;
    EXPECT_TRUE(left->polygonCollider2D->Points() == points) << "case " << n << ": the blade's outline follows";
  }
}

}  // namespace
}  // namespace flipper
