/*
 * Builds the daily and permanent achievement rows over several frames and routes progress reports
 * to them by kind. Init_Cor settles the day's tasks first, adds the permanent rows one per frame,
 * and last replays the reports that came in for kinds still without a row. A report that finds its
 * row is stored by the row and counted towards the review dialog. Progress that the manager works
 * out itself, from the slime lists and the level counters, goes straight to the row and is not
 * counted.
 */
#include "economy/achievements/achieve_manager.hpp"

#include <algorithm>
#include <limits>

#include "economy/locks/lock_item.hpp"
#include "economy/optional_parts.hpp"
#include "engine/core/random.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/stored.hpp"

namespace economy {

namespace {

// A daily task goes by the name of the permanent kind this far before it.
constexpr int kDailyOffset = static_cast<int>(TypeAchive::Daily_MakeSlime);

std::string DailyTaskKey(int task) { return fmt::format("CurrentDailyAchieveInfosNum_{}", task); }

// A daily kind borrows the phrase of its permanent twin: Daily_DrawOnSlime less the offset gives
// the number of DrawOnSlime. The new achieveName reaches the label only at the next Draw.
void NameRow(Achieve& row) {
  const int number = static_cast<int>(row.type) - (row.isDailyAchievement ? kDailyOffset : 0);
  row.achieveName = Localized(Phrase(fmt::format("select/achievements/achievement_{}", number)),
                              fmt::format("Achievement {}", number))
                        .Resolve();
  if (row.isDailyAchievement)
    Write(row.dailyTaskTitle, Localized(Phrase("select/achievements/daily_task"), "Daily Task"));
}

}  // namespace

void AchieveManager::OnCreate() { currentAchieveCount = Store::GetInt(achieveCountToReviewPrefKey); }

void AchieveManager::OnEnable() {
  LockItem::OnLockItemUnlock.Add(this, &AchieveManager::CheckAllSlimesLockItems);
  LanguageChangerGlim::OnLanguageChange.Add(this, &AchieveManager::UpdateLocalization);
}

void AchieveManager::OnDisable() {
  LockItem::OnLockItemUnlock.RemoveAll(this);
  LanguageChangerGlim::OnLanguageChange.RemoveAll(this);
}

// ---- Building the rows

void AchieveManager::Start() { StartRoutine(Init_Cor()); }

Routine AchieveManager::Init_Cor() {
  co_await EndOfFrame();
  isBuilding_ = true;
  // Daily rows are created first, so they come before the permanent ones in the grid that both
  // share.
  InitDailyAchieves();
  for (size_t i = 0; i < achieveInfos.size(); ++i) {
    co_await EndOfFrame();
    const Handle<Achieve> row = CreateRow(achieveProtoform, achieveInfos[i], kThresholds);
    // A hidden row is still built and kept in achieves, so its kind goes on taking reports.
    if (achieveInfos[i].isHidden || row->type == TypeAchive::BuySlime_3dSlime) row->node->SetActive(false);
    achieves.push_back(row);
  }
  CheckAllSlimesLockItems();
  CheckAchieve_AllGames_LevelReached();
  isInit = true;
  // Cleared before the replay, so that a report whose kind got no row is dropped and not queued
  // again.
  isBuilding_ = false;
  std::exchange(early_, {}).Raise();
}

Handle<Achieve> AchieveManager::CreateRow(Handle<Achieve> protoform, const AchieveInfo& info, size_t thresholds) {
  const Handle<Achieve> row = Instantiate(protoform, achievesGrid->node);
  row->type = info.typeAchive;
  row->typeReward = info.typeReward;
  row->levels = info.levels;
  row->levels.resize(thresholds);
  row->rewards = info.rewards;
  row->rewards.resize(thresholds);
  if (row->icon) row->icon->sprite = info.icon;
  if (row->currencyIcon)
    row->currencyIcon->sprite = info.typeReward == TypeRewardAchieve::Money ? spriteMoney : spriteCrystal;
  // Names that scripts can find a row by.
  row->node->name = fmt::format("achievement/{}", NameOf(row->type));
  if (row->btnGet) row->btnGet->name = fmt::format("claim/{}", NameOf(row->type));
  NameRow(*row);
  // Load comes last: it needs type for the store keys, and its Draw needs levels, rewards and
  // achieveName.
  row->Load();
  return row;
}

void AchieveManager::InitDailyAchieves() {
  // The draw looks for distinct entries and would never end with fewer of them than tasks.
  if (std::ssize(allDailyAchieveInfos) < countDailyAchieves)
    return Log::Error("allDailyAchieveInfos.Count < countDailyAchieves");
  const DateTime now = DateTime::Now();
  const DateTime lastDraw = StoredDate(prefTimeKey).value_or(DateTime());
  // Any other date counts as a new day, an earlier one too. With nothing stored, the default date
  // stands in and leads to the first draw.
  if (now.Date() != lastDraw.Date()) {
    DrawDailyAchieves();
    StoreDate(prefTimeKey, now);
  }
  LoadDailyAchieves();
  for (const AchieveInfo& info : curDailyAchieveInfos) {
    achieves_Daily.push_back(CreateRow(dailyAchieveProtoform, info, info.levels.size()));
  }
}

// Picks entries at random until there are three different ones; a repeat leaves task where it is,
// so 4, 4, 1, 7 stores 4, 1 and 7. Each picked kind starts the day without the progress and claims
// of an earlier one.
void AchieveManager::DrawDailyAchieves() const {
  std::vector<bool> isTaken(allDailyAchieveInfos.size());
  for (int task = 0; task < countDailyAchieves;) {
    const int entry = Random::Range(0, static_cast<int>(isTaken.size()));
    if (isTaken[entry]) continue;
    isTaken[entry] = true;
    Store::SetInt(DailyTaskKey(task++), entry);
    Achieve::ResetStored(allDailyAchieveInfos[entry].typeAchive);
  }
}

void AchieveManager::LoadDailyAchieves() {
  std::vector<bool> isTaken(allDailyAchieveInfos.size());
  for (int task = 0; task < countDailyAchieves; ++task) {
    const int entry = Store::GetInt(DailyTaskKey(task));
    if (entry < 0 || entry >= std::ssize(isTaken)) continue;
    if (isTaken[entry]) {
      Log::Error("Daily Achievements is same");
      continue;
    }
    isTaken[entry] = true;
    curDailyAchieveInfos.push_back(allDailyAchieveInfos[entry]);
  }
}

void AchieveManager::UpdateLocalization() {
  for (const auto* rows : {&achieves, &achieves_Daily}) {
    for (const auto& row : *rows) {
      NameRow(*row);
      row->Draw();
    }
  }
}

// ---- Progress

Handle<Achieve> AchieveManager::GetAchieveWithType(TypeAchive type) const {
  for (const auto* rows : {&achieves, &achieves_Daily}) {
    const auto found = std::ranges::find_if(*rows, [&](const auto& row) { return row && row->type == type; });
    if (found != rows->end()) return *found;
  }
  return nullptr;
}

void AchieveManager::AddLevel(TypeAchive type, float val) {
  const Handle<Achieve> row = GetAchieveWithType(type);
  // The same report is made again once the rows are built; the copies of type and val outlive this
  // call.
  if (!row && isBuilding_) early_.Add(this, [=](AchieveManager& self) { self.AddLevel(type, val); });
  if (!row) return;
  row->SetProgress(row->level + val);
  CountReport();
}

void AchieveManager::SetLevel(TypeAchive type, int val) {
  const Handle<Achieve> row = GetAchieveWithType(type);
  if (!row && isBuilding_) early_.Add(this, [=](AchieveManager& self) { self.SetLevel(type, val); });
  if (!row) return;
  row->SetProgress(static_cast<float>(val));
  CountReport();
}

void AchieveManager::CountReport() {
  if (currentAchieveCount < std::numeric_limits<int>::max()) ++currentAchieveCount;
  // Equality, on a stored counter that only rises: with 10, the tenth report may ask and the
  // eleventh does not.
  if (currentAchieveCount == achieveCountToShowReviewDialog) {
    if (const auto review = GPP_Review::Instance; review && review->CanMakeReview()) review->TryToLaunchReview();
  }
  Store::SetInt(achieveCountToReviewPrefKey, currentAchieveCount);
}

void AchieveManager::CheckAllSlimesLockItems() {
  if (!countSlimeList) return;
  using enum economy::TypeAchive;
  for (const TypeAchive kind : {BuySlime_Basic, BuySlime_OldMode6, BuySlime_Other4, BuySlime_Cosmic}) {
    const Handle<Achieve> row = GetAchieveWithType(kind);
    const std::optional<UnlockCount> slimes = row ? countSlimeList(kind) : std::nullopt;
    if (!slimes) continue;
    // A fifth of the list at a time.
    for (int i = 0; i < std::ssize(row->levels); ++i) {
      // A total of 20 gives 4, 8, 12, 16, 20. A total of 3 gives 0.6, 1.2, 1.8, 2.4, 3, which
      // become 1, 1, 1, 2, 3. The lower bound of 1 keeps Draw from dividing by 0 and a row without
      // progress from being claimable.
      row->levels[i] = std::max(1.f, std::trunc(static_cast<float>(slimes->total) * 0.2f * static_cast<float>(i + 1)));
    }
    row->SetProgress(static_cast<float>(slimes->available));
  }
}

void AchieveManager::CheckAchieve_AllGames_LevelReached() {
  const Handle<Achieve> row = GetAchieveWithType(TypeAchive::AllGames_LevelReached);
  if (!row) return Log::Error("Achieve Not Found");
  int lowest = std::numeric_limits<int>::max();
  for (const std::string& key : gameLevelKeys) lowest = std::min(lowest, Store::GetInt(key, 1));
  // Counters start at 1, so one less is the progress of the game that is furthest behind: 4, 7, 3
  // and 5 give 2.
  row->SetProgress(static_cast<float>(std::max(lowest, 1) - 1));
}

void AddProgress(TypeAchive kind, int amount) {
  if (const auto manager = AchieveManager::Instance) manager->AddLevel(kind, amount);
}

void SetProgress(TypeAchive kind, int level) {
  if (const auto manager = AchieveManager::Instance) manager->SetLevel(kind, level);
}

// ---- The window

bool AchieveManager::IsHaveAchieveCanTake() const {
  // A row that is switched off can reach its threshold too, but the player could not claim it, so
  // it must not light the badge.
  const auto canGet = [](const Handle<Achieve>& row) { return row && row->isCanGet && row->node->IsActiveSelf(); };
  return std::ranges::any_of(achieves, canGet) || std::ranges::any_of(achieves_Daily, canGet);
}

void AchieveManager::OpenAchievementsWindow() {
  if (isInit) Show(achievementsWindow, true);
}

void AchieveManager::CloseAchievementsWindow() { Show(achievementsWindow, false); }

}  // namespace economy
