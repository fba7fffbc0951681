/*
 * Builds the present's window and ties its animation to the payment. The wait clip rattles the
 * parcel and leads into the open clip, by itself or at a tap, and the event in the latter both
 * pays through ChristmasAnimationEvent and swaps the hint for the amounts. Clips find their
 * targets by node name, so parcel, lid and loot have to be spelt alike in AddClips and AddWindow.
 * AddWindow also hands its nodes to ChristmasPresent, which shows them, hides them and carries the
 * stage away.
 */
#include "hub/present/present_scene.hpp"

#include "engine/render/sprite.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/sprite_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/present/christmas_lights.hpp"
#include "hub/present/christmas_present.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

constexpr float kBoxY = -70;
// Both the lid's place in AddWindow and the first key of its clip use this, so the lid does not
// jump as the open clip starts.
constexpr float kLidY = 96;

// The bulbs hang along the two swags of the wire's picture.
void AddGarland(Handle<Node> parent) {
  constexpr int kBulbs = 10;
  const std::vector<Color> colors{Color::Hex(0xff6fae), Color::Hex(0xffd84a), Color::Hex(0x6fe68a),
                                  Color::Hex(0x63c4ff), Color::Hex(0xc09cff)};
  const auto wire = look::Picture(parent, look::Icon("present/wire")).Size(720, 120).At(0, 450);
  for (int i = 0; i < kBulbs; ++i) {
    // Each swag takes five bulbs, so this runs through 0.1, 0.3, 0.5, 0.7 and 0.9, twice. At 0.1 a
    // lamp hangs at 26.8 with a turn of -14.4, and in the middle at -18 with no turn.
    const float along = (i % (kBulbs / 2) + 0.5f) / (kBulbs / 2);
    const auto lamp = look::Group(wire, "lamp").At(72 * i - 324, 52 - 280 * along * (1 - along)).Turn(36 * along - 18);
    const auto bulb =
        look::Picture(lamp, look::Icon("present/bulb_on"), 104).At(0, -34).Tint(colors[i % colors.size()]);
    // OnCreate of ChristmasLights looks for a SpriteAnimation among its children, so the bulb gets
    // one before the lamp gets its lights.
    bulb->Add<SpriteAnimation>()->frames = {LoadSprite("present/bulb_on"), LoadSprite("present/bulb_off")};
    lamp->Add<ChristmasLights>([&](ChristmasLights& lights) {
      lights.useLights = true;
      lights.fpsLimits = {1, 4};
      lights.colors = colors;
    });
  }
}

void AddClips(Animator& animator) {
  using enum AnimationClip::Property;
  const Curve rattle{{0, 0},    {0.6f, 0}, {0.7f, 7},  {0.8f, -7}, {0.9f, 5},  {1.0f, -3}, {1.1f, 0},
                     {1.7f, 0}, {1.8f, 9}, {1.9f, -9}, {2.0f, 7},  {2.1f, -5}, {2.2f, 0}};
  animator.Add({.name = "wait",
                .length = 2.5f,
                .tracks = {{"parcel", Scale, {{0, 0}, {0.25f, 1.15f}, {0.4f, 1}}}, {"parcel", RotationZ, rattle}},
                .next = "open"});
  // A tap can cut the rattle off at an angle, so a single key holds the parcel's rotation at 0.
  // The event at 0.25 comes just after the lid and the loot begin to move at 0.2.
  animator.Add({.name = "open",
                .length = 0.9f,
                .tracks = {{"parcel", ScaleY, {{0, 1}, {0.15f, 0.78f}, {0.3f, 1.12f}, {0.45f, 1}}},
                           {"parcel", ScaleX, {{0, 1}, {0.15f, 1.14f}, {0.3f, 0.94f}, {0.45f, 1}}},
                           {"parcel", RotationZ, {{0, 0}}},
                           {"lid", Y, {{0, kLidY}, {0.2f, kLidY}, {0.9f, 1100}}},
                           {"lid", RotationZ, {{0, 0}, {0.2f, 0}, {0.9f, -70}}},
                           {"loot", Y, {{0, 0}, {0.2f, 0}, {0.45f, 160}, {0.6f, 136}}},
                           {"loot", Scale, {{0, 0}, {0.2f, 0}, {0.45f, 1.1f}, {0.6f, 1}}}},
                .events = {{0.25f, "GivePresent"}}});
  animator.playOnEnable = "wait";
}

void AddWindow(Handle<Node> parent, ChristmasPresent& present) {
  const auto panel = look::Shape(parent, "solid", kScreenSize, look::kInk.WithAlpha(0.86f)).Named("present/open");
  const auto stage = look::Group(panel, "stage");
  AddGarland(stage);
  look::Label(stage, Phrase("present/title"), look::Style::Headline).Size(660, 170).At(0, 270);
  look::Sunburst(stage, 760).At(0, kBoxY + 30);
  look::Twinkles(stage, 300).At(0, kBoxY + 30);

  const auto parcel = look::Group(stage, "parcel").At(0, kBoxY);
  const auto loot = look::Group(parcel, "loot").Scale(0);
  look::Picture(loot, look::Icon("coins"), 210).At(-62, 0).Turn(8);
  look::Picture(loot, look::Icon("crystals"), 180).At(78, 0).Turn(-10);
  look::Picture(parcel, look::Icon("present/box"), 300).At(0, -40);
  look::Picture(look::Group(parcel, "lid").At(0, kLidY), look::Icon("present/lid"), 340).At(0, 40);

  const auto hint = look::Label(stage, Phrase("present/hint"), look::Style::Light).At(0, -380).Pulse();
  const auto amounts = look::Group(stage, "amounts").At(0, -370).Hidden();
  amounts->Add<look::PopIn>()->sound = "";
  // The amounts are written once, here, so a later change to coins or crystals would alter the
  // payment but not the badges.
  look::Badge(amounts, look::Amber, fmt::format("+{}", present.coins), look::Icon("coin")).Size(330, 104).At(-130, 0);
  look::Badge(amounts, look::Violet, fmt::format("+{}", present.crystals), look::Icon("crystal"))
      .Size(250, 104)
      .At(170, 0);
  const auto confetti = look::Confetti(panel);

  const auto animator = stage->Add<Animator>(AddClips);
  animator->onEvent.Add(stage->Add<ChristmasAnimationEvent>(), &ChristmasAnimationEvent::GivePresent);
  animator->onEvent.Add([=] {
    hint.Hidden();
    amounts.Shown();
    confetti.particles->Play();
    look::FlyCoins(UIToScreen(parcel->Position()), 14);
    look::FlyCrystals(UIToScreen(parcel->Position()), 6);
  });
  // Taps during the open clip are ignored, since playing it again would repeat its event and the
  // flying coins.
  panel->Add<engine::Button>()->onClick.Add(animator, [](Animator& self) {
    if (self.IsPlaying("wait")) self.Play("open");
  });

  // Start of ChristmasPresent uses the first two unchecked, so they have to be set before it runs.
  present.uiPanel = panel;
  present.sceneAnimation = stage;
  present.endAnimation = AddTween<TweenPosition>(stage, {}, {0, kScreenHeight, 0}, 0.45f, Ease::InBack);
  panel.Hidden();
}

}  // namespace

void AddPresent(const Hub& hub) {
  ChristmasPresent& present = *hub.services->Add<ChristmasPresent>();
  present.rewardSound = LoadAudioClip("Sounds/reward");
  // Over the hub but under the wallets, into which it pays.
  AddWindow(look::Screen(hub.root, "present", look::Layer::Game), present);
}

}  // namespace hub
