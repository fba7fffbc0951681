// How an attempt ends. Each window starts hidden and pops in when its node is activated. They leave the home button
// and the wallets within reach, and play no sound: the game has its own for winning and losing.
#pragma once

#include "look/bars.hpp"
#include "look/dialogs.hpp"

namespace look {

struct ResultView : Element<ResultView> {
  DialogView dialog;
  Handle<engine::Label> label;
  Handle<TweenScale> labelTween;  // a bounce; waits for Restart
  ButtonView button;              // "win/next" or "lose/retry"
  Handle<Node> rewards;           // a row under the label

  // Adds an icon and a number to the row.
  AmountView Reward(std::string name, const Icon& icon, const Text& text = "+0") const;
  // A video button under the card: a doubled win, a skip.
  ButtonView Offer(std::string name, const Text& text) const;
};

// Its label is "win/label". Confetti flies as it opens.
ResultView WinWindow(Handle<Node> parent);
// Its label, "lose/label", reads "Try again!" until the game has more to say.
ResultView LoseWindow(Handle<Node> parent);

struct SecondChanceView : Element<SecondChanceView> {
  Handle<TweenFill> timer;  // waits for Restart; its end notice is the game's to use
  ButtonView accept;        // "dialog/yes"
  ButtonView decline;       // "dialog/no"
};

// Build it after the lose window, which it covers.
SecondChanceView SecondChanceWindow(Handle<Node> parent, float seconds = 5);

}  // namespace look
