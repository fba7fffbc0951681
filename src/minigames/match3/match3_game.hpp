// Match-three's controller: the level counter and the replay of levels beyond the last, the board of the level being
// played, its pages (the field, the goal reached, the win, the loss, more moves, the level map), the rewards, the
// offers and the player's record.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.hpp"
#include "minigames/match3/content_animator.hpp"
#include "minigames/match3/content_sound.hpp"
#include "minigames/match3/control_assistant.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/boosters.hpp"
#include "minigames/match3/engine/online.hpp"
#include "minigames/match3/engine/profile.hpp"
#include "minigames/match3/engine/spin_wheel.hpp"
#include "minigames/match3/engine/tutorial.hpp"
#include "minigames/match3/profile_assistant.hpp"
#include "minigames/match3/project.hpp"
#include "minigames/match3/ui_assistant.hpp"

namespace engine {
class AudioSource;
class Label;
class UISprite;
class ScrollView;
}  // namespace engine

namespace match3 {

using namespace engine;

class BoardView;
class LevelMapDisplayer;
class Match3_TBI;
class Match3MoreMovesTBI;
class Match3BoosterPanel;
class Match3WinStarsController;
class TargetPanelPreview;

inline constexpr std::string_view kSceneName = "Match3Game";

struct OwedWin {
  int coins = 0;
  int crystals = 0;
};
// What a stored win pays: each amount that no win could owe, even doubled by its video, pays nothing. No win's score
// is above the best score of the record, which is saved with the win.
OwedWin OwedToPay(OwedWin owed, const User& user);

// The designs that the counters past the last level play, in a drawn order: from the fifth on, or every one when
// there are fewer, and never first the one just played. `pick` draws a position below its count.
std::vector<int> ReplayPool(int levelCount, int justPlayed, const std::function<int(int count)>& pick);

class Match3Game : public Single<Match3Game> {
 public:
  static constexpr std::string_view kLevelKey = "Match3_CurrentLvl";
  static constexpr std::string_view kFutureLevelsKey = "Match3_FutureLevelsIndexes";
  static constexpr std::string_view kNextRandomLevelKey = "Match3_NextRandomLevelIndex";
  static constexpr std::string_view kUserKey = UserUtils::kUserKey;
  static constexpr std::string_view kSessionKey = "lastSession";
  // A win not collected yet, kept beside the counter that it moved: paid by Next, home or quitting, or else by the
  // next start.
  static constexpr std::string_view kOwedCoinsKey = "Match3_OwedCoins";
  static constexpr std::string_view kOwedCrystalsKey = "Match3_OwedCrystals";
  static constexpr std::string_view kFirstPassKey = "FirstPass";  // 1 once any level has been won
  static constexpr int kMoreMovesCount = 5;
  static constexpr int kVideoRewardMultiplier = 2;
  static constexpr int kCrystalRewardValue = 1;
  static constexpr int kFirstReplayLevel = 5;
  static constexpr int kLevelToShowReviewDialog = 5;
  static constexpr int kLossesForInterstitial = 10;

  // What a new player holds: two of each booster, since the boosters menu stands before every level, and a spin.
  static constexpr InitialItem kFirstStartInventory[] = {
      {ItemID::extramoves, 2}, {ItemID::paint, 2},    {ItemID::surprise, 2}, {ItemID::pearl, 2},
      {ItemID::glove, 2},      {ItemID::firework, 2}, {ItemID::tornado, 2},  {ItemID::spin, 1}};
  // The project's switch for the boosters menu before each level.
  bool sBoostersEnable = true;
  // The project's switch for the saved attempt: off, no attempt writes its record.
  bool saveSessions = true;
  // The attempt's own switches, which a tutorial may turn off.
  struct SessionSettings {
    bool mBoostersEnable = true, sBoostersEnable = true, showHints = true, allowsToSave = true;
  } settings;

