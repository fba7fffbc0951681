#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/achievements/achieve.hpp"

namespace economy {

struct AchieveInfo {
  TypeAchive typeAchive = TypeAchive::None;
  SpritePtr icon;
  std::vector<float> levels;
  std::vector<int> rewards;
  TypeRewardAchieve typeReward = TypeRewardAchieve::Money;
  bool isHidden = false;  // nothing in the game reports this kind
};

// Of one of the hub's slime lists.
struct UnlockCount {
  int total = 0;  // lockable slimes
  int available = 0;
};

// The achievements and the day's tasks. Whoever makes progress reports it; the player claims the payment.
class AchieveManager : public Single<AchieveManager> {
 public:
  using TypeAchive = economy::TypeAchive;
  using TypeRewardAchieve = economy::TypeRewardAchieve;
  using AchieveInfo = economy::AchieveInfo;

  static constexpr int countDailyAchieves = 3;
  static constexpr int kThresholds = 5;  // of a permanent achievement

  bool isInit = false;  // every row is built
  Handle<Achieve> achieveProtoform;
  Handle<Achieve> dailyAchieveProtoform;
  std::vector<AchieveInfo> achieveInfos;
  std::vector<Handle<Achieve>> achieves;
  Handle<Node> achievementsWindow;
  Handle<Grid> achievesGrid;
  SpritePtr spriteMoney;
  SpritePtr spriteCrystal;
  std::vector<AchieveInfo> curDailyAchieveInfos;
  std::vector<Handle<Achieve>> achieves_Daily;
  std::vector<AchieveInfo> allDailyAchieveInfos;  // positions in it are saved
  // The level counters of which AllGames_LevelReached shows the lowest.
  std::vector<std::string> gameLevelKeys{"HelixGame_CurrentLevel", "SlimeHit_CurrentLevel", "SlimeRoad_CurrentLevel",
                                         "HG_Controller_CurrentLevel"};
  std::string prefTimeKey = "Current Daily Achieve Date";
  int achieveCountToShowReviewDialog = 10;
  int currentAchieveCount = 0;
  std::string achieveCountToReviewPrefKey = "AchieveCountToReview";
  // Counts the slime list of a BuySlime_ kind; nothing when the hub has no such list.
  std::function<std::optional<UnlockCount>(TypeAchive)> countSlimeList;

  // A kind without a row is ignored.
  void AddLevel(TypeAchive type, int val) { AddLevel(type, static_cast<float>(val)); }
  void AddLevel(TypeAchive type, float val);
  void SetLevel(TypeAchive type, int val);

  bool IsHaveAchieveCanTake() const;
  void OpenAchievementsWindow();
  void CloseAchievementsWindow();
  Handle<Achieve> GetAchieveWithType(TypeAchive type) const;
  void CheckAllSlimesLockItems();
  void UpdateLocalization();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Routine Init_Cor();
  void InitDailyAchieves();
  void DrawDailyAchieves() const;
  void LoadDailyAchieves();
  Handle<Achieve> CreateRow(Handle<Achieve> protoform, const AchieveInfo& info, size_t thresholds);
  void CheckAchieve_AllGames_LevelReached();
  void CountReport();

  // Reports that came before their row was built. Those of the hub's first frame, the starting purse, do not count.
  Event<> early_;
  bool isBuilding_ = false;
};

// AddLevel and SetLevel, when there is a manager.
void AddProgress(TypeAchive kind, int amount = 1);
void SetProgress(TypeAchive kind, int level);

}  // namespace economy
