/*
 * Drives the look kit's buttons, dialogs, cells, masks and effects as a player meets them: by
 * taps, frames and captured pictures. The fixture supplies a screen and diverts the sound player
 * into a list, so a test can tell a click from a blocked knock. After a change the tests run
 * frames before they measure, because layout, tint and opening animations take effect over frames
 * and not in the call itself. Results are read from scales, sprites, screen rectangles, sibling
 * order or pixels.
 */
#include <gmock/gmock.h>

#include "engine/core/time.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/ui_input.hpp"
#include "look/look.hpp"
#include "support/engine_test.hpp"

namespace look {
namespace {

class KitTest : public EngineTest {
 protected:
  KitTest() {
    SetSoundPlayer([this](const std::string& clip) { heard.push_back(clip); });
  }
  // The player installed by the constructor holds this fixture's pointer, so it is replaced before
  // the fixture goes; otherwise a later sound would write into a destroyed list.
  ~KitTest() override { SetSoundPlayer({}); }

  // A button made without a position lies here, so a tap at this point hits it.
  static constexpr Vec2 kMiddle = kScreenSize / 2.f;
  Handle<Node> screen = Screen({}, "ui", Layer::Game);
  std::vector<std::string> heard;
};

TEST_F(KitTest, AButtonThatHidesItselfIsHeardAndComesBackAtItsOwnScale) {
  const ButtonView button = Button(screen, "go", Green, "Go").Scale(0.5f);
  // The button is its own target: the tap that hides it must still sound. Showing it again must
  // end at 0.5, the scale it was given, not at 1.
  button.Closes(button);
  RunFrames();
  Tap(kMiddle);
  EXPECT_THAT(heard, testing::ElementsAre("click"));
  ASSERT_FALSE(button->IsActiveSelf());
  button.Shown();
  RunSeconds(1);
  EXPECT_EQ(button->LocalScale(), Vec3(0.5f));
}

TEST_F(KitTest, ADisabledButtonIsGreyKnocksInsteadOfClickingAndReturnsInTheColourGivenMeanwhile) {
  const ButtonView button = Button(screen, "go", Green, "Go");
  button.button->interactable = false;
  RunFrames();
  Tap(kMiddle);
  EXPECT_THAT(heard, testing::ElementsAre("blocked"));

  // The sprite is written over the grey one while the button is disabled. The button has to go
  // back to grey within two frames and still remember white for the time it is enabled.
  button.sprite->sprite = ButtonSprite(White);
  RunFrames(2);
  EXPECT_EQ(button.sprite->sprite, ButtonSprite(Grey));
  button.button->interactable = true;
  RunFrames();
  EXPECT_EQ(button.sprite->sprite, ButtonSprite(White));
  EXPECT_EQ(button.label->color, kInk);
}

TEST_F(KitTest, IconAndTextStayApartAndInsideTheButtonAsTheTextChanges) {
  const ButtonView button = Button(screen, "buy", Amber, Icon("coin"), "");
  for (const char* text : {"5", "1000000", "Посмотреть видео и получить двойную награду"}) {
    button.label->SetText(text);
    RunFrames();
    // The label's position is converted from UI to screen units to match the other rectangles. The
    // size is that of the text itself, so the check follows the words and not the label's box.
    const Rect words = Rect::Around(UIToScreen(button.label->node->Position()), button.label->TextSize());
    const Rect plate = button.sprite->ScreenRect(), icon = button.icon->ScreenRect();
    EXPECT_LT(icon.Max().x, words.x) << text;
    EXPECT_GT(icon.x, plate.x) << text;
    // Equal margins at both ends mean that icon and words are centred together as one group,
    // whatever the text's length.
    EXPECT_NEAR(icon.x - plate.x, plate.Max().x - words.Max().x, 1) << text;
    EXPECT_LT(words.height, plate.height) << text;
  }
}

// As a list fills its cells: after LateUpdate, at the frame's end.
class PriceAtFrameEnd : public Component {
 public:
  Handle<engine::Label> label;
  void Start() override { StartRoutine(Write()); }