  int currentLvl = 1;  // the player's counter, 1 upward without end
  int realLvl = 1;     // the design that plays for it
  int playedLvl = 1;   // the design on the board: the counter's, or one replayed from the map
  int curRewardMoney = 0;
  int curRewardCrytsal = 0;
  bool isRewardIncreased = false;
  bool isRewardOwed = false;  // a win on the win page, not paid yet
  bool moreMovesActivated = false;
  int looseCount = 0;
  std::unique_ptr<Board> board;
  User user;

  Handle<BoardView> view;
  Handle<Label> movesLabel, levelLabel, scoreLabel;
  Handle<UISprite> scoreFill;
  std::vector<Handle<UISprite>> barStars;
  Handle<Node> goalsRow;
  Handle<Node> winWindow, loseWindow, moreMovesWindow, targetBanner, feedbackBanner, levelMap, doubleOffer;
  Handle<Label> rewardMoneyUI, rewardCrytsalUI, levelPassedUI;
  Handle<Match3WinStarsController> starsController;
  Handle<Match3MoreMovesTBI> moreMovesOffer;
  Handle<Match3_TBI> doubleWinOffer;
  Handle<LevelMapDisplayer> levelMapView;
  // The card of the level selected on the map, with its start.
  Handle<Node> levelCard;
  Handle<Label> levelCardTitle;
  std::vector<Handle<UISprite>> levelCardStars;
  Handle<TargetPanelPreview> levelCardGoals;
  void ShowLevelCard(int level);

  // The pages are the page assistant's. One asked for while a panel's clip runs is shown once none runs; so is the
  // way back.
  void ShowPage(std::string_view name);
  void ShowPreviousPage();
  // A window of its own, not a page: shown or hidden through its panel's clips.
  static void ShowWindow(Handle<Node> window);
  static void HideWindow(Handle<Node> window);
  // Up, and not on its way out.
  static bool IsShown(Handle<Node> window);
  // The level rule's music, which the pages tagged "SOUNDTRACK" play.
  std::string soundTrack = "Match3/Level";

  // ---- Boosters (match3_boosters.cpp)
  struct BoosterButton {
    BoosterKind kind;
    Handle<Node> node;
    Handle<Node> place;  // where the level's layout puts it
    Handle<Node> badge;  // the count, when there are some
    Handle<Label> counter;
    Handle<Node> nullCounter;  // a "+" when there are none: the button opens the shop
    bool inMenu = false;       // on the boosters menu, or in the row under the board
  };
  std::vector<BoosterButton> boosterButtons;
  Handle<Match3BoosterPanel> boosterPanelScript;  // the boosters under the board, folding away
  Handle<Node> boostersMenu, boosterRow, boosterOverlay, shopWindow, shopButton, loadingPanel, mapButton;
  Handle<Node> boosterCancel;  // over the board while a booster waits for its cell
  Handle<Label> boosterMessage;
  Event<int> onBoosterBuy;

  int Count(ItemID item) { return user.Count(item, kFirstStartInventory); }
  void GiveBooster(ItemID item, int amount);
  // A booster's button: selects it for the board's next wait, or opens the shop when there are none.
  void SelectBooster(BoosterKind kind);
  // The boosters menu's start.
  void StartLevel();
  void CancelBooster();
  bool IsPickingCell() const { return booster_ && booster_->IsPicking(); }
  void TapCell(Int2 cell);
  // The opened boosters fold under the board again: the player has turned to the board, by a touch or a swap. A
  // booster that waits for its cell keeps them as they are.
  void FoldBoosters();
  void OpenShop();
  void CloseShop();
  void RefreshCounters();
  // Shows the boosters that the level's rule takes, side by side.
  void LayOutBoosters();
  bool IsBoosterRunning() const { return booster_ != nullptr; }

  // ---- The wheel (match3_wheel.cpp)
  Handle<Node> wheelWindow, wheelDisc, spinButton, notEnoughSpins, rewardedSpinButton, rewardedSpinTimer, wheelPrize;
  Handle<Label> spinsLabel, dailySpinTimer, rewardedSpinLabel, prizeLabel;
  Handle<UISprite> prizeIcon;
  std::vector<Handle<Node>> wheelSegments;
  bool spinnig = false;

