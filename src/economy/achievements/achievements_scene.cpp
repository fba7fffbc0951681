/*
 * Builds the achievements window, the two row templates and the button that opens the window.
 * AddAchievements creates the manager and fills in what its build routine will read; the rows are
 * made later, from the templates. A tap on the button starts a routine that waits for isInit,
 * opens the window and scrolls to a waiting reward. The parts placed here get their changing state
 * from Achieve::Draw.
 */
#include "economy/achievements/achievements_scene.hpp"

#include "economy/achievements/achievement_table.hpp"
#include "economy/achievements/indicator_controller.hpp"
#include "economy/economy_scene.hpp"
#include "economy/entry_button.hpp"
#include "economy/offers/offer_controls.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

using look::Icon;

constexpr Vec2 kRowSize{632, 168};
constexpr float kTextLeft = -184;
constexpr float kLowerLine = -50;
constexpr Color kDailyPaper = Color::Hex(0xfff1c9);
// Squeezing reports progress some five times a second, so this is about twenty minutes of play.
constexpr int kReportsBeforeReview = 6000;

// Lays a hidden full star over an empty one for each threshold, at x -168, -136, -104, -72 and
// -40. Draw shows the first rewardNum full stars, while the empty ones stay as they are.
void AddStars(Handle<Node> plate, Achieve& row) {
  for (int i = 0; i < AchieveManager::kThresholds; ++i) {
    const Vec2 place{kTextLeft + 16 + 32 * i, kLowerLine};
    look::Picture(plate, Icon("star_empty"), 34).At(place);
    row.dots.push_back(look::Picture(plate, Icon("star"), 34).At(place).Hidden());
  }
}

// Three states share this corner. Below the threshold Draw hides only the button, which leaves the
// padlock; at the threshold the button is back in the same place; with everything claimed the
// whole group goes and the done picture shows.
void AddClaim(Handle<Node> plate, Handle<Achieve> row) {
  const auto claim = look::Group(plate, "claim").At(222, -28);
  // The group sits at y -28, so kLowerLine + 28 puts the amount at -50, level with the stars.
  const auto reward = look::Amount(claim, "reward", {}, {}).Size(140, 52).At(-162, kLowerLine + 28);
  // Not yet: a padlock, not a grey "Get" that seems to be broken.
  look::Badge(claim, look::Grey, {}, Icon("lock")).Size(164, 76);
  const auto get = look::Button(claim, "get", look::Green, Phrase("select/achievements/get")).Size(172, 84).Pulse();
  get.Sound("reward").OnClick(row, [](Achieve& self) {
    // Comes before GetReward, whose Draw hides this button when the next threshold is not reached
    // yet.
    FlyFrom(self.btnGet, self.typeReward == TypeRewardAchieve::Money ? CurrencyType::Money : CurrencyType::Crystals);
    self.GetReward();
  });
  row->btnGetParent = claim;
  row->btnGet = get;
  row->rewardAmount = reward.label;
  row->currencyIcon = reward.icon;
  row->completeObject = look::Picture(plate, Icon("done"), 84).At(222, -26).Hidden();
}

// A daily row has a single threshold, so it carries the task title where the stars would be; its
// dots stay empty and Draw has none to show.
Handle<Achieve> RowTemplate(Handle<Node> inScene, bool isDaily) {
  const auto plate =
      look::Plate(Templates::Create(inScene, "achievement"), kRowSize, isDaily ? kDailyPaper : look::kWell).Corners(32);
  const auto row = plate->Add<Achieve>();
  row->isDailyAchievement = isDaily;
  look::Shape(plate, "circle", Vec2(112)).At(-252, 0);
  row->icon = look::Picture(plate, {}, 84).At(-252, 0).sprite;
  row->label = look::Label(plate, {}).Font(27).OneLine().Left().Size(488, 0).At(kTextLeft, 48).label;
  row->statusFill = look::ProgressBar(plate, "progress", isDaily ? look::Amber : look::Pink)
                        .Size(304, 34)
                        .At(kTextLeft + 152, 0)
                        .fill;
  if (isDaily) {
    const auto title =
        look::Label(plate, {}, look::Style::Caption).Tint(look::kSwatches[look::Amber].lip).OneLine().Left();
    row->dailyTaskTitle = title.Size(172, 0).At(kTextLeft, kLowerLine).label;
  } else {
    AddStars(plate, *row);
  }
  AddClaim(plate, row);
  return row;
}

// The list is long, so it opens at the first reward that waits.
void ScrollToReward(const Grid& grid) {
  const auto list = grid.node->GetInParents<ScrollView>();
  // With no claimable row the loop reveals nothing, and the list stays at this position.
  list->ResetPosition();
  for (const auto& row : grid.node->GetAllInChildren<Achieve>()) {
    if (row->isCanGet) return list->Reveal(row->node);
  }
}

// The rows take half a second to build after each load of the hub, and a tap meanwhile must not be lost.
Routine OpenWhenReady_Cor(Handle<AchieveManager> manager) {
  while (!manager->isInit) co_await NextFrame();
  manager->OpenAchievementsWindow();
  ScrollToReward(*manager->achievesGrid);
}

}  // namespace

// countSlimeList is not set here; until it is, the BuySlime_ rows keep the thresholds of the
// table.
Handle<AchieveManager> AddAchievements(Handle<Node> screen) {
  const Handle<Node> node = screen->AddChild("achievements");
  node->Add<IndicatorController>();
  const auto manager = node->Add<AchieveManager>();
  AchievementTable table = AchievementTable::Load();
  manager->achieveInfos = std::move(table.permanent);
  manager->allDailyAchieveInfos = std::move(table.daily);
  manager->gameLevelKeys = std::move(table.gameLevelKeys);
  manager->achieveCountToShowReviewDialog = kReportsBeforeReview;
  manager->spriteMoney = Icon("coin").sprite;
  manager->spriteCrystal = Icon("crystal").sprite;
  manager->achieveProtoform = RowTemplate(screen, false);
  manager->dailyAchieveProtoform = RowTemplate(screen, true);

  const auto window =
      look::Dialog(screen, "achievements_window", Phrase("select/achievements/title")).Size(680, 1080).At(0, -72);
  manager->achievementsWindow = window.OnClose(manager, &AchieveManager::CloseAchievementsWindow);
  // Cells are 632 by 180, which leaves 12 between rows, and a height of 984 shows about five and a
  // half of them.
  manager->achievesGrid = look::List(window, "list", {664, 984}, 1, kRowSize + Vec2(0, 12)).At(0, -18).grid;
  return manager;
}

look::ButtonView AchievementsButton(Handle<Node> parent) {
  const auto button = EntryButton(parent, "open/achievements", Icon("trophy"), Phrase("select/achievements/button"));
  const Handle<Node> mark = EntryMark(button).Named("badge/achievements");
  button->Add<AB_Indicator>([&](AB_Indicator& badge) { badge.indicatorIcon = mark; });
  // Instance is looked up at the tap, so the button may be built before the manager.
  return button.OnClick(button.button,
                        [](Button& self) { self.StartRoutine(OpenWhenReady_Cor(AchieveManager::Instance)); });
}

}  // namespace economy
