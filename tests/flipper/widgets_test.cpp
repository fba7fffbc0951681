/*
 * Drives the flipper game's on-screen widgets and checks what they show: the play screen's
 * buttons, boost fill and price, three-state icon, button press, ball count and skip button. All
 * tests but the lab one start with Open, which builds a real board and takes its main GUI. From
 * there the shared model is the usual link: a test sets an indication value or the current screen
 * in Core::M(), and the widgets are expected to follow. The icon, button and ball-count widgets
 * are built by hand on bare nodes, so they are tested apart from the play screen. Where something
 * fades or scales, the test must run time before it reads the result.
 */
#include "minigames/flipper/widgets.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "flipper/scene_test.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/lab_scene.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {
namespace {

class FlipperWidgets : public FlipperSceneTest {
 protected:
  // OpenBoard sets game, and main is read through it, so the order is fixed. Each call takes main
  // afresh, which lets one test open several boards in turn.
  void Open(const std::string& style, const std::string& level) {
    OpenBoard(style, level);
    RunFrames();
    main = game->managerGUI->gui_manager_main;
  }
  const DataGameDefines& D() { return Core::D(); }
  // A null handle counts as not shown. An EXPECT_FALSE on it would therefore pass for a button
  // that was never made, so the buttons' existence has to be asserted first.
  static bool Shown(const Handle<ButtonGameMenu>& button) { return button && button->node->IsActiveInScene(); }