  // Twelve segments, in order round the wheel.
  static std::span<const SpinReward> WheelRewards();
  void OpenWheel();
  // Hiding the wheel ends a spin that is under way: the prize was paid before it turned.
  void CloseWheel();
  void Spin();
  void RewardedSpin();
  bool IsRewardedSpinAvailable() const;

  // ---- The leaderboard and the rating prompt (match3_social.cpp)
  static constexpr int kRateItLevel = 10;
  static constexpr float kRateItSeconds = 15;
  static constexpr std::string_view kRateNextShowKey = "rateit.next_show";
  static constexpr std::string_view kRatedKey = "rateit.rated";
  static constexpr std::string_view kRatedReadKey = "Rated";
  std::vector<Player> players;  // the local player first
  Handle<Node> leaderboardWindow, leaderboardRows, leaderboardEmpty, rateWindow;
  bool rate_it_showen = false;

  // The hidden prize that a video buys: a weighted draw, written to the record at once.
  Handle<Node> pigInAPokeWindow;
  Handle<Label> pigInAPokeDescription;
  Handle<UISprite> pigInAPokeIcon;
  void GetPigInAPokeReward();

  void OpenLeaderboard();
  void CloseLeaderboard();
  // The rating prompt's answers: 0 yes, 1 later, 2 no.
  void AnswerRateIt(int answer);

  // ---- Tutorials (match3_tutorial.cpp)
  static constexpr std::string_view kTutorialKey = "TutorialComplete4Level_";
  struct TutorialView {
    Handle<Node> canvas, bubble;
    Handle<Label> bubbleLabel;
    std::array<Handle<Node>, 2> corners;  // the friend at the left and at the right
    std::array<Handle<UISprite>, 2> friends;
    Handle<Node> hand;
    Handle<Node> highlight;
  } tutorialView;
  const TutorialRun* Tutorial() const { return tutorial_.get(); }
  bool IsTutorialShown() const { return tutorial_ && tutorial_->WasShown() && !tutorial_->IsDone(); }
  void ClickBubble();

  // ---- For developers (match3_debug.cpp)
  void SaveProfile() {
    SaveUser();
    RefreshCounters();
  }
  // The saved attempt and the record go: a new player.
  void ClearData();
  // Every level counts as won once.
  void UnlockAllLevels();
  // The designers' test: an automatic player takes over the board that plays, once it is told through the question
  // dialog how to select its moves. It goes with the board.
  void RunAI();
  std::unique_ptr<AIPlayer> aiPlayer;
  // Who moves the board this frame: the finger, a booster's cell pick, or the automatic player.
  ControlAssistant control;

  // Sends a keyed analytics event: each "Name:value" text is a parameter.
  static void SendKeys(const std::string& eventName, const std::vector<std::string>& keys);

  Handle<AudioSource> music;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnQuit() override { SettleWin(); }

  // The levels as the level assistant has loaded them: none until it has.
  std::span<LevelDesign> Designs() const;
  int LevelCount() const { return static_cast<int>(Designs().size()); }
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
  // Back to the page it was opened over.
  void CloseLevelMap();
  // "home": the win on show is paid, and a level left midway is an escape.
  void Leave();
  void SettleWin();
  // Pays, once, a win that was counted but never collected because the app was killed meanwhile. It waits for the
  // hub's wallets: without them the win stays owed.
  static void SettleOwedWin();
  // The record as stored; a damaged one reads as a new player's.
  static User StoredUser();
  int CountStars(int score) const;
  // By the player's record: level 1 is never locked, and another is locked until the one before it has a score.
  bool IsLocked(int level) const { return level >= 2 && user.BestScore(level - 1) <= 0; }
  bool IsItCurrentLevel(int level) const {
    return user.BestScore(level) <= 0 && (level == 1 || user.BestScore(level - 1) > 0);
  }

