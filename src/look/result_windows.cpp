/*
 * Puts together the windows that end an attempt. Window gives all three the same size, place and
 * silence; Result then adds what winning and losing share, and the second chance lays out its own
 * timer and buttons. The views keep handles to the parts, through which the caller fills the
 * label, restarts the tweens and adds rewards.
 */
#include "look/result_windows.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/effects.hpp"
#include "look/screen.hpp"

namespace look {
namespace {

constexpr int kBehindCard = 1;  // over the dim, under the card

// The lift alone decides what covers what, so PopIn must not bring the window to the front as it
// opens: it would then cover the home button and the wallets, whose lift is 20. Dialog has to have
// put both PopIn and Panel on its node, as they are used here unchecked.
DialogView Window(Handle<Node> parent, std::string name, const Text& title, Hue hue, int lift) {
  const DialogView dialog = Dialog(parent, std::move(name), title, hue).Size(580, 700).At(0, 10).Silent();
  dialog->Get<PopIn>()->comesToFront = false;
  dialog->Get<Panel>()->lift = lift;
  return dialog;
}

// What the win and the lose window share below their pictures.
ResultView Result(const DialogView& dialog, std::string labelName, const Text& text, const ButtonView& button) {
  // On one line, shrunk to fit: a long level number must not push a second line onto the rewards.
  const LabelView label =
      Label(dialog, text, Style::Title).Named(std::move(labelName)).OneLine().Size(500, 104).At(0, -60);
  const auto bounce = AddTween<TweenScale>(label, Vec3(0.3f), Vec3(1), 0.7f, Ease::OutElastic);
  // Measured from the dialog's bottom, so it keeps its distance if the height in Window changes.
  // The button is 116 tall, which leaves 46 pixels under it.
  button.Size(400, 116).At(0, dialog.Bottom() + 104);
  return {{dialog}, dialog, label.label, bounce, button, Row(dialog, 0).At(0, -138)};
}

}  // namespace

AmountView ResultView::Reward(std::string name, const Icon& icon, const Text& text) const {
  return Amount(rewards, std::move(name), icon, text).Size(220, 84);
}

ButtonView ResultView::Offer(std::string name, const Text& text) const {
  // Its centre is 80 below the dialog's bottom and its half height is 54, which leaves a gap of
  // 26.
  return Button(node, std::move(name), Blue, Icon("video"), text).Size(400, 108).At(0, dialog.Bottom() - 80).Pulse();
}

ResultView WinWindow(Handle<Node> parent) {
  const DialogView dialog = Window(parent, "win", Phrase("common/victory"), Pink, kResultLift);
  // The trophy's parent, so that the stars and twinkles are siblings of the trophy and do not
  // inherit its own transform.
  const Handle<Node> hero = dialog.Hero(Icon("trophy"))->Parent();
  // A mirrored pair: the left star is at x = -175 turned by 18, the right one at 175 turned by
  // -18.
  for (const float side : {-1.f, 1.f}) Picture(hero, Icon("star"), 96).At(side * 175, -30).Turn(side * -18).Sway();
  Twinkles(hero, 170);
  const ResultView win =
      Result(dialog, "win/label", {}, Button(dialog, "win/next", Green, Icon("play"), Phrase("common/next")));
  // Bursts from behind the card, so that it never covers the result or the button's words.
  Confetti(dialog).At(0, 60).Automatic()->SetSiblingIndex(kBehindCard);
  return win;
}

ResultView LoseWindow(Handle<Node> parent) {
  const DialogView dialog = Window(parent, "lose", Phrase("common/defeat"), Violet, kResultLift);
  // Made before the slime, and so drawn behind it.
  Shape(dialog, "glow", Vec2(440), kSwatches[Blue].top.WithAlpha(0.45f)).At(0, 130);
  Picture(dialog, Icon("slime_sad"), 250).At(0, 140).Sway();
  return Result(dialog, "lose/label", Phrase("common/try_again"),
                Button(dialog, "lose/retry", Green, Icon("retry"), Phrase("common/retry")));
}

SecondChanceView SecondChanceWindow(Handle<Node> parent, float seconds) {
  // One above the lose window, 11 over 10, and still under the top bar's 20.
  const DialogView dialog = Window(parent, "second chance", Phrase("common/second_chance"), Blue, kResultLift + 1);
  const TimerView timer = RadialTimer(dialog, "timer", seconds).Size(310).At(0, 115);
  Picture(timer, Icon("heart"), 170).At(0, -6).Pulse();
  const ButtonView accept = dialog.Yes(Icon("video"), Phrase("common/continue"));
  const ButtonView decline = Button(dialog, "dialog/no", White, Phrase("common/no_thanks"));
  // The column does not overlap: the timer ends at y = -40, the accept button spans -70 to -186,
  // and the decline button -206 to -294.
  return {{dialog}, timer.tween, accept.Size(440, 116).At(0, -128).Pulse(), decline.Size(340, 88).At(0, -250)};
}

}  // namespace look
