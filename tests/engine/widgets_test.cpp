/*
 * Feeds fingers, a hovering pointer and a wheel to the widgets, then checks which buttons were
 * clicked, where things lie and which pixels are drawn. Buttons append their names to one shared
 * string, which ClickAt empties as it reads, so an empty answer means that nothing was clicked.
 * Fed input takes effect in the frames run after it, and layout changes are likewise given frames
 * before they are measured. Positions are in pixels with y growing upwards, and widgets added
 * without a position lie over each other in the middle of the screen.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/anchor.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_picker.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/inspector.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/table.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_mask.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

constexpr Vec2 kMiddle{360, 640};
constexpr Color kRed{1, 0, 0, 1};

// Sits on the same node as a button and counts the taps which that button turned down.
struct Refusals : Component, PointerHandler {
  int count = 0;
  void OnRefusedClick() override { ++count; }
};

class WidgetsTest : public EngineTest {
 protected:
  static Handle<UIRoot> AddRoot(int order) {
    return Node::Create("root")->Add<UIRoot>([order](UIRoot& added) { added.sortingOrder = order; });
  }

  static Handle<UISprite> AddBox(Handle<Node> parent, std::string name, Vec2 size = {100, 100}) {
    return parent->AddChild(name)->Add<UISprite>([size](UISprite& box) {
      box.sprite = Sprite::White();
      box.size = size;
    });
  }

  Handle<Button> AddButton(Handle<Node> parent, std::string name) {
    const auto button = AddBox(parent, name)->node->Add<Button>();
    button->onClick.Add([this, name] { clicks += name; });
    return button;
  }

  // One column of 100-pixel cells in a window that shows four.
  Handle<ScrollView> AddList(int cells) {
    const auto view = root->AddChild("list")->Add<ScrollView>();
    view->size = {200, 400};
    const auto grid = view->Content()->Add<Grid>();
    // The window reaches from 440 to 840 in height, so the first four cells have their middles at
    // 790, 690, 590 and 490.
    grid->cellWidth = grid->cellHeight = 100;
    grid->maxPerLine = 1;
    for (int i = 0; i < cells; ++i) AddButton(grid->node, fmt::format("cell/{}", i));
    RunFrames();
    return view;
  }

  // Moves a finger in equal steps, one a frame; frames must be above zero, as it is the divisor.
  // During the held frames the factor passes 1 and the finger rests because Lerp stops at the
  // target. Holding before the lift lets the speed die away, so a list does not coast on.
  void Drag(Vec2 from, Vec2 to, int frames, int heldFrames = 0) {
    Input::Feed::FingerDown(0, from);
    RunFrames();
    for (int i = 1; i <= frames + heldFrames; ++i) {
      Input::Feed::FingerMove(0, Lerp(from, to, static_cast<float>(i) / frames));
      RunFrames();
    }
    Input::Feed::FingerUp(0);
    RunFrames();
  }

  // Taking the names and clearing them in one go keeps a click from being counted in the next
  // check.
  std::string ClickAt(Vec2 point) {
    Tap(point);
    return std::exchange(clicks, "");
  }

  // Throws when no such cell is found, since the optional is opened with value().
  static float CellY(int index) { return Inspector::Find(fmt::format("cell/{}", index)).value().rect.Center().y; }

  // The colours must match exactly, so points are best chosen away from edges, where blending
  // gives in-between shades.
  static bool Shows(const Image& picture, Vec2 fromMiddle, Color color) {
    const Vec2i pixel = kMiddle + fromMiddle;
    return picture.Get(pixel.x, pixel.y) == Color32(color);
  }

  Handle<Node> root = AddRoot(0)->node;
  std::string clicks;
};

TEST_F(WidgetsTest, TheTopmostVisibleWidgetTakesThePointer) {
  const auto over = AddRoot(1);
  const auto front = AddButton(over->node, "front");
  const auto lifted = AddButton(root, "lifted")->node->Add<Panel>();
  AddButton(root, "later");
  // The box comes last and so lies in front within its root, but a plain sprite does not take the
  // pointer.
  AddBox(root, "decoration");
  EXPECT_EQ(ClickAt(kMiddle), "front");

  // A disabled button still takes the tap and lets nothing through to those behind it. Only when
  // its panel is fully transparent does the tap reach the root below.
  front->interactable = false;
  EXPECT_EQ(ClickAt(kMiddle), "");
  over->node->Add<Panel>()->alpha = 0;
  EXPECT_EQ(ClickAt(kMiddle), "later");
  // Lift outranks the order in the tree, which had put "later" in front until now.
  lifted->lift = 1;
  EXPECT_EQ(ClickAt(kMiddle), "lifted");
  lifted->blocksPointer = false;
  EXPECT_EQ(ClickAt(kMiddle), "later");
  // The boxes are 100 wide, so 51 to the side is one pixel past their edge.
  EXPECT_EQ(ClickAt(kMiddle + Vec2(51, 0)), "");
}

TEST_F(WidgetsTest, AButtonThatSaysNoHearsOfTheTapsItRefusedButNotOfDrags) {
  const auto button = AddButton(root, "claim");
  const auto refusals = button->node->Add<Refusals>();
  EXPECT_EQ(ClickAt(kMiddle), "claim");
  EXPECT_EQ(refusals->count, 0);

  button->interactable = false;
  EXPECT_EQ(ClickAt(kMiddle), "");
  EXPECT_EQ(refusals->count, 1);
  // Neither a drag that starts on the disabled button nor a tap while input is blocked counts as a
  // refusal, so the count stays at 1.
  Drag(kMiddle, kMiddle + Vec2(40, 0), 4);
  Input::SetBlocked(true);
  EXPECT_EQ(ClickAt(kMiddle), "");
  Input::SetBlocked(false);
  EXPECT_EQ(refusals->count, 1);
}

TEST_F(WidgetsTest, GroupsSwitchOffApartAndOnlyTheOverlayIsHeardWhileBlocked) {
  AddButton(root, "widget");
  const auto top = AddRoot(1);
  top->inputGroup = InputGroup::Canvas;
  AddButton(top->node, "top");
  const Handle<Node> game = Node::Create("game");
  // The group stays off for as long as the given node lives; destroying the node below switches it
  // on again. Meanwhile the tap passes through "top" to the widget behind it.
  UIInput::DisableGroup(InputGroup::Canvas, game);
  EXPECT_EQ(ClickAt(kMiddle), "widget");
  game->DestroyImmediate();
  EXPECT_EQ(ClickAt(kMiddle), "top");

  Input::SetBlocked(true);
  EXPECT_EQ(ClickAt(kMiddle), "");
  // Blocking silences the ordinary groups, while the overlay group goes on hearing taps.
  top->inputGroup = InputGroup::Overlay;
  EXPECT_EQ(ClickAt(kMiddle), "top");
}

TEST_F(WidgetsTest, TwoFingersClickOnceAndAHiddenButtonStillCountsAsUnderTheLiftingFinger) {
  const auto button = AddButton(root, "buy");
  for (const int finger : {0, 1}) Input::Feed::FingerDown(finger, kMiddle);
  RunFrames();
  for (const int finger : {0, 1}) Input::Feed::FingerUp(finger);
  RunFrames(2);
  EXPECT_EQ(clicks, "buy");
  EXPECT_FALSE(button->IsPressed());

  // The click destroys the button, yet in that same frame the pointer still counts as over the
  // interface, so code asking then does not take the tap for one beside the widgets. A frame later
  // this is over.
  button->onClick.Add([&] { button->node->DestroyImmediate(); });
  Drag(kMiddle, kMiddle, 1);
  EXPECT_TRUE(UIInput::IsPointerOver());
  RunFrames();
  EXPECT_FALSE(UIInput::IsPointerOver());
}

TEST_F(WidgetsTest, AButtonThatShrinksFromUnderAFingerClicksUnlessSomethingHasCoveredIt) {
  const auto button = AddButton(root, "buy");
  button->onPress.Add([&](bool isDown) { button->node->SetLocalScale(isDown ? 0.5f : 1); });
  // The press halves the button, so its edge moves from 50 to 25 from the middle and the finger at
  // 45 is outside on release. The click still counts, as nothing else has come in between.
  EXPECT_EQ(ClickAt(kMiddle + Vec2(45, 0)), "buy");
  // Now the press also puts a new button over the finger. Neither gets the click: the old one is
  // covered, and the press did not begin on the new one.
  button->onPress.Add([&](bool) { AddButton(root, "dialog"); });
  EXPECT_EQ(ClickAt(kMiddle), "");
}

TEST_F(WidgetsTest, APressThatIsBlockedMeanwhileIsReleasedWithoutAClick) {
  const auto button = AddButton(root, "buy");
  Input::Feed::FingerDown(0, kMiddle);
  RunFrames();
  EXPECT_TRUE(button->IsPressed());
  Input::SetBlocked(true);
  RunFrames();
  EXPECT_FALSE(button->IsPressed());
  // Input is open again before the finger lifts, so the missing click shows that the press was
  // given up for good and not merely put off.
  Input::SetBlocked(false);
  Input::Feed::FingerUp(0);
  RunFrames();
  EXPECT_EQ(clicks, "");
}

TEST_F(WidgetsTest, ADragScrollsAndDoesNotClickWhileAFlickCoastsToTheEnd) {
  const auto view = AddList(10);
  EXPECT_EQ(CellY(0), 790);
  // The fifth cell spans 340 to 440 here, just below the window, and what is clipped away cannot
  // be tapped.
  EXPECT_EQ(ClickAt({360, 400}), "") << "a cell outside the window";
  // The finger goes 30 up and then rests for 30 frames, so the list follows by exactly 30, to 820,
  // and stays there.
  Drag({360, 660}, {360, 690}, 10, 30);
  RunSeconds(1);
  EXPECT_NEAR(CellY(0), 820, 1);
  EXPECT_EQ(clicks, "");

  // Lifted while still moving, the finger leaves the list coasting. Ten cells are 1000 tall in a
  // window of 400, so it stops after 600, with the last cell in the lowest place: 790 - 900 + 600
  // = 490.
  Drag({360, 500}, {360, 700}, 4);
  EXPECT_TRUE(view->IsMoving());
  RunSeconds(3);
  EXPECT_EQ(CellY(9), 490);
  EXPECT_EQ(ClickAt({360, 490}), "cell/9");

  // The wheel acts on what lies under the pointer, so the pointer is first placed over the list.
  Input::Feed::Hover(kMiddle);
  Input::Feed::Wheel(20);
  RunSeconds(2);
  EXPECT_EQ(CellY(0), 790);
}

TEST_F(WidgetsTest, AListTellsHowMuchOfItLiesPastItsFarEnd) {
  const auto view = AddList(10);
  // 1000 of content less the 400 in view.
  EXPECT_EQ(view->HiddenPastEnd(), 600);
  view->CenterOnAtOnce(view->Content()->Child(9));
  EXPECT_EQ(view->HiddenPastEnd(), 0);
  view->ResetPosition();
  EXPECT_EQ(view->HiddenPastEnd(), 600);
  EXPECT_EQ(AddList(3)->HiddenPastEnd(), 0) << "all of it fits";
}

TEST_F(WidgetsTest, CentringEndsWithOneNoticeAndStopsAtTheEndsUnlessItWraps) {
  const auto view = AddList(10);
  view->onCentered.Add([this](Handle<Node> item) { clicks += item->name; });
  // Cell 5 starts at 290 and needs a scroll of 350, which is within the 600 there are, so it
  // reaches the middle. Cell 9 would need 750 and stops at 490.
  view->CenterOn(view->Content()->Child(5));
  RunSeconds(2);
  EXPECT_EQ(CellY(5), 640);
  EXPECT_EQ(clicks, "cell/5");
  view->CenterOnAtOnce(view->Content()->Child(9));
  EXPECT_EQ(CellY(9), 490);

  view->wrapAround = true;
  // With wrapping there is no end to stop at: cell 9 gets to the middle and cell 0 follows 100
  // below it.
  view->CenterOnAtOnce(view->Content()->Child(9));
  EXPECT_EQ(CellY(9), 640);
  EXPECT_EQ(CellY(0), 540);

  view->snapToItems = true;
  // The drag takes cell 0 from 540 to 620, and snapping then covers the last 20 to the middle.
  Drag({360, 560}, {360, 640}, 10, 30);
  RunSeconds(2);
  EXPECT_EQ(CellY(0), 640);
}

TEST_F(WidgetsTest, ALongListIsWalkedOnlyWhereItShowsYetAScriptFindsAnyCell) {
  AddList(2000);
  EXPECT_LT(PlaceWidgets(*root->Get<UIRoot>()).size(), 10u);
  EXPECT_EQ(Inspector::VisibleControls().size(), 5u) << "the list and four cells";

  Inspector::ScrollIntoView(Inspector::Find("cell/1500").value());
  // Looked up again after the scroll, so that the tap point is worked out from the present place.
  const Inspector::Control cell = Inspector::Find("cell/1500").value();
  EXPECT_EQ(ClickAt(Inspector::TapPoint(cell).value()), "cell/1500");

  const auto dim = AddBox(root, "dim", kScreenSize);
  // Without this the box would be mere decoration and the cell behind it could still be tapped.
  dim->takesPointer = true;
  EXPECT_FALSE(Inspector::TapPoint(cell));
  EXPECT_TRUE(Inspector::Cover(cell) == dim->node);
  // Two controls now share the name, and the one in front of the dimming box is found rather than
  // the covered cell.
  const auto twin = AddButton(root, "cell/1500");
  EXPECT_TRUE(Inspector::Find("cell/1500")->node == twin->node);
}

TEST_F(WidgetsTest, ASliderAndAPickerKeepTheirDragInsideAList) {
  const auto view = AddList(10);
  const auto slider = view->Content()->Child(1)->Add<Slider>();
  // The slider spans 310 to 410, so ending at 385 gives 0.75. The finger also climbs 100, which
  // would scroll the list if the slider did not keep the drag.
  Drag({360, 690}, {385, 790}, 5);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  EXPECT_EQ(CellY(0), 790);

  const auto picker = view->Content()->Child(2)->Add<ColorPicker>();
  // The finger ends far to the left of the picker, which still follows it and does not hand the
  // drag to the list.
  Drag({360, 560}, {200, 590}, 5);
  EXPECT_EQ(picker->Picked(), kRed);
  EXPECT_EQ(CellY(0), 790);
}

TEST_F(WidgetsTest, LayoutsCloseUpAroundHiddenChildrenAndAnchorsFollowTheParent) {
  const auto table = root->AddChild("table")->Add<Table>();
  table->pivot = Pivot::kLeft;
  table->spacing = {10, 0};
  const auto wide = AddBox(table->node, "wide", {200, 50});
  const auto narrow = AddBox(table->node, "narrow", {40, 50});
  const auto inset = AddBox(narrow->node, "inset");
  inset->node->Add<Anchor>()->Stretch(5);
  RunFrames();
  // The row starts at 360: 200 for the wide box and a gap of 10 put the narrow one at 570. Once
  // the wide box is hidden, its gap goes too and the narrow one moves to 360.
  EXPECT_EQ(narrow->ScreenRect(), (Rect{570, 615, 40, 50}));
  wide->node->SetActive(false);
  RunFrames();
  EXPECT_EQ(narrow->ScreenRect().x, 360);
  narrow->size.y = 80;
  RunFrames();
  // At a height of 80 the narrow box starts at 600, and an inset of 5 on each side gives 365, 605
  // and a size of 30 by 70.
  EXPECT_EQ(inset->ScreenRect(), (Rect{365, 605, 30, 70}));
}

TEST_F(WidgetsTest, ALabelFollowsTheLanguageAndShrinksToFit) {
  std::string pattern = "Level {0}";
  Phrase::SetSource([&](const std::string&) { return pattern; });
  const auto label = root->AddChild("label")->Add<Label>();
  label->size = {200, 60};
  label->SetText(Phrase("level", 7));
  EXPECT_EQ(label->GetText(), "Level 7");
  EXPECT_EQ(label->FittedFontSize(), 32);

  pattern = "Достопримечательность {0} пройдена {1}";
  // The label asks for its phrase again only when told, and keeps its argument 7. The new
  // pattern's {1} has no argument and is shown as written.
  Phrase::LanguageChanged();
  EXPECT_EQ(label->GetText(), "Достопримечательность 7 пройдена {1}");
  EXPECT_LT(label->FittedFontSize(), 20);
  EXPECT_NEAR(label->TextSize().x, 199, 1.01) << "as large as fits";
  EXPECT_GT(label->TextSize().y, 2 * label->FittedFontSize()) << "on two lines";
  // The source refers to the local pattern, so it must be taken away before that string is gone.
  Phrase::SetSource({});

  // A two-byte character cut short, a byte that does not occur in UTF-8 and a tag without an end
  // must neither stop the layout nor empty it.
  label->SetText("\xd0 \xff<sprite=");
  EXPECT_GT(label->TextSize().x, 0) << "damaged text still shows";
}

// A size tag draws its words at its share of the size, on a line as much lower, and is not drawn itself; a tag that
// is not one is drawn as it stands.
TEST_F(WidgetsTest, ASizeTagDrawsItsWordsSmallerOnALineAsMuchLower) {
  const TextStyle style{.fontSize = 40};
  const TextLayout plain = LayOutText("Great!\n+15", style);
  const TextLayout sized = LayOutText("Great!\n<size=60%>+15</size>", style);
  ASSERT_EQ(sized.letters.size(), plain.letters.size()) << "the tags draw nothing";
  for (size_t i = 0; i < sized.letters.size(); ++i) {
    EXPECT_EQ(sized.letters[i].code, plain.letters[i].code);
    // "Great!" fills letters 0 to 5 and the line break makes none, so letter 6 is the plus sign,
    // the first within the tag.
    EXPECT_FLOAT_EQ(sized.letters[i].scale, i < 6 ? 1 : 0.6f) << i;
  }
  // From middle to middle the lines stand 1.2 times the mean of their sizes apart.
  EXPECT_NEAR(sized.size.y, 40 * (0.5f + 1.2f * 0.8f + 0.3f), 0.01f);
  // Two full lines take 0.5 + 1.2 + 0.5 of the size, which is 88. With the small second line it is
  // 0.5 + 0.96 + 0.3, which is 70.4.
  EXPECT_NEAR(plain.size.y, 40 * 2.2f, 0.01f);
  const float gap = sized.letters[0].origin.y - sized.letters[6].origin.y;
  EXPECT_LT(gap, plain.letters[0].origin.y - plain.letters[6].origin.y);
  EXPECT_GT(gap, 0.6f * 40);
  // The small line is narrower, and still centred.
  const float plainWidth = plain.letters.back().origin.x - plain.letters[6].origin.x;
  const float sizedWidth = sized.letters.back().origin.x - sized.letters[6].origin.x;
  EXPECT_NEAR(sizedWidth, 0.6f * plainWidth, 0.5f);
  EXPECT_NEAR(sized.letters[6].origin.x + sizedWidth / 2, sized.size.x / 2, 0.3f * 40);

  // Small words on the line of large ones stand on its baseline.
  const TextLayout mixed = LayOutText("Ab<size=50%>cd</size>", style);
  ASSERT_EQ(mixed.letters.size(), 4u);
  EXPECT_FLOAT_EQ(mixed.letters[3].origin.y, mixed.letters[0].origin.y);
  EXPECT_NEAR(mixed.size.y, 40, 0.01f) << "as tall as its largest letters";

  // A word, a number without a percent sign and a negative share are not valid sizes. The texts
  // are plain ASCII, so one letter for each byte means that nothing was swallowed.
  for (const std::string_view text : {"<size=big>a", "<size=60>a", "<size=-5%>a"}) {
    EXPECT_EQ(LayOutText(text, style).letters.size(), text.size()) << text << " is drawn as it stands";
  }
  EXPECT_EQ(LayOutText("a</size>b", style).letters.size(), 2u) << "an end without a start is dropped";
}

TEST_F(WidgetsTest, ALinkBreaksOverLinesAtItsMarksRatherThanShrinkingOntoOne) {
  const auto label = root->AddChild("link")->Add<Label>();
  label->size = {300, 120};
  label->SetText("slimetoy://gift/slimetoy.example/?3_8_0_7_34_14_-12_3_83262844");
  const float oneLine = label->FittedFontSize();
  label->breaksWords = true;
  // Compared with the one-line size rather than a fixed number, so the check does not depend on
  // the widths of the letters.
  EXPECT_GT(label->FittedFontSize(), 1.5f * oneLine) << "as large as the box's height allows";
  EXPECT_GT(label->TextSize().y, 2 * label->FittedFontSize()) << "on three lines or more";
  EXPECT_LE(label->TextSize().x, 300.01f);

  label->SetText("Ммммммммммммммммммммммммммммммммммм");
  EXPECT_LE(label->TextSize().x, 300.01f) << "a word with no marks breaks between letters";
  // Allowing breaks must not change text that already fits at its full size.
  label->SetText("a b");
  EXPECT_EQ(label->FittedFontSize(), label->fontSize) << "short words are left alone";
}

TEST_F(WidgetsTest, PixelsAreClippedFilledAndDrawnInOrder) {
  AddBox(root, "paper", kScreenSize)->color = kBlack;
  const auto window = root->AddChild("window", {0, 300, 0})->Add<Widget>();
  window->clipsChildren = true;
  AddBox(window->node, "large", {300, 300})->color = kRed;
  const auto dial = AddBox(root, "dial");
  dial->fill = UISprite::Fill::Radial;
  dial->fillAmount = 0.5f;
  // Depth puts the dial in front of the box that is added after it; the half of the dial left
  // unfilled shows that box's red.
  dial->depth = 1;
  AddBox(root, "behind the dial")->color = kRed;
  const auto letter = root->AddChild("letter", {0, -300, 0})->Add<Label>();
  letter->SetText("I");
  letter->fontSize = 200;
  letter->outlineWidth = 20;
  letter->outlineColor = kRed;
  RunFrames();

  const Image picture = Graphics::Capture(720, 1280);
  // The window reaches 50 from its own middle, so the large red box shows at 48 and is cut off at
  // 52. Beside the letter's white stem lies the red outline at 22, and at 40 it has ended.
  const std::pair<Vec2, Color> expected[] = {{{48, 348}, kRed},   {{52, 300}, kBlack}, {{0, 248}, kBlack},
                                             {{40, -40}, kWhite}, {{-40, 40}, kRed},   {{0, -300}, kWhite},
                                             {{22, -300}, kRed},  {{40, -300}, kBlack}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(picture, point, color)) << point.x << ", " << point.y;
}

// Two round masks overlap: each one's children show only within its own disc.
TEST_F(WidgetsTest, AMaskClipsItsChildrenToThePictureAndNotToAnothersPicture) {
  AddBox(root, "paper", kScreenSize)->color = kBlack;
  const auto mask = [&](Vec2 at) {
    return root->AddChild("mask", {at, 0})->Add<UIMask>([](UIMask& added) {
      added.sprite = Sprite::Builtin(Sprite::Shape::Disc);
      added.size = {200, 200};
    });
  };
  const auto first = mask({-180, 0});
  AddBox(first->node, "large", {300, 300})->color = kRed;
  // Placed under the red box and not directly under the mask, to show that clipping reaches
  // further down the tree. It spans 50 to 110 below the middle, and the disc cuts it off at 100.
  const auto inner = AddBox(first->node->Child(0), "inner", {60, 60});
  inner->node->SetLocalPosition({0, -80, 0});
  inner->color = Color(0, 0, 1);
  // Wide enough to cover both discs, so green outside its own disc would mean that it used the
  // wrong mask or none.
  AddBox(mask({-20, 0})->node, "other", {700, 300})->color = Color(0, 1, 0);
  RunFrames();

  const Image picture = Graphics::Capture(720, 1280);
  const std::pair<Vec2, Color> expected[] = {
      {{-180, 0}, kRed},   {{-180, -80}, Color(0, 0, 1)}, {{-180, -105}, kBlack}, {{-290, 0}, kBlack},
      {{-115, 60}, kRed},  // in the other's rectangle, outside its disc
      {{-85, 95}, kBlack}, {{-20, 0}, Color(0, 1, 0)},    {{90, 0}, kBlack}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(picture, point, color)) << point.x << ", " << point.y;

  // Turned by 45 degrees, the square's corners lie about 141 from its middle, so 130 straight up
  // is inside, where the disc ended at 100. The point 95 across and 95 up is within the upright
  // bounds but outside the turned square.
  first->sprite = nullptr;
  first->node->SetLocalEulerAngles({0, 0, 45});
  RunFrames();
  const Image plain = Graphics::Capture(720, 1280);
  EXPECT_TRUE(Shows(plain, {-180, 130}, kRed)) << "without a picture it clips to its rectangle, turned";
  EXPECT_TRUE(Shows(plain, {-85, 95}, kBlack)) << "in the corner of the rectangle's bounds";
  EXPECT_TRUE(Shows(plain, {-290, 100}, kBlack));
}

// A mask within a mask is reported and clips by its rectangle, within the outer one's picture.
TEST_F(WidgetsTest, AMaskWithinAMaskIsRefusedLoudly) {
  AddBox(root, "paper", kScreenSize)->color = kBlack;
  const auto outer = root->AddChild("outer")->Add<UIMask>([](UIMask& added) {
    added.sprite = Sprite::Builtin(Sprite::Shape::Disc);
    added.size = {200, 200};
  });
  const auto inner = outer->node->AddChild("inner", {100, 0, 0})->Add<UIMask>([](UIMask& added) {
    added.sprite = Sprite::Builtin(Sprite::Shape::Disc);
    added.size = {120, 120};
  });
  AddBox(inner->node, "content", {300, 300})->color = kRed;
  RunFrames();
  // Drawn twice on purpose: a complaint repeated for each drawing would be counted more than once.
  Graphics::Capture(720, 1280);
  const Image picture = Graphics::Capture(720, 1280);
  EXPECT_EQ(TakeLogged("within another"), 1) << "once";
  EXPECT_TRUE(Shows(picture, {60, 0}, kRed));
  // From the inner middle the point is 55 across and 55 up, about 78 away and past that disc's
  // radius of 60, but within its rectangle and about 71 from the outer middle.
  EXPECT_TRUE(Shows(picture, {45, 55}, kRed)) << "outside the inner disc: its picture is not used";
  EXPECT_TRUE(Shows(picture, {140, 0}, kBlack)) << "outside the outer disc";
  EXPECT_TRUE(Shows(picture, {0, 90}, kBlack)) << "outside the inner rectangle";
}

TEST_F(WidgetsTest, ANestedRootStandsByItselfAndAWorldRootIsDrawnByTheCamera) {
  // The nested root has its own sorting order, so its red box stays in front of the one added to
  // the parent later.
  const auto nested = root->AddChild("nested")->Add<UIRoot>([](UIRoot& added) { added.sortingOrder = 1; });
  AddBox(nested->node, "above")->color = kRed;
  AddBox(root, "later in the tree");
  Node::Create("camera")->AddChild("eye", {0, 0, -10})->Add<Camera>();
  const auto sign = AddRoot(5);
  // Once in the world, its order of 5 no longer lifts it above the screen's roots: the middle
  // stays red, and the sign shows only where they leave it free, as at 200 above.
  sign->inWorld = true;
  sign->node->SetLocalScale(0.1f);
  AddButton(sign->node, "sign")->node->Get<Widget>()->color = Color::Hex(0x00ff00);
  EXPECT_EQ(ClickAt(kMiddle), "");

  const Image picture = Graphics::Capture(720, 1280);
  EXPECT_TRUE(Shows(picture, {0, 0}, kRed));
  EXPECT_TRUE(Shows(picture, {0, 200}, Color::Hex(0x00ff00)));
}

TEST_F(WidgetsTest, ASidewaysDragTurnsThePagerAroundAListAndACatchingFingerClicksNothing) {
  const auto pager = root->AddChild("pager")->Add<ScrollView>();
  pager->axis = ScrollView::Axis::Horizontal;
  pager->size = {200, 400};
  pager->snapToItems = true;
  // The whole list becomes the pager's first page, so one finger meets two scroll views, and the
  // direction of the drag decides which of them moves.
  AddList(50)->node->SetParent(pager->Content());
  const auto second = AddButton(pager->Content(), "second")->node;
  pager->Content()->Add<Grid>()->pivot = Pivot::kLeft;
  RunFrames();

  Drag({360, 500}, {360, 700}, 4);
  // The list is still coasting from the flick, and this tap only stops it.
  EXPECT_EQ(ClickAt(kMiddle), "");
  // 130 sideways is more than half of a page 200 wide, so snapping goes on to the second page.
  Drag({420, 640}, {290, 640}, 20);
  RunSeconds(2);
  EXPECT_EQ(ClickAt(kMiddle), "second");

  // One tap must serve both components on the node: the pager goes back to the first page, leaving
  // this one 200 to the right, and the toggle turns on.
  second->Add<CenterOnClick>()->target = pager->Content()->Child(0);
  const auto toggle = second->Add<Toggle>();
  Tap(kMiddle);
  RunSeconds(2);
  EXPECT_EQ(second->Position().x, 200);
  EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
}  // namespace engine