 private:
  // The win stops the game; the next level, a level from the map, or leaving start it again.
  void StopTime();
  void ResumeTime();
  bool isTimeStopped_ = false;
  void StartBoard(int number);
  void HandleEvents();
  // An attempt left midway says so, as a reset when it is restarted, and whatever lived for it stops listening.
  void LeaveAttempt(bool isReset);
  void OnLevelComplete();
  void OnLevelFail();
  // Every tenth loss of a visit, restarts in play among them, brings an interstitial.
  void CountLoss();
  void SetNextLvlNumber();
  std::vector<int> LoadFuturePool();
  void SaveUser();
  // The attempt's record, when the attempt allows it or when forced, though never while a tutorial teaches.
  void SaveSession(bool force);
  void RecordEnd(bool isWin, bool isEscape);
  void RefreshHud();
  void BuildGoals();
  // The bar's stars stand where the fill reaches their scores.
  void PlaceBarStars();
  void ShowTargetBanner();
  void StepBooster(float dt);
  // A received gift's window silences the music until it closes; the player's volume is left as it is.
  void OnGiftOpen();
  void OnGiftClose();
  void ResetBoosters();
  BoosterPoints Points() const;

  void StepWheel(float dt);
  void StepSpinTasks();
  void OnRewardedSpin();

  enum class WheelPhase { Idle, SpinUp, Full, Stop };
  WheelPhase wheelPhase_ = WheelPhase::Idle;
  float wheelAngle_ = 0, wheelSpeed_ = 0, wheelClock_ = 0, wheelTarget_ = 0, lastTick_ = -1;
  DelayedAccess timersAccess_{0.25f};  // the spin timers are looked at four times a second
  int prize_ = -1;
  bool dailyStarted_ = false;

  void LoadPlayers();
  void StepRateIt();
  bool ratePending_ = false;
  std::string ratePage_;  // the page that may bring the rating prompt, while it is the current one
  int rateFrames_ = 0;

  void MakeTutorial();
  void StepTutorial(float dt);
  void EndTutorial();
  void DrawTutorial(float dt);
  std::unique_ptr<TutorialRun> tutorial_;
  TutorialSettings tutorialSettings_;
  std::vector<Int2> highlightShown_;
  float handClock_ = 0;

  std::unique_ptr<BoosterRun> booster_;
  std::optional<BoosterKind> selectedBooster_;
  bool boosterSelected_ = false;     // the boosters menu is done with for this attempt
  bool menuPending_ = false;         // the boosters menu follows the loading card
  bool isFieldShown_ = false;        // the board was told to slide in
  std::optional<int> pendingLevel_;  // asked for while a window popped in
  std::optional<std::string> pendingPage_;
  bool pendingBack_ = false;
  // What the pages' tags ask for: the level's music, the record written, an advertisement, the rating prompt.
  void OnShowPage(const Page& page);
  bool isUserLoaded_ = false;
  float loadingUntil_ = 0;

  float bannerUntil_ = 0;
  // The board's sounds by name: the blasts buzz the phone a little; the goals' warnings sound only while the level
  // is played.
  ContentVibration blastVibration_{{{.name = "Explosion", .duration = 40}, {.name = "Beam", .duration = 25}}};
  ContentSound boardSound_{{{"SwapBegin", "SwapBegin"},
                            {"SwapFailed", "SwapFailed"},
                            {"Explosion", "Explosion"},
                            {"Beam", "Beam"},
                            {"TargetIsReached", "TargetIsReached"}},
                           false,
                           &blastVibration_};
  ContentSound goalSound_{{{"FloodLevel", "FloodLevel"}, {"TickTock", "TickTock"}}, true};
  void FreeBear(Vec2 boardPoint);
  bool isLevelRunning_ = false;
  ProjectEventBridge projectEvents_;  // the board's
  int cascadeStep_ = 0;
  int movesShown_ = -1;  // on its label
};

}  // namespace match3
