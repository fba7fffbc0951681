/*
 * Checks the flipper game's pieces, shops, windows and menu by loading whole scenes, driving them
 * by hand and reading back what they show and store. A test loads the lab scene, or the game scene
 * once a style and level are chosen, then calls a piece's handler, raises an event or clicks a
 * button. It compares the score, the model's values, the current screen or the visible nodes. The
 * model behind Core::M() is shared with the scenes, so values a scene reads as it is built are set
 * before it loads. Frames or seconds are run before a check where the effect is deferred or
 * animated.
 */
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/anchor.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/flipper/authoring.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/lab_scene.hpp"
#include "minigames/flipper/menu.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sfg_tw.hpp"
#include "support/engine_test.hpp"

namespace flipper {
namespace {

// Base fixture: OpenLab gives a test a live board, and the short accessors read the shared model
// and its defines. Tests that need another scene load it themselves and leave board unset.
class FlipperPieces : public EngineTest {
 protected:
  // The developers' lab: its board has two lasers, two floor buttons, glass bricks, a clock face and the steam clock.
  void OpenLab() {
    // The three frames run before the board is looked up, so a test starts with a scene that has
    // already been updated. The ASSERT_TRUE only leaves OpenLab itself when it fails, so the
    // calling test would go on with an empty board.
    LoadScene("FlipperLab", BuildFlipperLabScene);
    RunFrames(3);
    board = Scenes::Find<Level>();
    ASSERT_TRUE(board);
  }
  ValuesIndication& Value(const TypeIndicationValue& token) { return Core::M().Value(token); }
  const DataGameDefines& D() { return Core::D(); }
  // Tests take this before an action and compare the difference, so they do not depend on the
  // score a scene starts with.
  int Score() { return Value(D().typesIndication.INDICATION_SCORE).Int(); }

