// Match-three's controller: the level counter and the replay of levels beyond the last, the board of the level being
// played, its pages (the field, the goal reached, the win, the loss, more moves, the level map), the rewards, the
// offers and the player's record.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/profile.hpp"

namespace engine {
class Label;
class UISprite;
class ScrollView;
}  // namespace engine
namespace economy {
class ActionOffer;
}

namespace match3 {

using namespace engine;

class BoardView;

inline constexpr std::string_view kSceneName = "Match3Game";

class Match3Game : public Single<Match3Game> {
 public:
  static constexpr std::string_view kLevelKey = "Match3_CurrentLvl";
  static constexpr std::string_view kFutureLevelsKey = "Match3_FutureLevelsIndexes";
  static constexpr std::string_view kNextRandomLevelKey = "Match3_NextRandomLevelIndex";
  static constexpr std::string_view kUserKey = "currentUser";
  static constexpr std::string_view kSessionKey = "lastSession";
  static constexpr int kMoreMovesCount = 5;
  static constexpr int kVideoRewardMultiplier = 2;
  static constexpr int kCrystalRewardValue = 1;
  static constexpr int kFirstReplayLevel = 5;
  static constexpr int kLevelToShowReviewDialog = 5;
  static constexpr int kLossesForInterstitial = 10;

  int currentLvl = 1;  // the player's counter, 1 upward without end
  int realLvl = 1;     // the design that plays for it
  int playedLvl = 1;   // the design on the board: the counter's, or one replayed from the map
  int curRewardMoney = 0;
  int curRewardCrytsal = 0;
  bool isRewardIncreased = false;
  bool isRewardOwed = false;  // a win on the win page, not paid yet
  bool moreMovesActivated = false;
  int looseCount = 0;
  std::vector<LevelDesign> designs;
  std::unique_ptr<Board> board;
  User user;

  Handle<BoardView> view;
  Handle<Label> movesLabel, levelLabel, scoreLabel;
  Handle<UISprite> scoreFill;
  std::vector<Handle<UISprite>> barStars;
  Handle<Node> goalsRow;
  Handle<Node> winWindow, loseWindow, moreMovesWindow, targetBanner, feedbackBanner, levelMap, doubleOffer;
  Handle<Label> feedbackLabel, rewardMoneyUI, rewardCrytsalUI, levelPassedUI;
  std::vector<Handle<UISprite>> winStars;
  Handle<economy::ActionOffer> moreMovesOffer, doubleWinOffer;
  struct MapButton {
    Handle<Node> place;
    Handle<Node> button;
    Handle<Node> glow;  // round the level to play next
    Handle<Node> lock;
    std::vector<Handle<UISprite>> stars;
  };
  std::vector<MapButton> mapButtons;
  Handle<ScrollView> mapList;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnQuit() override { SettleWin(); }

  int LevelCount() const { return static_cast<int>(designs.size()); }
  // Starts the counter's level.
  void LoadLevel();
  // From the map.
  void PlayLevel(int number);
  void RestartLevel();
  void BtnNextLevelAfterWin();
  void IncreaseMoney4Video();
  void MoreMoves4Video();
  void SkipMoreMovesWindow();
  void OpenLevelMap();
  // "home": the win on show is paid, and a level left midway is an escape.
  void Leave();
  void SettleWin();
  int CountStars(int score) const;
  // By the player's record: level 1 is never locked, and another is locked until the one before it has a score.
  bool IsLocked(int level) const { return level >= 2 && user.BestScore(level - 1) <= 0; }
  bool IsItCurrentLevel(int level) const {
    return user.BestScore(level) <= 0 && (level == 1 || user.BestScore(level - 1) > 0);
  }

 private:
  void LoadDesigns();
  void StartBoard(int number);
  void HandleEvents();
  void OnLevelComplete();
  void OnLevelFail();
  void SetNextLvlNumber();
  std::vector<int> LoadFuturePool();
  void SaveUser();
  void SaveSession();
  void RecordEnd(bool isWin, bool isEscape);
  void RefreshHud();
  void BuildGoals();
  void ShowBanner(Handle<Node> banner, float seconds);

  float bannerUntil_ = 0, feedbackUntil_ = 0;
  std::vector<std::pair<Handle<Label>, std::pair<int, ItemColor>>> goalLabels_;
  bool isLevelRunning_ = false;
  int cascadeStep_ = 0;
  std::vector<int> hudShown_;
};

}  // namespace match3