  Handle<GUI_MANAGER_MAIN> main;
};

// The boosts stay hidden until the launch, and a boss has its replay in their place.
TEST_F(FlipperWidgets, ThePlayScreensButtonsComeFromTheLoaderAndFollowTheScreen) {
  struct Case {
    const char* style;
    const char* level;
  };
  // One board of each style, two ordinary and one boss, so both sets of buttons are covered.
  for (const Case& c : {Case{"wood", "3"}, {"steam", "4"}, {"neon", "boss"}}) {
    Open(c.style, c.level);
    const bool isBoss = std::string(c.level) == "boss";
    ASSERT_TRUE(main->buttonGameMenuLeftBoost && main->buttonGameMenuRightBoost && main->buttonGameMenuRightBossReplay);
    EXPECT_EQ(main->buttonGameMenuLeftBoost->typeStyle->text, c.style) << "made for the style in play";
    // Compares addresses: the button must point at the very entry in the game's defines, not at an
    // equal copy.
    EXPECT_EQ(main->buttonGameMenuRightBossReplay->typeButton, &D().typesButtons.BUTTON_REPLAY);
    EXPECT_FALSE(Shown(main->buttonGameMenuLeftBoost)) << c.style << " before the launch";
    EXPECT_FALSE(Shown(main->buttonGameMenuRightBoost));
    EXPECT_FALSE(Shown(main->buttonGameMenuRightBossReplay));
    // No frame runs between the launch and the checks, so the buttons must switch within the call
    // itself. The same holds for the change of screen below.
    game->StartBall({0, 1}, 0.5f);
    EXPECT_EQ(Shown(main->buttonGameMenuLeftBoost), !isBoss) << c.style << " " << c.level;
    EXPECT_EQ(Shown(main->buttonGameMenuRightBoost), !isBoss);
    EXPECT_EQ(Shown(main->buttonGameMenuRightBossReplay), isBoss);
    Core::M().SetTypeScreenCurrent(D().typesScreens.SCREEN_LOADING);
    EXPECT_FALSE(Shown(main->buttonGameMenuLeftBoost));
    EXPECT_FALSE(Shown(main->buttonGameMenuRightBossReplay));
  }
}

// A board placed in the scene by hand, as the lab's, names the style and level it is played as.
TEST_F(FlipperWidgets, ABoardPlacedInTheSceneMakesItsStyleAndLevelCurrent) {
  // Set to something other than the lab's board, so that "steam" and "1" below can only come from
  // loading the scene.
  Core::M().set_current_style("wood");
  Core::M().set_current_level("3");
  LoadScene("FlipperLab", BuildFlipperLabScene);
  RunFrames();
  EXPECT_EQ(Core::M().current_style(), "steam");
  EXPECT_EQ(Core::M().current_level(), "1");
}

TEST_F(FlipperWidgets, TheBossReplayButtonSendsReplay) {
  Open("wood", "boss");
  game->StartBall({0, 1}, 0.5f);
  // A score above zero first, or the zero expected after the replay would prove nothing.
  Core::M().AddToScoreGamePoint(40);
  main->buttonGameMenuRightBossReplay->OnClick();
  EXPECT_EQ(Core::M().typeScreenCurrent(), &D().typesScreens.SCREEN_LOADING);
  EXPECT_EQ(Value(D().typesIndication.INDICATION_SCORE).Int(), 0) << "a replay drops the board's score";
  EXPECT_TRUE(game->inputControl->isBlockButtons);
}

// The fill covers the boost while it runs and shrinks as it recharges; its price shows while it must be paid for.
TEST_F(FlipperWidgets, ABoostButtonShowsItsRechargeAndItsNegatedPrice) {
  Open("steam", "2");
  game->StartBall({0, 1}, 0.5f);
  RunFrames();
  const Handle<ButtonGameMenu> left = main->buttonGameMenuLeftBoost;
  ASSERT_FALSE(left->listBack.empty());
  const Handle<ButtonCustomNewBack> fill = left->listBack[0];
  ValuesIndication& boost = Value(D().typesIndication.INDICATION_BOOST_LEFT);
  // A number sets the boost's timer, and the fill is its share of the full time: a quarter of
  // TIME_ACTIVATE_LEFT_BOOST gives 0.25. A string sets the state instead, and a bool whether the
  // boost is charged.
  boost.SetValue(D().TIME_ACTIVATE_LEFT_BOOST / 4, 0);
  EXPECT_NEAR(fill->Fill(), 0.25f, 1e-4);
  boost.SetValue("use", 0);
  EXPECT_EQ(fill->Fill(), 1) << "whatever its timer";
  // The state has to leave "use" before the timer is zeroed, since in "use" the fill stays at 1
  // whatever the timer says.
  boost.SetValue("notification", 0);
  boost.SetValue(0.f, 0);
  EXPECT_EQ(fill->Fill(), 0);

  const Handle<IndicationValue> price = left->IndicationValuePriceUnblock;
  ASSERT_TRUE(price);
  EXPECT_EQ(price->textValue->GetText(), fmt::format("-{}", D().pricesValue.PRICE_CRYSTAL_STEAM_LEFT_BOOST));
  EXPECT_EQ(main->buttonGameMenuRightBoost->IndicationValuePriceUnblock->textValue->GetText(),
            fmt::format("-{}", D().pricesValue.PRICE_CRYSTAL_STEAM_RIGHT_BOOST));
  boost.SetValue(false, 0);
  EXPECT_TRUE(price->node->IsActiveSelf()) << "to be paid";
  boost.SetValue(true, 0);
  EXPECT_FALSE(price->node->IsActiveSelf()) << "charged";
}

TEST_F(FlipperWidgets, AnIconOfThreeStatesIsOnForDoneAndGlowsForANotification) {
  Open("wood", "1");
  const Handle<Node> root = Node::Create("icon");
  const auto icon = root->Add<GUIIconStateThree>([&](GUIIconStateThree& i) {
    i.imageOff = root->AddChild("off");
    i.imageOn = root->AddChild("on");
    i.imageGlow = root->AddChild("glow");
  });
  struct Case {
    const char* state;
    bool isOn, isGlowing;
  };
  // "done" and "notification" both light the on image, but only the second glows. The empty state
  // comes right after "notification", so it also shows that the glow is stopped and the off image
  // brought back.
  for (const Case& c : {Case{"done", true, false},
                        {"use", false, false},
                        {"notification", true, true},
                        {"", false, false},
                        {"wait", false, false}}) {
    icon->SwitchIconState(c.state);
    EXPECT_EQ(icon->imageOn->IsActiveSelf(), c.isOn) << c.state;
    EXPECT_EQ(icon->imageOff->IsActiveSelf(), !c.isOn) << c.state;
    EXPECT_EQ(icon->IsAnimationIndication(), c.isGlowing) << c.state;
  }
  icon->SwitchIconState("notification");
  RunSeconds(0.45);
  EXPECT_TRUE(icon->imageGlow->IsActiveSelf());
  // IsAnimationIndication turns false at once, as the loop above shows, but the glow image needs
  // time to fade before its node is switched off.
  icon->SwitchIconState("done");
  RunSeconds(0.5);
  EXPECT_FALSE(icon->imageGlow->IsActiveSelf()) << "faded out and put away";
}

TEST_F(FlipperWidgets, ADisabledButtonNeitherScalesNorPublishesAndLetsGoOfAPress) {
  Open("wood", "1");
  const Handle<Node> root = Node::Create("button");
  const auto button = root->Add<ButtonCustomNew>([&](ButtonCustomNew& b) { b.nodeScale = root->AddChild("face"); });
  int pressed = 0;
  button->eventPressed.Add([&](ButtonCustomNew*) { ++pressed; });
  button->SetIsPressed(true);
  RunSeconds(0.3);
  EXPECT_NEAR(button->nodeScale->LocalScale().x, button->value_scale, 1e-4);
  // Disabling while held must drop the press at once, while the scale takes time to return to 1.
  button->SetIsDisable(true);
  EXPECT_FALSE(button->IsPressed());
  RunSeconds(0.25);
  EXPECT_NEAR(button->nodeScale->LocalScale().x, 1, 1e-4) << "back within 0.2 s";
  button->SetIsPressed(true);
  button->OnClick();
  RunSeconds(0.3);
  EXPECT_NEAR(button->nodeScale->LocalScale().x, 1, 1e-4);
  // Still zero although the button was held down before it was disabled: SetIsPressed alone
  // publishes nothing.
  EXPECT_EQ(pressed, 0);
  button->SetIsDisable(false);
  button->OnClick();
  // Exactly one, so the click made while disabled was dropped and not kept for later.
  EXPECT_EQ(pressed, 1);
}

TEST_F(FlipperWidgets, TheBallCountShowsAnIconForEachBallAndTheLabelCountsTheOneInPlay) {
  Open("wood", "1");
  const Handle<Node> root = Node::Create("balls");
  const auto count = root->Add<GUI_CountItems>([](GUI_CountItems& c) {
    c.protoformItem = [](Handle<Node> parent) { return parent->AddChild("ball")->Add<UISprite>(); };
  });
  const Handle<Node> badge = Node::Create("badge");
  const auto label = badge->AddChild("label")->Add<Label>();
  badge->Add<Tumblewick_CountBalls>([&](Tumblewick_CountBalls& t) {
    t.countLabel = label;
    t.countLabelPrefix = "x";
    t.countLabelPostfix = "!";
  });
  RunFrames();
  ValuesIndication& balls = Value(D().typesIndication.INDICATION_COUNTER_BALL);
  // Goes down, up and then to none. With n = 2 there are two icons and the label reads "x3!", as
  // it adds the ball in play; with n = 0 there are no icons and it reads "x1!".
  for (const int n : {3, 2, 3, 0}) {
    balls.SetValue(n, 0);
    RunFrames();
    EXPECT_EQ(count->listImages.size(), static_cast<size_t>(n));
    // Counts the nodes as well as the list, since the list could be right while icons of the
    // previous count still hung under the root.
    EXPECT_EQ(root->ChildCount(), n) << "the old icons are gone";
    EXPECT_EQ(label->GetText(), fmt::format("x{}!", n + 1));
  }
  // The loop above ended on zero balls, and the check of sprites below would pass on an empty list
  // without testing anything.
  balls.SetValue(2, 0);
  Value(D().typesIndication.INDICATION_BALL_CURRENT).SetValue(3, 0);
  for (const Handle<UISprite>& icon : count->listImages) EXPECT_EQ(icon->sprite, Core::M().GetSpriteBall(3));
}

// The skip video fades from wherever its alpha stands, and once faded out it takes no press.
TEST_F(FlipperWidgets, TheSkipButtonFadesFromItsAlphaNowAndIsOffOnceFadedOut) {
  Open("wood", "1");
  const Handle<TW_TBI> skip = TW_GameScene_Helper::Instance->skipLevel_TBI;
  const Handle<Node> button = skip->tweenAlpha->node;
  ASSERT_FALSE(button->IsActiveSelf());
  skip->SetActive(true);
  EXPECT_TRUE(button->IsActiveSelf());
  RunSeconds(0.15);
  // Taken partway through the fade in. The wide bounds only make sure that it is neither at its
  // start nor finished, so that a jump to either end would be noticed below.
  const float half = AlphaOf(button);
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.8f);
  skip->SetActive(false);
  // Read before any frame runs: the fade out must begin at the alpha reached so far.
  EXPECT_NEAR(AlphaOf(button), half, 0.02f) << "no jump to 1 before fading out";
  RunSeconds(0.1);
  EXPECT_LT(AlphaOf(button), half);
  // The node stays active while it fades, because switching it off earlier would cut the fade
  // short.
  EXPECT_TRUE(button->IsActiveSelf());
  RunSeconds(0.3);
  EXPECT_EQ(AlphaOf(button), 0);
  EXPECT_FALSE(button->IsActiveSelf());
  // Shown again after a full fade out, to check that the node comes back on and its alpha climbs
  // from 0 all the way to 1.
  skip->SetActive(true);
  RunSeconds(0.4);
  EXPECT_EQ(AlphaOf(button), 1);
}

}  // namespace
}  // namespace flipper