  // Filled by OpenLab only; each call replaces it with the board of the newly loaded lab.
  Handle<Level> board;
};

// The lab's board is built here inside the ordinary game scene, in contrast to the lab scene,
// where the same kinds of pieces are live and the tests below can set them off.
TEST_F(FlipperPieces, LasersAndFloorButtonsTakeNoPartInARound) {
  Core::M().set_current_style("steam");
  Core::M().set_current_level("3");
  TW_Helper::InitPhysicsSettings(Core::D());
  LoadScene(kSceneName, BuildGameScene);
  // The second board hangs under the level node of the running game, so it is built with a
  // GameManager already in place.
  const Handle<Node> root = GameManager::Instance->level->node;
  // A board that lists them builds them switched off.
  const auto level = root->AddChild("listed")->Add<Level>([](Level& l) { l.spec = BoardSpec::Load("steam", "lab"); });
  // Init is called by hand and no frame is run before the checks, so the pieces must already be
  // switched off when it returns.
  level->Init();
  // The sizes are asserted first because the loops below would pass without checking anything on
  // empty lists.
  ASSERT_EQ(level->lazersList.size(), 2u);
  ASSERT_EQ(level->buttonCirclesList.size(), 2u);
  for (const auto& lazer : level->lazersList) EXPECT_FALSE(lazer->node->IsActiveSelf());
  for (const auto& button : level->buttonCirclesList) EXPECT_FALSE(button->node->IsActiveSelf());
}

// The same call on a laser ends the round with "false" for a plain ball, and for the super ball
// disarms the board and pays points.
TEST_F(FlipperPieces, ALaserLosesTheBallUnlessItIsTheSuperBall) {
  OpenLab();
  std::vector<bool> endings;
  board->eventGameOver.Add([&](bool isComplete) { endings.push_back(isComplete); });
  // The laser's handler is called directly, so the test needs no physics step to bring the ball
  // into the beam.
  board->lazersList[0]->EventLacer();
  // Comparing the whole vector checks two things at once: exactly one ending was raised, and it
  // was a loss.
  EXPECT_EQ(endings, std::vector<bool>{false});

  // The super ball switches every laser and floor button off instead, and scores.
  Value(D().typesIndication.INDICATION_BOOST_LEFT).SetValue("use", 0);
  const int before = Score();
  board->lazersList[1]->EventLacer();
  // Still the one ending from the plain ball, so the second laser raised no new one.
  EXPECT_EQ(endings.size(), 1u);
  EXPECT_EQ(Score() - before, D().gamesPoints.GAME_POINT_BALL_DESTRUCT_LAZER);
  // Only lazersList[1] was touched, yet every laser has to read as disabled.
  for (const auto& lazer : board->lazersList) EXPECT_FALSE(lazer->isEnableLazer);
  for (const auto& button : board->buttonCirclesList) {
    EXPECT_FALSE(button->isButtonWork);
    // The collider is checked beside the flag: with it disabled the button can no longer be
    // triggered by contact either.
    EXPECT_FALSE(button->circleCollider2->IsEnabled());
  }
}

// Covers both kinds of floor button: the first in the list disables the lasers and scores, the
// second takes time off the clock. Each is spent after one press.
TEST_F(FlipperPieces, AFloorButtonWorksOnceByItsKind) {
  OpenLab();
  const Handle<ButtonCircle> lazerButton = board->buttonCirclesList[0], timeButton = board->buttonCirclesList[1];
  const Handle<Collider2D> ball = board->ballController->circle;
  const int before = Score();
  lazerButton->OnTriggerEnter2D(ball);
  // The second entry must change nothing; if the button still worked, the score difference below
  // would be twice the points.
  lazerButton->OnTriggerEnter2D(ball);
  EXPECT_EQ(Score() - before, D().gamesPoints.GAME_POINT_BUTTON_OFF_LAZER) << "pressed once";
  for (const auto& lazer : board->lazersList) EXPECT_FALSE(lazer->isEnableLazer);

  // A known start value makes the effect readable: the press takes 5 off, so 30 becomes 25.
  Core::M().Timer = 30;
  timeButton->OnTriggerEnter2D(ball);
  EXPECT_FLOAT_EQ(Core::M().Timer, 25);
  EXPECT_FALSE(timeButton->isButtonWork);
}

// Hits one brick four times in each case. A plain ball wears it down through its views, while with
// the left boost in use the first hit destroys it. Both ways end with the brick complete and its
// collider turned into a trigger.
TEST_F(FlipperPieces, ABrickTakesThreeHitsOrOneWhileTheLeftBoostIsInUseAndThenLetsTheBallThrough) {
  struct Case {
    const char* style;
    const char* level;
    bool isSuper;  // the left boost reads "use": the super ball on neon, slow motion on wood
  };
  // The wood case repeats the boosted neon one, because the brick looks only at the boost's "use"
  // state and not at which boost the style gives.
  for (const Case& c : {Case{"neon", "4", false}, Case{"neon", "4", true}, Case{"wood", "9", true}}) {
    const bool isSuper = c.isSuper;
    SCOPED_TRACE(std::string(c.style) + (isSuper ? " with the left boost" : " plain ball"));
    Core::M().set_current_style(c.style);
    Core::M().set_current_level(c.level);
    // The physics settings are applied after the style and level are chosen and before the scene
    // is loaded, and the order is the same for each case.
    TW_Helper::InitPhysicsSettings(D());
    LoadScene(kSceneName, BuildGameScene);
    RunFrames(2);
    const Handle<Level> level = GameManager::Instance->level;
    ASSERT_FALSE(level->bricksList.empty());
    const Handle<Brick> brick = level->bricksList[0];
    // Set after the scene has loaded and before the first hit, so that all four hits see the boost
    // in use.
    if (isSuper) Value(D().typesIndication.INDICATION_BOOST_LEFT).SetValue("use", 0);
    std::vector<int> steps;
    int destroyed = 0, atOnce = 0;
    // Three separate events are recorded: one for each step of damage, one for the end of the
    // brick, and one for destruction at a single blow.
    brick->eventStepDestruct.Add([&](int step) { steps.push_back(step); });
    brick->eventCompleteDestruct.Add([&] { ++destroyed; });
    brick->eventImbaBallDestruct.Add([&] { ++atOnce; });
    // A contact made by hand with the ball's own collider at the brick's position, so the hits do
    // not rely on the ball's flight.
    const Collision2D hit{.collider = level->ballController->circle, .point = Vec2(brick->node->Position())};
    // Writes the three views as digits, "1" for active. "010" means that only the second view is
    // shown, and "000" that the brick is no longer drawn.
    const auto shown = [&] {
      std::string looks;
      for (const auto& look : {brick->spriteRenderer_view1, brick->spriteRenderer_view2, brick->spriteRenderer_view3})
        looks += look->IsActiveSelf() ? "1" : "0";
      return looks;
    };
    const int before = Score();
    std::vector<std::string> looks;
    // Four hits are one more than a plain ball needs, so the last one shows that a destroyed brick
    // ignores contact.
    for (int i = 0; i < 4; ++i) {
      brick->OnCollisionEnter2D(hit);
      looks.push_back(shown());
    }
    const GamesPoints& points = D().gamesPoints;
    if (isSuper) {
      // The single blow goes past the step event entirely, so a listener that follows only the
      // steps would miss it.
      EXPECT_TRUE(steps.empty());
      EXPECT_EQ(looks, (std::vector<std::string>{"000", "000", "000", "000"}));
      EXPECT_EQ(atOnce, 1);
      EXPECT_EQ(Score() - before, 2 * points.GAME_POINT_BALL_DESTRUCT_BRICK) << "counted twice";
    } else {
      EXPECT_EQ(steps, (std::vector<int>{1, 2, 3})) << "a destroyed brick takes no more hits";
      EXPECT_EQ(looks, (std::vector<std::string>{"010", "001", "000", "000"}));
      EXPECT_EQ(atOnce, 0);
      // Each of the three hits pays the damage points, the third one included, and the destruction
      // points come on top of that once.
      EXPECT_EQ(Score() - before, 3 * points.GAME_POINT_BALL_DAMAGE_BRICK + points.GAME_POINT_BALL_DESTRUCT_BRICK);
    }
    // One completion in both branches: four hits must not raise the event again.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(brick->isComplete);
    EXPECT_TRUE(brick->boxCollider2D->isTrigger) << "the ball passes where it stood";
  }
}

// Raises the events of the brick and the plunger directly, to check what listens to them apart
// from the hits that would normally lead there.
TEST_F(FlipperPieces, GlassBricksShatterAndThePlungerScores) {
  OpenLab();
  const Handle<Brick> glass = board->bricksList[0];
  ASSERT_TRUE(glass->brickGlass);
  // Only some bricks carry glass, so code that reaches for brickGlass has to allow for an empty
  // handle.
  EXPECT_FALSE(board->bricksList[2]->brickGlass) << "a plain brick has no glass";
  EXPECT_EQ(glass->brickGlass->glass1->sortingOrder, D().ordersLayers.ORDER_BRICK_PARTICELS);
  // The shards start from the completion event alone; no hit has been made and the brick's own
  // state is not touched.
  glass->eventCompleteDestruct.Raise();
  for (const auto& shards : {glass->brickGlass->glass1, glass->brickGlass->glass4}) EXPECT_TRUE(shards->IsPlaying());

  ASSERT_TRUE(board->steamTimer && board->steamTimer->detectionCollider);
  const int before = Score();
  board->steamTimer->detectionCollider->eventDetection.Raise();
  EXPECT_EQ(Score() - before, D().gamesPoints.GAME_POINT_STEAM_TOLKUSHKA_ACTION);
  // At 0.05 s the plunger is caught on its way, more than 0.1 from rest. After 0.35 s in all it
  // must be back at 0, so a slower kick would fail the second check.
  RunSeconds(0.05f);
  EXPECT_GT(board->steamTimer->nodeTolkushka->LocalPosition().y, 0.1f) << "the plunger kicks out";
  RunSeconds(0.3f);
  EXPECT_NEAR(board->steamTimer->nodeTolkushka->LocalPosition().y, 0, 1e-4f);
}

// The clock opens on 55 with no fade, while later changes cross-fade the old digit with the new
// one over less than 0.25 s.
TEST_F(FlipperPieces, TheSteamClockShowsItsFirstTimeAtOnceAndFadesFromDigitToDigit) {
  OpenLab();
  const Handle<SteamTimerNumbers> units = board->steamTimer->timerNumbers_0, tens = board->steamTimer->timerNumbers_1;
  EXPECT_EQ(tens->index_active, 5);
  EXPECT_EQ(units->index_active, 5);
  EXPECT_EQ(AlphaOf(units->active), 1) << "from the first frame";
  // The handle to the old digit is kept because SetNumber changes which digit counts as active,
  // and the fade of the old one is still to be followed.
  const Handle<Node> five = units->active;
  units->SetNumber(4);
  // The new digit is active at once, though still faint; the old one is switched off only when the
  // fade has ended.
  EXPECT_TRUE(units->listNumbers[4]->IsActiveSelf());
  // At 0.1 s both digits are partly visible. The further 0.15 s takes the fade past its end, so
  // the old digit is inactive and the new one exactly opaque.
  RunSeconds(0.1f);
  EXPECT_GT(AlphaOf(five), 0.05f);
  EXPECT_LT(AlphaOf(units->listNumbers[4]), 0.99f) << "half way";
  RunSeconds(0.15f);
  EXPECT_FALSE(five->IsActiveSelf());
  EXPECT_EQ(AlphaOf(units->listNumbers[4]), 1);
  board->steamTimer->SetClock(12, 3);
  EXPECT_EQ(tens->index_active, 9) << "100 s or more shows 99";
}

// GetWindow hands back the same window while it exists and makes a new one after HideWindow. A
// token with no template behind it throws.
TEST_F(FlipperPieces, TheLoaderKeepsAWindowUntilItIsHidden) {
  OpenLab();
  GUILoader& loader = *GUILoader::Q();
  const TypeWindow& shop = D().typesWindows.WINDOW_SHOP;
  const Handle<WindowGUI> first = loader.GetWindow(shop);
  EXPECT_EQ(loader.GetWindow(shop), first);
  std::vector<ButtonCustomNew*> pressed;
  // The listener is added after the window was made, so the click has to go through the loader's
  // event at the time of the press.
  loader.eventPressedButton.Add([&](ButtonCustomNew* button) { pressed.push_back(button); });
  first->buttons.front()->OnClick();
  EXPECT_EQ(pressed.size(), 1u) << "a window's button reaches the loader";
  loader.HideWindow(shop);
  // A frame is run before the old handle is expected to be empty, so callers should not count on
  // the window being gone as soon as HideWindow returns.
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(loader.GetWindow(shop)) << "made again";
  EXPECT_THROW(loader.GetWindow(D().typesWindows.WINDOW_UNLOCK_LEVEL), std::runtime_error) << "no such template";
}

// The cells take their look from the stored state of each ball: a coin price, a crystal price, or
// no price at all. The current ball is marked as well.
TEST_F(FlipperPieces, ShopCellsShowPricesAndTheSelectedBall) {
  OpenLab();
  ValuesIndication& balls = Value(D().typesIndication.INDICATION_BALLS);
  // Ball 2 is made the current one, which is why cells 2 and 3, given the same state, differ
  // below: only cell 2 shows the done mark.
  Value(D().typesIndication.INDICATION_BALL_CURRENT).SetValue(2, 0);
  for (const auto& [k, state] :
       std::vector<std::pair<int, std::string>>{{0, "coin"}, {1, "crystal"}, {2, ""}, {3, ""}}) {
    balls.SetValue(state, k);
  }
  // The window is fetched after the values are written and no frame is run, so the cells have to
  // be filled by the time GetWindow returns.
  const auto shop = GUILoader::Q()->GetWindow(D().typesWindows.WINDOW_SHOP)->node->Get<GUIWindow_Shop>();
  ASSERT_EQ(shop->listButtonShopVirt.size(), balls.listInt.size());
  const auto& cells = shop->listButtonShopVirt;
  EXPECT_TRUE(cells[0]->go_coin->IsActiveSelf());
  EXPECT_EQ(cells[0]->textValue->GetText(), std::to_string(balls.Int(0)));
  EXPECT_TRUE(cells[1]->go_crystal->IsActiveSelf());
  EXPECT_FALSE(cells[1]->go_coin->IsActiveSelf());
  EXPECT_TRUE(cells[2]->go_done->IsActiveSelf());
  EXPECT_TRUE(cells[2]->imageSelect->IsEnabled());
  EXPECT_EQ(cells[2]->textValue->GetText(), "");
  EXPECT_FALSE(cells[3]->go_done->IsActiveSelf());
  EXPECT_FALSE(cells[3]->imageBackPrice->IsEnabled());
  // Button names count from one and cells from zero, so the cell at index 3 is pressed by the name
  // "4".
  EXPECT_EQ(shop->listButtonCustomNews[3]->Name, "4");
}

// Runs the maker twice, once without settings and once with a style that does not exist, and looks
// at what reaches the shared model.
TEST_F(FlipperPieces, TheSnapshotRunStartsOnWoodOneWhenToldNothingAndRefusesAnUnknownStyle) {
  // Neon 7 is put in the model first, so that wood 1 afterwards can only come from the run itself.
  Core::M().set_current_style("neon");
  Core::M().set_current_level("7");
  const auto maker = Node::Create("snapshots")->Add<ScreenShotMaker>();
  maker->StartProcess();
  EXPECT_EQ(Core::M().current_style(), "wood");
  EXPECT_EQ(Core::M().current_level(), "1");
  EXPECT_TRUE(maker->level);
  maker->node->Destroy();

  // The style is set in the callback passed to Add, so it is in place before StartProcess reads
  // it.
  const auto unknown = Node::Create("snapshots")->Add<ScreenShotMaker>([](ScreenShotMaker& m) { m.style = "marble"; });
  EXPECT_THROW(unknown->StartProcess(), std::runtime_error);
  // "wood" is what the first run left behind; the refused style must be turned down before the
  // model is written.
  EXPECT_EQ(Core::M().current_style(), "wood") << "nothing reaches the model";
}

// The titles count from one while the items count from zero, so items[0] reads "Day 1" and
// items[6] "Day 7".
TEST_F(FlipperPieces, TheDailyBoxNamesItsDays) {
  OpenLab();
  const auto rewards = GUILoader::Q()->GetWindow(D().typesWindows.WINDOW_WATCH_REWARDS);
  RunFrames(2);
  const auto box = rewards->node->GetInChildren<GUIDailyBox>();
  ASSERT_EQ(box->items.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(box->items[i]->title->GetText(), "Day " + std::to_string(i + 1));
    EXPECT_EQ(box->items[i]->value->GetText(), "100");
  }
}

// The lab runs the game's controller on its board, so its windows answer as the game routes their buttons.
class FlipperLabWindows : public FlipperPieces {
 protected:
  // The lab is opened before the controller is fetched, because the instance and its window
  // manager belong to the scene just loaded.
  void SetUp() override {
    FlipperPieces::SetUp();
    OpenLab();
    game = GameManager::Instance;
    gui = game->managerGUI;
  }
  // Presses the button of that token (and name) on the window of that token.
  void Press(const TypeWindow& window, const TypeButton& type, const std::string& name = {}) {
    // GetWindow makes the window if it is not there, so this does not prove that the window was
    // open. Tests check Shown() or first_window for that.
    const Handle<WindowGUI> shown = GUILoader::Q()->GetWindow(window);
    std::vector<Handle<ButtonCustomNew>> buttons = shown->buttons;
    // The shop keeps the buttons of its cells in a list of its own, so they are added to a copy of
    // the window's buttons before the search.
    if (const auto shop = shown->node->Get<GUIWindow_Shop>())
      std::ranges::copy(shop->listButtonCustomNews, std::back_inserter(buttons));
    for (const Handle<ButtonCustomNew>& button : buttons) {
      // Tokens are compared by address, so the caller must pass the object from the shared defines
      // and not a copy. With no name given, the first button of that type is pressed.
      if (button->typeButton == &type && (name.empty() || button->Name == name)) return button->OnClick();
    }
    // Records a failure without stopping the test, so the checks that follow a missing button may
    // fail as well.
    ADD_FAILURE() << "no " << type.text << " " << name << " on " << window.text;
  }
  // Hands the controller a button made on the spot, with only its type set, so no button has to be
  // found on the screen itself.
  void PressOnScreen(const TypeButton& type) {
    ButtonCustomNew button;
    button.typeButton = &type;
    game->ActionOnEventClickButton(button);
  }
  const TypeScreen* Screen() { return Core::M().typeScreenCurrent(); }
  // Reports only the window on top. The shop sits in first_window, so with nothing over it this is
  // null although the shop is open.
  const TypeWindow* Shown() { return gui->second_window ? gui->second_window->typeWindow : nullptr; }

