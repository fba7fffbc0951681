/*
 * Builds the coin and crystal counters of the top bar, and flies icons from a point on the screen
 * into them. The two halves share no handles: Fly finds a wallet by its label's name and then the
 * icon beside it, so those names must match what Wallet and WalletBar give. Each flight has an
 * overlay screen of its own, which removes itself at the end.
 */
#include "look/wallet_bar.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"
#include "look/screen.hpp"

namespace look {
namespace {

constexpr const char* kCoinsLabel = "label/coins";
constexpr const char* kCrystalsLabel = "label/crystals";
// Fly uses these too, to guess the icon's place when there is no wallet: kCoinsX + kIconX puts
// coins at x = -182, and crystals go to 112.
constexpr float kCoinsX = -78, kCrystalsX = 216;
constexpr float kIconX = -104;
constexpr int kMostFlying = 20;

void Bump(Handle<Node> icon) {
  // Pieces land 0.045 s apart but a bump lasts 0.2 s, so the running one is stopped first and the
  // scale is set outright. Bumps therefore restart and do not add up.
  Sequence::KillAll(icon);
  icon->SetLocalScale(1.25f);
  Animate(ScaleTo(icon, 1, 0.2f)).RealTime();
}

// With no wallet in view they fly to where it would be.
void Fly(const Icon& icon, const char* labelName, float walletX, Vec2 screenPoint, int count) {
  const Handle<Node> label = Scenes::FindByName(labelName);
  // The label and the icon are both children of the pill.
  const Handle<Node> target = label ? label->Parent()->Find("icon") : Handle<Node>();
  const Vec3 goal = target ? target->Position() : Vec3(walletX + kIconX, kTopBarY, 0);
  const Vec3 start = ScreenToUI(screenPoint);
  const GroupView flight = Screen({}, "flight", Layer::Overlay);
  RandomSource random(Time::FrameCount());  // a show must not disturb the game's stream

  constexpr float kSpring = 0.3f, kFlight = 0.45f, kStagger = 0.045f;
  // Only the show is capped: 100 coins still fly as 20 pieces. The capped count also sets how long
  // the flight lives.
  count = std::min(count, kMostFlying);
  for (int i = 0; i < count; ++i) {
    const Handle<Node> piece = Picture(flight, icon, 64).At(start).Scale(0);
    Sequence(piece)
        .RealTime()
        .Then(MoveTo(piece, start + Vec3(random.InsideUnitCircle() * 130.f, 0), kSpring, Ease::OutCubic))
        .With(ScaleTo(piece, 1, kSpring, Ease::OutBack))
        .Wait(i * kStagger)
        .Then(MoveTo(piece, goal, kFlight, Ease::InCubic))
        .Call({target, [](Node& self) { Bump(&self); }})
        .Call({piece, &Node::DestroyImmediate});
  }
  // Outlives the last piece by one stagger: of 20 pieces the last lands at 0.3 + 19 * 0.045 + 0.45
  // = 1.605 s, and the flight goes at 1.65 s. With a count of 0 it goes after 0.75 s.
  Sequence(flight.node)
      .RealTime()
      .Wait(kSpring + kFlight + count * kStagger)
      .Call({flight.node, &Node::DestroyImmediate});
}

}  // namespace

WalletView Wallet(Handle<Node> parent, const Icon& icon, std::string labelName, std::string plusName) {
  const PictureView pill = Shape(parent, "card", {236, 74}).Corners(28).Named("wallet");
  const bool hasPlus = !plusName.empty();
  const LabelView label = Label(pill, "0").Named(std::move(labelName)).OneLine();
  // With a plus, the text spans x = -65 to 63 and the button begins at 64. Without one, the text
  // has the room up to 98.
  label.Size(hasPlus ? 128 : 160, 0).At(hasPlus ? -1 : 18, 1);
  WalletView wallet{{pill}, label.label, Picture(pill, icon, 74).Named("icon").At(kIconX, 1).sprite, {}};
  if (hasPlus) wallet.plus = Button(pill, std::move(plusName), Green, Icon("plus")).Round().Size(64).At(96, -1);
  return wallet;
}

WalletBarView WalletBar(Handle<Node> parent) {
  const GroupView bar = Group(parent, "wallets").At(0, kTopBarY);
  bar->Add<Panel>()->lift = kTopBarLift;
  return {{bar},
          Wallet(bar, Icon("coin"), kCoinsLabel, "open/plus").At(kCoinsX, 0),
          Wallet(bar, Icon("crystal"), kCrystalsLabel, "open/plus_crystals").At(kCrystalsX, 0)};
}

void FlyCoins(Vec2 screenPoint, int count) { Fly(Icon("coin"), kCoinsLabel, kCoinsX, screenPoint, count); }

void FlyCrystals(Vec2 screenPoint, int count) { Fly(Icon("crystal"), kCrystalsLabel, kCrystalsX, screenPoint, count); }

}  // namespace look