 private:
  Routine Write() {
    co_await EndOfFrame();
    label->SetText("1000000");
  }
};

TEST_F(KitTest, WordsWrittenAtTheFramesEndAreLaidOutBeforeTheNextPicture) {
  const ButtonView button = Button(screen, "buy", Amber, Icon("coin"), "");
  // The label is handed over right after the component is added, well before the end of the frame,
  // when Write uses it.
  button->Add<PriceAtFrameEnd>()->label = button.label;
  RunFrames();
  // Without this check the comparison below could pass on a label that is still empty.
  ASSERT_EQ(button.label->GetText(), "1000000");
  const Rect words = Rect::Around(UIToScreen(button.label->node->Position()), button.label->TextSize());
  EXPECT_LT(button.icon->ScreenRect().Max().x, words.x);
}

TEST_F(KitTest, TheLatestDialogBlocksTheWholeScreenAtOnceAndOpensWhileTimeStands) {
  // With the time scale at 0 an animation that ran on scaled time would never finish; the last
  // check needs the notice at full scale after half a second.
  Time::SetScale(0);
  const DialogView notice = Dialog(screen, "notice");
  const DialogView shop = Dialog(screen, "shop");
  const DialogView inner = Dialog(shop, "inner");
  HomeButton(screen);
  // The notice was created first and is shown last, and the home button was added after all three
  // dialogs. The order of showing must therefore decide what lies on top, not the order of
  // creation.
  for (const DialogView& dialog : {shop, inner, notice}) {
    dialog.Shown();
    for (const Vec2& point : {Vec2(1), kMiddle, Vec2(64, 1216)}) {
      EXPECT_EQ(UIInput::NodeAt(point)->Parent(), dialog.node) << dialog->name;
    }
  }
  RunSeconds(0.5);
  EXPECT_EQ(notice->LocalScale(), Vec3(1));
}

TEST_F(KitTest, TwoAnswersShareTheRowHalfAndHalfUnlessTheLongerWouldShrinkThere) {
  const DialogView english = Dialog(screen, "english"), russian = Dialog(screen, "russian");
  const ButtonView no = english.No(Icon("close"), "No"), watch = english.Yes(Icon("video"), "Watch");
  const ButtonView net = russian.No(Icon("close"), "Нет"), smotret = russian.Yes(Icon("video"), "Смотреть");
  RunFrames();
  EXPECT_EQ(watch.sprite->size.x, no.sprite->size.x);
  // The longer Russian word takes more than half of the row, by over 40 units, and its font stays
  // above three quarters of the size that "Watch" gets.
  EXPECT_GT(smotret.sprite->size.x, net.sprite->size.x + 40);
  EXPECT_GT(smotret.label->FittedFontSize(), 0.75f * watch.label->FittedFontSize());
  EXPECT_LT(net.sprite->ScreenRect().Max().x, smotret.sprite->ScreenRect().x) << "apart";
  EXPECT_NEAR(net.sprite->ScreenRect().x, no.sprite->ScreenRect().x, 0.5f) << "the row keeps its edges";
  EXPECT_NEAR(smotret.sprite->ScreenRect().Max().x, watch.sprite->ScreenRect().Max().x, 0.5f);
}

TEST_F(KitTest, ACopiedCellChangesItsOwnLockPlate) {
  const CellView original = Cell(Templates::Create(screen, "cells"), "cell").Locked(Lock::Coins, "500");
  const Handle<LockSign> copy = Instantiate(original, screen)->GetInChildren<LockSign>();
  // The copied sign must refer to the plate and label of its own cell. If it still held the
  // original's, this call would turn the template blue and overwrite its price.
  copy->Show(Lock::Video, "2");
  EXPECT_EQ(copy->plate->sprite, ButtonSprite(Blue));
  EXPECT_EQ(original.sign->plate->sprite, ButtonSprite(Amber));
  EXPECT_EQ(original.sign->label->GetText(), "500");
}

// An order card pours its colours into a form's outline; a card without one shows them within its own edges.
TEST_F(KitTest, AMaskedPanelShowsItsContentsWithinItsOutlineOrWithinItselfWithoutOne) {
  const MaskedView panel = Masked(screen, "card", Icon(Sprite::Builtin(Sprite::Shape::Disc)), Vec2(200));
  // The fill is 400 across in a card of 200, so it reaches 200 from the middle and would show at
  // every probed point if nothing cut it.
  Shape(panel, "solid", Vec2(400), Color(1, 0, 0));
  const auto at = [](const Image& picture, Vec2 fromMiddle) {
    const Vec2 pixel = kMiddle + fromMiddle;
    return picture.Get(int(pixel.x), int(pixel.y));
  };
  RunFrames();
  const Image poured = Graphics::Capture(720, 1280);
  const Color32 red = at(poured, {0, 0});
  EXPECT_EQ(red, Color32(Color(1, 0, 0)));
  // (90, 90) lies about 127 from the middle: outside a disc of radius 100, but inside the square
  // card, whose edges are 100 away.
  EXPECT_NE(at(poured, {90, 90}), red) << "outside the outline, within the card";
  EXPECT_NE(at(poured, {150, 0}), red);

  // An empty icon takes the outline away, and the card's own rectangle does the cutting: (90, 90)
  // turns red, while (0, 110), ten past the edge, does not.
  panel.Mask(Icon());
  RunFrames();
  const Image plain = Graphics::Capture(720, 1280);
  EXPECT_EQ(at(plain, {90, 90}), red);
  EXPECT_NE(at(plain, {150, 0}), red) << "outside the card";
  EXPECT_NE(at(plain, {0, 110}), red);
}

// Confetti is drawn before the window's card, and so under its result and the Next button's words.
TEST_F(KitTest, AWinWindowsConfettiIsDrawnUnderItsWords) {
  const ResultView win = WinWindow(screen);
  const Handle<Node> dialog = win.dialog.node;
  // The window has not been shown yet, so inactive nodes have to be searched too.
  const auto confetti = dialog->GetInChildren<ParticleSystem>(Inactive::Include);
  ASSERT_TRUE(confetti);
  ASSERT_EQ(confetti->node->Parent(), dialog);
  // Sibling indices compare only under one parent, so this climbs to the ancestor directly below
  // the dialog. The node must lie inside the dialog, or the climb would run past the root.
  const auto underDialog = [&](Handle<Node> node) {
    while (node->Parent() != dialog) node = node->Parent();
    return node->SiblingIndex();
  };
  EXPECT_LT(confetti->node->SiblingIndex(), underDialog(win.label->node));
  EXPECT_LT(confetti->node->SiblingIndex(), underDialog(win.button.node));
}

TEST_F(KitTest, PassingEffectsTakeNoPointerAndLeaveNothingBehind) {
  WalletBar(screen);
  // Counted after the wallet bar is built, so that the bar's lasting nodes are not taken for
  // leftovers.
  const int nodes = Scenes::NodeCount();
  FlyCoins(kMiddle, 1000);
  Toast("first");
  Toast("second");
  FloatText(kMiddle, "+1");
  Splash(screen).PlayOnceAt({});
  RunFrames(10);
  // Tested while the effects are still running; four seconds later their nodes must be gone as
  // well.
  EXPECT_FALSE(UIInput::IsOver(kMiddle));
  RunSeconds(4);
  EXPECT_EQ(Scenes::NodeCount(), nodes);
}

}  // namespace
}  // namespace look