  Handle<GameManager> game;
  Handle<ManagerGUI> gui;
};

// Walks the shop through a refusal, a price that can no longer be paid, a ball already in play and
// an exchange answered both ways. The shop stays in first_window throughout, with the questions
// shown in second_window over it.
TEST_F(FlipperLabWindows, TheShopAsksBeforeItSellsAndSellsOnlyWhatIsPaidFor) {
  const TypesWindows& w = D().typesWindows;
  const TypesButtons& b = D().typesButtons;
  const TypesScreens& s = D().typesScreens;
  PressOnScreen(b.BUTTON_SHOP);
  ASSERT_TRUE(gui->first_window);
  EXPECT_EQ(gui->first_window->typeWindow, &w.WINDOW_SHOP);
  EXPECT_FALSE(board->ballController->spriteRenderer->IsEnabled()) << "the ball is hidden under the shop";

  // No coins for ball 2: the shop says so, and OK goes back to it.
  Press(w.WINDOW_SHOP, b.BUTTON_SHOP_BALL, "2");
  EXPECT_EQ(Screen(), &s.SCREEN_NO_COIN);
  EXPECT_EQ(Shown(), &w.WINDOW_NO_COIN);
  Press(w.WINDOW_NO_COIN, b.BUTTON_OK);
  EXPECT_EQ(Screen(), &s.SCREEN_SHOP);
  EXPECT_EQ(Shown(), nullptr);
  // The dialog is dropped from second_window at once, but the loader's handle to it is checked
  // only after two frames.
  RunFrames(2);
  EXPECT_FALSE(GUILoader::Q()->listGUIWindow.back()) << "the notice is gone";

  // Enough when asked, not when it is bought: nothing changes hands.
  Core::M().AddCoin(1000);
  Press(w.WINDOW_SHOP, b.BUTTON_SHOP_BALL, "2");
  EXPECT_EQ(Shown(), &w.WINDOW_UNLOCK_BALL);
  // The coins are cut to 100 while the question is open, so the price has to be checked again when
  // the unlock button is pressed.
  Value(D().typesIndication.INDICATION_COIN).SetValue(100, 0);
  Press(w.WINDOW_UNLOCK_BALL, b.BUTTON_UNLOCK);
  // Ball "2" on the button is index 1 in the model; it still carries its coin price, so it was not
  // sold.
  EXPECT_EQ(Value(D().typesIndication.INDICATION_BALLS).Text(1), "coin");
  EXPECT_EQ(Core::M().BallCurrent(), 0);
  EXPECT_EQ(Screen(), &s.SCREEN_SHOP);

  // The ball in play, pressed again, asks nothing.
  Press(w.WINDOW_SHOP, b.BUTTON_SHOP_BALL, "1");
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Screen(), &s.SCREEN_SHOP);

