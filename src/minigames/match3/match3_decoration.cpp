// The scene's decoration, the wheel button's count of spins and the language selector of the level map.
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/board_view.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/match3_pages.hpp"
#include "minigames/match3/widgets.hpp"

namespace match3 {

using namespace engine;

namespace {

// Sweets scattered round the board and the panel, peeking out at their edges: a random sweet each, turned and sized
// at random, bobbing and swaying on real time, so that they go on while a won level stops the game.
void AddSweet(Handle<Node> parent, Vec2 at, float size, float alpha, int i) {
  const look::GroupView sweet = look::Group(parent, fmt::format("decor/sweet {}", i)).At(at);
  sweet->Add<RandomTransform>([](RandomTransform& random) {
    random.rotationZ = {-30, 30};
    random.scale = {0.85f, 1.15f};
  });
  sweet->Add<LinearAnimatior>([&](LinearAnimatior& sway) {
    sway.realTime = true;
    sway.posY = true;
    sway.posYampl = 9 + 3.f * (i % 3);
    sway.posYfreq = 0.9f + 0.17f * (i % 4);
    sway.posYphase = 1.3f * i;
    sway.rotZ = true;
    sway.rotZampl = 7;
    sway.rotZfreq = 0.6f + 0.1f * (i % 3);
    sway.rotZphase = 0.7f * i;
  });
  const look::PictureView picture =
      look::Picture(sweet, look::Icon(ChipSprite(ChipKind::Simple, ItemColor::Red)), size);
  picture.sprite->color = Color(1, 1, 1, alpha);
  picture.sprite->ignoresPointer = true;
  picture->Add<SetRandomSprite>([](SetRandomSprite& random) {
    for (const ItemColor color : kPhysicalColors) random.sprites.push_back(ChipSprite(ChipKind::Simple, color));
  });
  // A soft squash, each sweet at its own pace and point in it.
  picture->Add<Animator>([](Animator& animator) {
    using enum AnimationClip::Property;
    animator.Add({.name = "Squash",
                  .length = 2,
                  .loop = true,
                  .tracks = {{"", ScaleX, Curve{{0, 1}, {0.5f, 1.07f}, {1, 0.96f}, {1.5f, 1.04f}, {2, 1}}},
                             {"", ScaleY, Curve{{0, 1}, {0.5f, 0.94f}, {1, 1.05f}, {1.5f, 0.97f}, {2, 1}}}}});
    animator.playOnEnable = "Squash";
  });
  picture->Add<AnimationSpeed>([&](AnimationSpeed& speed) {
    speed.speed = 0.7f + 0.11f * (i % 5);
    speed.offset = 0.37f * i - static_cast<int>(0.37f * i);
    speed.realTimeScale = true;
  });
  // And it glows and fades a little.
  picture->Add<LinearAnimatior>([&](LinearAnimatior& glow) {
    glow.realTime = true;
    glow.alpha = true;
    glow.alphaAmpl = 0.12f;
    glow.alphaFreq = 0.8f;
    glow.alphaPhase = 2.1f * i;
  });
}

}  // namespace

void AddDecoration(look::GroupView screen) {
  const look::GroupView decor = look::Group(screen, "decor");
  const struct {
    Vec2 at;
    float size;
    float alpha;
  } sweets[] = {
      {{-352, 170}, 96, 0.75f}, {{356, 40}, 110, 0.7f},  {{-350, -250}, 104, 0.7f}, {{352, -380}, 92, 0.75f},
      {{-338, 515}, 84, 0.65f}, {{340, 515}, 84, 0.65f}, {{-190, 252}, 64, 0.55f},  {{210, 250}, 60, 0.55f},
      {{-200, -488}, 70, 0.6f}, {{170, -490}, 66, 0.6f}, {{-350, -610}, 90, 0.7f},  {{330, -632}, 80, 0.6f},
  };
  for (int i = 0; i < std::ssize(sweets); ++i) AddSweet(decor, sweets[i].at, sweets[i].size, sweets[i].alpha, i);
}

void AddSpinsBadge(Handle<Node> wheelButton) {
  // Shown while the player holds a spin: the count in a corner of the button.
  const look::GroupView held = look::Group(wheelButton, "spins held");
  held->Add<ItemMask>([](ItemMask& mask) {
    mask.A = {.source = ComparisonSource::Item, .compareItemID = ItemID::spin};
    mask.mustBe = ComparisonOperator::EqualGreater;
    mask.B = {.source = ComparisonSource::Number, .value = 1};
  });
  const look::BadgeView count = look::Badge(held, look::Pink, "0").Named("match3/spins").Size(44, 36).At(30, 30);
  count.label->node->Add<ItemCounter>([](ItemCounter& counter) { counter.itemID = ItemID::spin; });
}

void AddLanguageSelector(Handle<Node> parent, Vec2 at) {
  const look::GroupView row = look::Group(parent, "language").At(at);
  look::Plate(row, {236, 76}, look::kPaper).Corners(38);
  const look::ButtonView previous =
      look::Button(row, "language/previous", look::Violet, look::Icon("left")).Size(72).At(-118, 0);
  const look::ButtonView next =
      look::Button(row, "language/next", look::Violet, look::Icon("right")).Size(72).At(118, 0);
  const look::LabelView name = look::Label(row, "", look::Style::Body).Named("language/name").OneLine().Size(150, 46);
  row->Add<LanguageSelector>([&](LanguageSelector& selector) {
    selector.next = next->Get<Button>();
    selector.previous = previous->Get<Button>();
    selector.label = name.label;
  });
}

}  // namespace match3
