/*
 * Builds the wheel page from the reward list and hands the game handles to the parts it may change
 * later. A stand holds the disc with its segments and the fixed rim, lamps, hub and pointer; the
 * spin button, badge, timers and prize sit beside it on the dialog. Clicks and closing go straight
 * to methods of the game.
 */
#include "engine/tween/motion.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/core/hsb_color.hpp"
#include "minigames/match3/dina_label.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_pages.hpp"

namespace match3 {
namespace {

using Game = Match3Game;

constexpr float kWheelY = 56;
constexpr int kDots = 24;

Color SegmentColor(const SpinReward& reward, int index) {
  switch (reward.type) {
    case SpinReward::Type::Unique: return Color::Hex(0x5fd48a);
    case SpinReward::Type::Rare: return Color::Hex(0xffc24a);
    case SpinReward::Type::Regular: break;
  }
  return index % 2 ? Color::Hex(0xb48cff) : Color::Hex(0xff8cc6);
}

// The label shows `text` with its placeholders filled.
Handle<DinaLabel> Fill(Handle<Label> label, std::string text, std::vector<DinaLabel::Mask> masks) {
  return label->node->Add<DinaLabel>([&](DinaLabel& dina) {
    dina.text = std::move(text);
    dina.masks = std::move(masks);
    dina.delay = 0.25f;
  });
}

// The colour moved in hue, saturation and brightness.
Color Shifted(Color color, float hue, float saturation, float value) {
  HSBColor shifted(color);
  shifted.h += hue;  // round past either end
  shifted.s = Clamp01(shifted.s + saturation);
  shifted.b = Clamp01(shifted.b + value);
  return shifted.ToColor();
}

void AddSegments(Handle<Node> disc, Handle<Game> game) {
  const auto rewards = Game::WheelRewards();
  for (int i = 0; i < std::ssize(rewards); ++i) {
    const SpinReward& reward = rewards[i];
    const look::GroupView segment = look::Group(disc, fmt::format("Item#{}", i));
    // The step is fixed, so twelve rewards close the circle (12 x 30 = 360) and a thirteenth would
    // lie over the first. Icon and count are placed in the segment's own axes and turn with it.
    segment->SetLocalEulerAngles({0, 0, i * 30.f});
    const Color color = SegmentColor(reward, i);
    look::Picture(segment, look::Icon("match3/wheel_segment"), 564).Tint(color);
    look::Picture(segment, look::Icon(reward.icon), 74).At(0, 198);
    // One colour gives both tones: pink 0xff8cc6 has a saturation of about 0.45 and a brightness
    // of 1, so the text comes out near white at 0.05 and 1, the outline deeper at 0.65 and 0.7.
    look::Label(segment, fmt::format("x{}", reward.count), look::Style::Light)
        .Font(36)
        .Tint(Shifted(color, 0.05f, -0.4f, 0.4f))
        .Outline(Shifted(color, -0.05f, 0.2f, -0.3f))
        .OneLine()
        .Size(100, 44)
        .At(0, 130);
    // Kept in reward order, so a segment's index here is its reward's index, provided the list was
    // empty before the page was built.
    game->wheelSegments.push_back(segment);
  }
}

// The ring of lights: odd and even ones take turns.
void AddDots(Handle<Node> stand) {
  for (int i = 0; i < kDots; ++i) {
    // Lamps are 15 degrees apart and start half a step in, the first at 7.5 and the last at 352.5,
    // which leaves the pointer between the two. Sine gives x and cosine y, so angle 0 is on the
    // pointer's side.
    const float angle = (i + 0.5f) * 2 * 3.14159265f / kDots;
    const Vec2 place = Vec2(std::sin(angle), std::cos(angle)) * 296.f;
    const look::PictureView dot = look::Picture(stand, look::Icon("bonuses/lamp"), 46).At(place);
    // Only the lit picture laid on the lamp fades. Even lamps get 0 and 1 as its alphas and odd
    // ones 1 and 0, so neighbours are in opposite phase.
    AddEndlessTween<TweenAlpha>(look::Picture(dot, look::Icon("bonuses/lamp_lit"), 46), i % 2, 1 - i % 2, 0.5f);
  }
}

}  // namespace

void AddWheelPage(look::GroupView screen, Handle<Match3Game> game) {
  const look::DialogView page =
      look::Dialog(screen, "wheel", Phrase("match3/wheel"), look::Pink).OnClose(game, &Game::CloseWheel).Size(680, 980);
  game->wheelWindow = page;
  const look::GroupView stand = look::Group(page, "stand").At(0, kWheelY);
  look::Sunburst(stand, 900, kWhite.WithAlpha(0.3f));
  const look::GroupView disc = look::Group(stand, "disc");
  // Only the segments are children of the disc; turning it leaves the rim, lamps, hub and pointer
  // still, as they belong to the stand.
  game->wheelDisc = disc;
  AddSegments(disc, game);
  look::Picture(stand, look::Icon("bonuses/wheel_rim"), 640);
  AddDots(stand);
  look::Picture(stand, look::Icon("bonuses/wheel_hub"), 150);
  look::Picture(stand, look::Icon("match3/boosters/spin"), 84);
  look::Picture(stand, look::Icon("bonuses/wheel_pointer"), 96).At(0, 300);

  const look::ButtonView spin = look::Button(page, "wheel/spin", look::Green, look::Icon("play"), Phrase("match3/spin"))
                                    .Size(300, 104)
                                    .At(0, -336);
  spin.OnClick(game, &Game::Spin);
  game->spinButton = spin;
  const look::BadgeView spins = look::Badge(page, look::Violet, "0", look::Icon("match3/boosters/spin"))
                                    .Named("wheel/spins")
                                    .Size(150, 60)
                                    .At(210, -290)
                                    .Turn(-6);
  game->spinsLabel = spins.label;
  Fill(spins.label, "{item:spin}", {{.key = "item:spin", .item = true}});
  game->notEnoughSpins = spins;
  // The spins' timers run on the network's time: until it is known, a word that it is awaited stands in their place.
  const auto byClock = [&](const char* name, int known) {
    const look::GroupView group = look::Group(page, name);
    group->Add<ItemMask>([&](ItemMask& mask) {
      // Both groups test the same reference, one against 0 and the other against 1, so the caption
      // and the timers exclude each other as long as the reference is 0 or 1.
      mask.A = {.source = ComparisonSource::Reference, .reference = "TimeIsKnown"};
      mask.mustBe = ComparisonOperator::Equal;
      mask.B = {.source = ComparisonSource::Number, .value = known};
    });
    return group;
  };
  look::Label(byClock("wheel/no clock", 0), Phrase("match3/clock_unknown"), look::Style::Caption)
      .Named("wheel/clock_unknown")
      .Size(560, 40)
      .At(0, -436);
  const look::GroupView timers = byClock("wheel/timers", 1);
  const look::GroupView daily = look::Group(timers, "wheel/daily").At(-150, -436);
  look::Label(daily, Phrase("match3/daily_spin"), look::Style::Caption).Size(260, 30).At(0, 22);
  game->dailySpinTimer =
      look::Label(daily, "...", look::Style::Body).Named("DailySpinTimer").Size(200, 40).At(0, -14).label;
  Fill(game->dailySpinTimer, "{timer}", {{.key = "timer", .value = "DailySpinTimer"}})->update = true;
  const look::GroupView rewarded = look::Group(timers, "wheel/rewarded").At(150, -436);
  game->rewardedSpinButton = look::Button(rewarded, "wheel/video", look::Blue, look::Icon("video"), "+1")
                                 .Size(150, 76)
                                 .OnClick(game, &Game::RewardedSpin);
  // Shares its place with the video button, and the game holds a handle to each, so one can stand
  // in for the other; neither is hidden here.
  const look::GroupView rest = look::Group(rewarded, "wheel/rest");
  look::Label(rest, Phrase("match3/video_spin"), look::Style::Caption).Size(260, 30).At(0, 22);
  game->rewardedSpinLabel =
      look::Label(rest, "...", look::Style::Body).Named("RewardedSpinTimer").Size(200, 40).At(0, -14).label;
  Fill(game->rewardedSpinLabel, "{timer}", {{.key = "timer", .value = "RewardedSpinTimer"}})->update = true;
  // The group with its caption, unlike `dailySpinTimer`, which is the label alone.
  game->rewardedSpinTimer = rest;

  const look::GroupView prize = look::Group(page, "wheel/prize").At(0, kWheelY).Hidden();
  // The smaller paper circle over the amber one leaves a ring 11 wide, (300 - 278) / 2, so their
  // order matters.
  look::Shape(prize, "circle", Vec2(300), look::kAmber);
  look::Shape(prize, "circle", Vec2(278), look::kPaper);
  game->prizeIcon = look::Picture(prize, {}, 130).At(0, 40).sprite;
  game->prizeLabel =
      look::Label(prize, "", look::Style::Title).Named("wheel/prize_text").Size(250, 60).At(0, -70).label;
  game->wheelPrize = prize;
}

}  // namespace match3