  // The exchanges ask first, and "no" changes nothing.
  Core::M().AddCoin(1000);
  Press(w.WINDOW_SHOP, b.BUTTON_COIN_TO_CRYSTAL);
  EXPECT_EQ(Shown(), &w.WINDOW_COIN_TO_CRYSTAL);
  Press(w.WINDOW_COIN_TO_CRYSTAL, b.BUTTON_NO);
  // The 100 left from before plus the 1000 just added, so "no" took nothing.
  EXPECT_EQ(Value(D().typesIndication.INDICATION_COIN).Int(), 1100);
  Press(w.WINDOW_SHOP, b.BUTTON_COIN_TO_CRYSTAL);
  Press(w.WINDOW_COIN_TO_CRYSTAL, b.BUTTON_YES);
  // The exchange took 1000 of the 1100 coins and left one crystal.
  EXPECT_EQ(Value(D().typesIndication.INDICATION_COIN).Int(), 100);
  EXPECT_EQ(Core::M().Crystal(), 1);

  // The name picks out the right one among buttons of the back type.
  Press(w.WINDOW_SHOP, b.BUTTON_BACK, "close");
  EXPECT_EQ(Screen(), &s.SCREEN_GAMEMENU);
  RunFrames(2);
  EXPECT_FALSE(gui->first_window);
  EXPECT_TRUE(board->ballController->spriteRenderer->IsEnabled()) << "the ball is back";
}

// The press changes the stored state from "notification" to "done" and opens the achievements
// window under its own screen.
TEST_F(FlipperLabWindows, TheAchievementsButtonMarksItsNotificationSeen) {
  ValuesIndication& achive = Value(D().typesIndication.INDICATION_BUTTON_ACHIVE);
  achive.SetValue("notification", 0);
  PressOnScreen(D().typesButtons.BUTTON_ACHIVE);
  EXPECT_EQ(achive.Text(), "done");
  EXPECT_EQ(Screen(), &D().typesScreens.SCREEN_ACHIVE_GIFT);
  ASSERT_TRUE(gui->first_window);
  EXPECT_EQ(gui->first_window->typeWindow, &D().typesWindows.WINDOW_ACHIEV);
}

// While a lose window is up, a request for the win window is ignored and the first one stays. The
// game menu, in contrast, replaces it.
TEST_F(FlipperLabWindows, AWinOrLoseWindowNeverStacksOverAnother) {
  const TypesWindows& w = D().typesWindows;
  game->ActionOnEventGameOver(false);  // the steam board's one ball
  EXPECT_EQ(Shown(), &w.WINDOW_YOU_LOSE);
  const Handle<WindowGUI> lose = gui->second_window;
  gui->OpenWindow(w.WINDOW_YOU_WIN);
  EXPECT_EQ(gui->second_window, lose);
  EXPECT_EQ(lose->node->LocalPosition(), Vec3(0, 128, 0));
  // The popup grows to full size within 0.4 s, so half a second leaves it at rest.
  RunSeconds(0.5);
  EXPECT_NEAR(gui->gui_manager_popup->area->LocalScale().x, 1, 1e-4) << "grown in within 0.4 s";
  gui->OpenWindow(w.WINDOW_GAMEMENU);
  RunFrames(2);
  EXPECT_FALSE(lose);
}

// Opens the shop with a stored tab number that is out of range, then follows one selection into
// the model, the store and the marks on the cells.
TEST_F(FlipperLabWindows, TheOlderShopOwnsAndWearsTheBallItSelectsAndBuildsItsCellsOnce) {
  Store::SetInt(TW_Shop::kLastShopIndexKey, 7);  // names no tab
  const Handle<TW_Shop> shop = Scenes::Find<TW_Shop>();
  ASSERT_TRUE(shop);
  shop->BtnOpenShop();
  EXPECT_TRUE(shop->shopContainer->IsActiveSelf());
  EXPECT_EQ(Time::Scale(), 0) << "the board stands still under it";
  // The stored 7 is replaced by 0 on opening, so the wrong number does not survive to the next
  // start.
  EXPECT_EQ(Store::GetInt(TW_Shop::kLastShopIndexKey), 0);
  TW_Shop_Info& balls = shop->shopsInfos[0];
  ASSERT_EQ(balls.items.size(), 6u);
  // Opening the tab a second time must find the six cells already there; building them again would
  // give twelve children.
  shop->OpenShop(0);
  EXPECT_EQ(balls.objectShop->ChildCount(), 6) << "made once";
  balls.items[3]->SelectThis();
  // The selection goes to two places, the game's current ball and the shop's own stored cell, and
  // the two must agree.
  EXPECT_EQ(Core::M().BallCurrent(), 3);
  EXPECT_EQ(Value(D().typesIndication.INDICATION_BALLS).Text(3), "");
  EXPECT_EQ(Store::GetInt("TW_Shop_Balls_CurrentItemNum"), 3);
  EXPECT_TRUE(balls.items[3]->selectedObj->IsActiveSelf());
  EXPECT_FALSE(balls.items[0]->selectedObj->IsActiveSelf());
  EXPECT_TRUE(shop->shopContainer->IsActiveSelf()) << "it stays open";
  shop->CloseShop();
  EXPECT_EQ(Time::Scale(), 1);
}

// A stored ball cell that names no ball is ball 0, saved so and shown selected.
TEST_F(FlipperPieces, TheOlderShopTakesBallZeroForAStoredCellOutOfRange) {
  // One value above the range and one below it, so a test of the upper bound alone would not be
  // enough.
  for (const int stored : {99, -2}) {
    // Written before the lab loads; the check after OpenLab shows that the value is already put
    // right before the shop is opened.
    Store::SetInt("TW_Shop_Balls_CurrentItemNum", stored);
    OpenLab();
    const Handle<TW_Shop> shop = Scenes::Find<TW_Shop>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Store::GetInt("TW_Shop_Balls_CurrentItemNum"), 0) << stored;
    shop->BtnOpenShop();
    shop->OpenShop(0);
    TW_Shop_Info& balls = shop->shopsInfos[0];
    ASSERT_FALSE(balls.items.empty());
    EXPECT_TRUE(balls.items[0]->selectedObj->IsActiveSelf()) << stored;
    // Opening the shop stops the clock, so it is closed here to bring the time scale back to 1
    // before the next round loads the lab.
    shop->CloseShop();
  }
}

