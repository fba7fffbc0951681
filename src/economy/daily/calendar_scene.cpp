/*
 * Builds the calendar page: seven day cards and a claim button in a window, and a card with a
 * retry button for when there is no connection. The cards are built without texts or prize icons,
 * and their parts are handed to the cell components that the controller holds. A tap goes through
 * ClaimButton to the controller, whose onClaimed event sets off the bounce, the sound and the
 * confetti.
 */
#include "economy/daily/calendar_scene.hpp"

#include "economy/bonuses/page_parts.hpp"
#include "economy/daily/claim_button.hpp"
#include "economy/daily/daily_cells.hpp"
#include "economy/daily/daily_reward_item_mono.hpp"
#include "economy/daily/daily_rewards_controller.hpp"
#include "economy/offers/offer_controls.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "shell/sound/sound_player.hpp"

namespace economy {

namespace {

using look::Icon;
using Zib::DailyRewardItem;
using Zib::DailyRewardItemMono;
using Zib::DailyRewardsController;
using Zib::DailyRewardType;

constexpr int kColumns = 3;
constexpr int kSmallDays = 6;  // the seventh has a row to itself
constexpr Vec2 kDaySize{204, 228};
constexpr Vec2 kPitch{222, 246};
constexpr float kFirstRowY = 298;

std::vector<DailyRewardItem> ReadDays() {
  const Data days = Data::Load("economy/bonuses")["calendar"];
  // Days, cells and rewards are matched by index, so a missing or extra row has to fail at
  // loading.
  days.Require(days.Size() == kSmallDays + 1, "expected a week");
  return days.Map([](const Data& row) {
    DailyRewardItem day;
    // The word's place in this list becomes the enum's value, so "crystals" is 1. Keep the list in
    // the order of DailyRewardType.
    day.rewardType = static_cast<DailyRewardType>(row["type"].OneOf({"coins", "crystals", "vip"}));
    day.rewardValue = std::to_string(row["amount"].Int());
    return day;
  });
}

// Today's prize is drawn as a heap.
Zib::DailyRewardSprite Icons(DailyRewardType type, const char* today, const char* otherwise) {
  return {type, {Icon(today).sprite, Icon(otherwise).sprite}};
}

Handle<DailyRewardItemMono> AddDay(Handle<Node> window, int day) {
  const bool isLast = day == kSmallDays;
  // As wide as the three columns together: 204 + 2 * 222 = 648.
  const Vec2 size = isLast ? Vec2(kDaySize.x + 2 * kPitch.x, 190) : kDaySize;
  const auto card = look::Card(window, size).Named(fmt::format("calendar/day{}", day + 1));
  // Days count from 0 here. Day 4 is in the middle column of the second row, at (0, 52). The last
  // day's card is 38 lower in height than the others, so it is raised by half of that, 19, to keep
  // the gap above it the same.
  card.At(isLast ? 0 : (day % kColumns - 1) * kPitch.x, kFirstRowY - day / kColumns * kPitch.y + (isLast ? 19 : 0));
  const auto cell = card->Add<DailyRewardItemMono>();
  const Vec2 iconPlace = isLast ? Vec2(-70, -22) : Vec2(0, 0);

  look::Plate(card, size - 16.f, isLast ? Color::Hex(0xffe3f1) : Color::Hex(0xfaf6ff)).Corners(26);
  const auto today = look::Group(card, fmt::format("calendar/today{}", day + 1));
  // 10 larger than the card, with a plate 6 smaller than the card on top, which leaves an amber
  // rim 8 wide on each side.
  look::Plate(today, size + 10.f, look::kAmber).Corners(36);
  look::Plate(today, size - 6.f, Color::Hex(0xfff6cf)).Corners(29);
  look::Sunburst(today, isLast ? 150 : 196).At(iconPlace);
  look::Twinkles(today, 90).At(iconPlace);
  cell->activeBg = today.Hidden();

  if (isLast) {
    look::Picture(card, Icon("gift"), 130).At(-230, -4).Sway();
    look::Picture(card, Icon("party"), 120).At(230, -4).Sway();
  }
  const auto tag = look::Badge(card, isLast ? look::Pink : look::Violet, {}).Size(156, 52).At(0, size.y / 2 - 28);
  cell->dayLabel = tag.label;
  cell->rewardIcon = look::Picture(card, {}, 104).At(iconPlace).sprite;
  const auto amount = look::Label(card, {}, look::Style::Title).Font(isLast ? 60 : 36).OneLine();
  cell->rewardValueLabel = amount.At(isLast ? Vec2(62, -24) : Vec2(0, -79)).label;

  // Added last, to lie over the whole card; it is see-through, so the prize can still be made out.
  const auto claimed = look::Plate(card, size, Color::Hex(0xd9f9e1).WithAlpha(0.6f));
  look::Picture(claimed, Icon("done"), 84).At(iconPlace + Vec2(34, -14));
  cell->claimedBg = claimed.Named(fmt::format("calendar/claimed{}", day + 1)).Hidden();
  return cell;
}

void Celebrate(DailyRewardsController& calendar, int day) {
  const Handle<Node> cell = calendar.cells->rewardItemsMono.at(day)->node;
  const DailyRewardType type = calendar.dailyRewards.at(day).rewardType;
  Bounce(cell);
  shell::PlaySound("reward");
  // A VIP point does not fly to a wallet as money and crystals do, so a toast tells of it.
  if (type == DailyRewardType::VipPoint) return look::Toast(Phrase("select/bonuses/vip_won"), Icon("vip"));
  // Whatever is not money flies as crystals, so a new reward type needs a branch of its own above.
  FlyFrom(cell, type == DailyRewardType::Money ? CurrencyType::Money : CurrencyType::Crystals);
}

Handle<Node> AddOfflineCard(Handle<Node> page, Handle<DailyRewardsController> calendar) {
  const auto notice = OfflineNotice(page, "calendar/offline");
  const auto card = look::Card(notice, {600, 600}).At(0, 20);
  look::Picture(card, Icon("slime_sad"), 220).At(-40, 140).Bob();
  look::Picture(card, Icon("antenna"), 110).At(140, 190).Sway();
  look::Label(card, Phrase("select/bonuses/offline")).At(0, -50);
  const auto retry = look::Button(card, "calendar/retry", look::Green, Icon("retry"), Phrase("common/retry"));
  retry.At(0, -200).OnClick(calendar, &DailyRewardsController::OpenRewardsWindow);
  return notice;
}

}  // namespace

void AddCalendar(Handle<Node> page) {
  PageTitle(page, Phrase("select/bonuses/calendar"), look::Pink);
  const auto window = look::Group(page, "calendar_window").Hidden();
  // On the page and not in the window, so that the controller stays active while the window is
  // hidden.
  const auto calendar = page->Add<DailyRewardsController>();
  calendar->rewardsPeriod = Zib::DailyRewardsPeriod::Week;
  calendar->dailyRewards = ReadDays();
  calendar->rewardItemSprites = {Icons(DailyRewardType::Money, "coins", "coin"),
                                 Icons(DailyRewardType::Crystals, "crystals", "crystal"),
                                 Icons(DailyRewardType::VipPoint, "vip", "vip")};
  calendar->dailyRewardContainer = window;
  calendar->offlineDialog = AddOfflineCard(page, calendar);
  calendar->cells = window->Add<Zib::DailyCells>();
  // Pushed in the order of the days, because Celebrate looks up the cell and the reward with the
  // same index.
  for (int day = 0; day <= kSmallDays; ++day) calendar->cells->rewardItemsMono.push_back(AddDay(window, day));

  const auto claim = look::Button(window, "calendar/claim", look::Green, Icon("gift"), Phrase("common/claim"));
  // The component sits on the button's own node, and needs the button itself to switch it on and
  // off.
  calendar->claimButton = claim.Size(400, 112).At(0, -352)->Add<Zib::ClaimButton>();
  calendar->claimButton->buttonCollider = claim.button;
  claim.OnClick(calendar->claimButton, &Zib::ClaimButton::OnClick);
  // A child presses the glowing gift itself as often as the button under it.
  for (const auto& cell : calendar->cells->rewardItemsMono) {
    // Every card can be pressed, but only the one whose glow is on passes the press along. It goes
    // through the same OnClick as the button, so the two together can't claim twice.
    cell->node->Add<Button>()->onClick.Add(calendar->claimButton, [cell](Zib::ClaimButton& button) {
      if (cell->activeBg->IsActiveSelf()) button.OnClick();
    });
  }
  ShowWhile(look::Label(window, Phrase("select/bonuses/come_back")).Font(28).OneLine().At(0, -442),
            [calendar] { return calendar->ClaimToday(); });

  // The listener gets the controller and the day's index, which Celebrate uses to find the card.
  calendar->onClaimed.Add(calendar, &Celebrate);
  calendar->onClaimed.Add(look::Confetti(page).particles, [](ParticleSystem& confetti) { confetti.Play(); });
}

}  // namespace economy