// The rating prompt comes after the 8th counted win, or after the 11th once the player said "later", never once rated.
TEST_F(FlipperPieces, TheRatingPromptWaitsForEnoughWinsAndAStarRatesForGood) {
  ValuesIndication& rate = Value(D().typesIndication.INDICATION_RATE);
  // Writes the number of counted wins, loads the lab afresh and reports whether it came up on the
  // rating screen. The count must be written first, as the prompt is decided during loading.
  const auto openWith = [&](int wins) {
    rate.SetValue(wins, 0);
    OpenLab();
    return Core::M().typeScreenCurrent() == &D().typesScreens.SCREEN_WINDOW_RATE;
  };
  EXPECT_FALSE(openWith(7));
  EXPECT_TRUE(openWith(8));
  // Showing the prompt sets the count back to zero, so the player's next wait starts from there.
  EXPECT_EQ(rate.Int(), 0);
  const Handle<ManagerGUI> gui = GameManager::Instance->managerGUI;
  ASSERT_TRUE(gui->second_window);
  EXPECT_EQ(gui->second_window->typeWindow, &D().typesWindows.WINDOW_RATE);
  for (const Handle<ButtonCustomNew>& button : gui->second_window->buttons) {
    if (button->typeButton == &D().typesButtons.BUTTON_OK) button->OnClick();
  }
  EXPECT_EQ(Core::M().typeScreenCurrent(), &D().typesScreens.SCREEN_GAMEMENU) << "later goes back";
  // The answer is kept beside the count as "wait", which is what moves the next prompt from 8 wins
  // to 11.
  EXPECT_EQ(rate.Text(), "wait");

  EXPECT_FALSE(openWith(10));
  EXPECT_TRUE(openWith(11));
  const Handle<GUI_Window_Dialog> dialog = GameManager::Instance->managerGUI->SecondDialog();
  ASSERT_TRUE(dialog);
  for (const Handle<ButtonCustomNew>& button : dialog->buttons) {
    // Star names count from zero, so "1" is the second star, and pressing it lights stars 0 and 1.
    if (button->typeButton == &D().typesButtons.BUTTON_RATE_STAR && button->Name == "1") button->OnClick();
  }
  // The stars fade in, so the count of lit ones is taken after 0.6 s, when their alpha has passed
  // 0.99.
  RunSeconds(0.6);
  EXPECT_TRUE(rate.Bool());
  const auto lit = std::ranges::count_if(dialog->stars, [](const Handle<Node>& star) { return AlphaOf(star) > 0.99f; });
  EXPECT_EQ(lit, 2) << "the star pressed and those before it";
  // 50 is far above both limits, so it is the rating already given, and not a lack of wins, that
  // keeps the prompt away.
  EXPECT_FALSE(openWith(50));
}

// The loading screen can be drawn for a camera: in front of it, filling its view, and over the screen again without.
TEST_F(FlipperPieces, TheLoadingScreenFillsTheViewOfTheCameraItIsDrawnFor) {
  OpenLab();
  // The loader is opened by raising the click of the lab's own button, so the button's wiring is
  // tested too.
  Scenes::Find<GUI_MANAGER_MAIN>()->node->Find("lab/loader")->Get<Button>()->onClick.Raise();
  const Handle<Node> canvas = Scenes::FindByName("lab loader");
  ASSERT_TRUE(canvas);
  const Handle<UIRoot> root = canvas->Get<UIRoot>();
  const Handle<Camera> camera = Scenes::Find<Camera>();
  ASSERT_TRUE(camera && camera->orthographic);
  EXPECT_TRUE(root->inWorld);
  // An orthographic view is twice orthographicSize high, and the canvas is scaled to match. With a
  // size of 5 and a screen 1000 high, the scale would be 10 / 1000 = 0.01.
  EXPECT_NEAR(canvas->LocalScale().x, camera->orthographicSize * 2 / kScreenSize.y, 1e-5);
  // The canvas must stand at the camera's position plus kForward turned by its rotation, so it
  // follows a tilted camera too.
  const Vec3 ahead = camera->node->Position() + camera->node->Rotation() * kForward;
  EXPECT_NEAR(glm::distance(canvas->Position(), ahead), 0, 1e-4);
  const Handle<GUI_Loader> loader = canvas->GetInChildren<GUI_Loader>();
  // An empty camera handle is the way back to drawing over the screen.
  loader->SetCamera({});
  EXPECT_FALSE(root->inWorld);
  RunSeconds(1.5);
  EXPECT_FALSE(Scenes::FindByName("lab loader")) << "gone once filled";
}

// Adds the menu to the lab fixture: Open brings it up in a given style, and Cell finds a level's
// button by name.
class FlipperMenu : public FlipperPieces {
 protected:
  // The style is set before the menu button is raised, so the menu opens on that style's page. The
  // frames let it finish before it is looked up.
  Handle<GUIMenu> Open(const std::string& style) {
    OpenLab();
    Core::M().set_current_style(style);
    Scenes::Find<GUI_MANAGER_MAIN>()->node->Find("lab/menu")->Get<Button>()->onClick.Raise();
    RunFrames(3);
    return Scenes::Find<GUIMenu>();
  }
  // Gives an empty handle if no cell has that name, so callers must check the result before they
  // click.
  Handle<ButtonCustomNew> Cell(const GUIMenu& menu, const std::string& name) {
    for (const auto& button : menu.menuLevels->listButtonCustomNews) {
      if (button->Name == name) return button;
    }
    return {};
  }
};

TEST_F(FlipperMenu, CellsShowLocksPricesAndStarsByTheirOwnLevel) {
  ValuesIndication& states = Value(D().typesIndication.INDICATION_LEVELS_STATES_WOOD);
  // Level 2 is hidden: the cells after it must still read their own level's stars.
  for (int i = 0; i < 21; ++i) states.SetValue(i == 1 ? "close_dev1" : i < 4 ? "open" : "close", i);
  ValuesIndication& stars = Value(D().typesIndication.INDICATION_LEVELS_STATES_WOOD_STAR);
  // The level at index i gets i stars, so a cell that reads its neighbour's entry shows the wrong
  // number.
  for (int i = 0; i < 4; ++i) stars.SetValue(i, i);
  const Handle<GUIMenu> menu = Open("wood");
  ASSERT_TRUE(menu && menu->menuLevels);
  const auto& cells = menu->menuLevels->listButtonSelectLevels;
  // 21 states were written and one of them is hidden, which leaves 20 cells.
  ASSERT_EQ(cells.size(), 20u) << "19 levels and the boss";
  EXPECT_EQ(cells.back()->indexLevel, 20);
  EXPECT_TRUE(cells.back()->boxPriceCrystal->IsActiveSelf());
  EXPECT_EQ(cells.back()->boxPriceTextPriceCrystal->GetText(),
            std::to_string(D().pricesValue.PRICE_CRYSTAL_OPEN_LEVEL_BOSS_WOOD));
  // indexLevel counts from zero. With index 1 hidden the cells run 0, 2, 3, 4, so cells[3] stands
  // for index 4, the first one marked "close".
  EXPECT_EQ(cells[3]->indexLevel, 4);
  EXPECT_TRUE(cells[3]->boxPrice->IsActiveSelf());
  EXPECT_TRUE(cells[3]->imageLock->IsActiveSelf());
  EXPECT_EQ(cells[3]->boxPriceTextPrice->GetText(), std::to_string(D().pricesValue.PRICE_COIN_OPEN_LEVEL_WOOD));
  // Levels 1, 3 and 4 have 0, 2 and 3 stars.
  const auto lit = [](const ButtonSelectLevel& c) {
    return std::vector<bool>{c.star1_on->IsActiveSelf(), c.star2_on->IsActiveSelf(), c.star3_on->IsActiveSelf()};
  };
  EXPECT_EQ(lit(*cells[0]), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(cells[0]->star1_off->IsActiveSelf()) << "the unlit ones show empty";
  // cells[1] is the level at index 2 and so has two stars. Reading by cell position would give it
  // one.
  EXPECT_EQ(lit(*cells[1]), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(lit(*cells[2]), (std::vector<bool>{true, true, true}));
}

// Level "5" is index 4 in the states. The unlock must leave it closed without coins, whereas a
// click on its cell still loads it.
TEST_F(FlipperMenu, UnlockingChargesFirstAndOnlyLevelCellsStartABoard) {
  ValuesIndication& states = Value(D().typesIndication.INDICATION_LEVELS_STATES_WOOD);
  states.SetValue("close", 4);
  const Handle<GUIMenu> menu = Open("wood");
  std::vector<bool> loads;
  // Replaces the menu's loading step with a counter, so a press is recorded and the menu stays in
  // place for the checks that follow.
  menu->loadSceneGame = [&] { loads.push_back(true); };
  ButtonCustomNew unlock;
  unlock.typeButton = &D().typesButtons.BUTTON_UNLOCK;
  // The unlock button carries no level itself; the menu takes the level from currentLevelButton,
  // so that must be set before the press.
  menu->currentLevelButton = "5";
  Value(D().typesIndication.INDICATION_COIN).SetValue(0, 0);
  menu->ActionOnEventPressedButton(&unlock);
  EXPECT_EQ(states.Text(4), "close") << "nothing opens unpaid";

  ButtonCustomNew stray;
  // The name is no level and no type is set, so the press must fall through without loading
  // anything.
  stray.Name = "stray";
  menu->ActionOnEventPressedButton(&stray);
  EXPECT_TRUE(loads.empty()) << "a button that is no level starts nothing";

  const Handle<ButtonCustomNew> cell = Cell(*menu, "5");
  ASSERT_TRUE(cell);
  cell->OnClick();
  RunFrames(2);
  EXPECT_EQ(loads.size(), 1u) << "a closed cell still loads its level";
  EXPECT_EQ(Core::M().current_level(), "5");
  // Presses stay blocked once a load has been asked for, so a second click cannot start another.
  EXPECT_TRUE(menu->isBlockButtons);
}

// The styles run wood, steam, neon, so a step right from neon comes back to wood. The top boxes
// follow the same order.
TEST_F(FlipperMenu, TheRightStyleButtonWrapsToTheFirstStyle) {
  const Handle<GUIMenu> menu = Open("neon");
  menu->buttonRightStyle->OnClick();
  RunFrames(2);
  EXPECT_EQ(Core::M().current_style(), "wood");
  EXPECT_TRUE(menu->listGUITopBox[0]->node->IsActiveSelf());
  EXPECT_FALSE(menu->listGUITopBox[2]->node->IsActiveSelf());
  // Each style button shows the style it leads to.
  const auto shownStyle = [](const ButtonStyleSwitch& button) {
    std::string shown;
    // The names of all visible icons are joined, so two icons shown together would give a longer
    // string and fail the comparison.
    for (const auto& icon : button.listGUIIconStateThree) {
      if (icon->IsVisible()) shown += icon->typeStyle->text;
    }
    return shown;
  };
  EXPECT_EQ(shownStyle(*menu->buttonRightStyle), "steam");
  EXPECT_EQ(shownStyle(*menu->buttonLeftStyle), "neon");
}

// The page's area keeps a top margin by the screen's shape and 10 at the bottom; the style buttons stand at their
// anchors; a switch takes presses only 0.1 s after the new page is there.
TEST_F(FlipperMenu, TheAreaAndStyleButtonsAreLaidOutAndASwitchBlocksPressesAWhile) {
  const Handle<GUIMenu> menu = Open("wood");
  const auto area = menu->area->Get<Anchor>();
  // The top margin is 56 times the screen's height over its width, negative because it is measured
  // down from the top. A screen twice as high as it is wide would get 112.
  EXPECT_NEAR(area->OffsetMax().y, -kScreenSize.y * 56 / kScreenSize.x, 1e-3);
  EXPECT_NEAR(area->OffsetMin().y, 10, 1e-3);
  EXPECT_FALSE(menu->area_bottom_ADS->IsActiveSelf());
  EXPECT_EQ(menu->buttonLeftStyle->node->Parent(), menu->frontGUI);
  EXPECT_LT(menu->buttonLeftStyle->node->Position().x, -200);
  EXPECT_GT(menu->buttonRightStyle->node->Position().x, 200);

  menu->buttonRightStyle->OnClick();
  // No frame has run since the click: the block is already on while the old page is still there,
  // which closes the gap in which a second press could land.
  EXPECT_TRUE(menu->isBlockButtons);
  EXPECT_EQ(Core::M().current_style(), "wood") << "the page changes at the end of the frame";
  RunFrames(2);
  EXPECT_EQ(Core::M().current_style(), "steam");
  EXPECT_TRUE(menu->isBlockButtons);
  // 0.15 s is a little more than the 0.1 s block that follows the new page, so presses are taken
  // again.
  RunSeconds(0.15);
  EXPECT_FALSE(menu->isBlockButtons);
}

// Back to the level list, a window shown over the menu closes.
TEST_F(FlipperMenu, BackToTheLevelListClosesTheWindowShown) {
  const Handle<GUIMenu> menu = Open("wood");
  // The notice is put in second_window by hand, and the screen is set to match it below, as if the
  // menu itself had refused a purchase.
  menu->second_window = GUILoader::Q()->GetWindow(D().typesWindows.WINDOW_NO_COIN);
  const Handle<Node> shown = menu->second_window->node;
  Core::M().SetTypeScreenCurrent(D().typesScreens.SCREEN_NO_COIN);
  ButtonCustomNew ok;
  ok.typeButton = &D().typesButtons.BUTTON_OK;
  menu->ActionOnEventPressedButton(&ok);
  // No frame is run after the press, so the window's node must be gone by the time the handler
  // returns.
  EXPECT_FALSE(shown);
  EXPECT_FALSE(menu->second_window);
  EXPECT_EQ(Core::M().typeScreenCurrent(), &D().typesScreens.SCREEN_SELECT_LEVELS);
}

// The level list's bar shows its back button, not the level list's, and none of play's ball count and score; on the
// game menu it is the other way round. It shows the game's coins and crystals.
TEST_F(FlipperMenu, TheTopBarFollowsTheScreenAndShowsTheGamesMoney) {
  const Handle<GUIMenu> menu = Open("steam");
  const Handle<GUI_TopBox> box = menu->listGUITopBox[1];
  const TypesButtons& b = D().typesButtons;
  // Finds a button of the bar by its token's address and gives an empty handle if there is none,
  // hence the assertion before the first use.
  const auto button = [&](const TypeButton& type) {
    for (const auto& found : box->listButtonCustomNew) {
      if (found->typeButton == &type) return found;
    }
    return Handle<ButtonCustomNew>();
  };
  ASSERT_TRUE(button(b.BUTTON_BACK) && button(b.BUTTON_TO_LEVELS));
  EXPECT_TRUE(button(b.BUTTON_BACK)->node->IsActiveSelf());
  EXPECT_FALSE(button(b.BUTTON_TO_LEVELS)->node->IsActiveSelf());
  EXPECT_FALSE(box->GUI_Indication_SCORE->IsVisible());
  EXPECT_FALSE(box->GUI_CountItems->IsVisible());
  // No frame is run between the change of screen and the checks, so the bar has to react to the
  // change itself.
  Core::M().SetTypeScreenCurrent(D().typesScreens.SCREEN_GAMEMENU);
  EXPECT_FALSE(button(b.BUTTON_BACK)->node->IsActiveSelf());
  EXPECT_TRUE(button(b.BUTTON_TO_LEVELS)->node->IsActiveSelf());
  EXPECT_TRUE(box->GUI_Indication_SCORE->IsVisible());
  Value(D().typesIndication.INDICATION_COIN).SetValue(1234, 0);
  ASSERT_TRUE(box->indicationCoin && box->indicationCrystal);
  // The text follows the model's coin value at once, without the bar being told to refresh.
  EXPECT_EQ(box->indicationCoin->textValue->GetText(), "1234");
  EXPECT_EQ(box->indicationCrystal->textValue->GetText(), std::to_string(Core::M().Crystal()));

  // It slides out 200 above where it rests and back.
  const float rest = box->node->LocalPosition().y;
  box->SetIsShowFast(true);
  box->Hide();
  RunSeconds(0.5);
  // The hidden place is measured from the resting height read above, so the check holds wherever
  // the bar is anchored.
  EXPECT_NEAR(box->node->LocalPosition().y, rest + box->OFFSET_ANIMATION_HIDE, 1e-3);
  EXPECT_TRUE(box->isOutScreen);
  box->Show();
  RunSeconds(0.5);
  // Show must return to the same height; an offset added to the current position each time would
  // let the bar drift.
  EXPECT_NEAR(box->node->LocalPosition().y, rest, 1e-3);
  EXPECT_FALSE(box->isOutScreen);
}

}  // namespace
}  // namespace flipper
