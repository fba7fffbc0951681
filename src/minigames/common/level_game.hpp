#pragma once

#include <string>

#include "economy/achievements/type_achive.hpp"
#include "economy/play_time/time_counter.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class AudioSource;
class Label;
class Tween;
}  // namespace engine
namespace economy {
class ActionOffer;
}
namespace shell {
class CustomParticle;
}

namespace minigames {

using namespace engine;

class LevelTrack;

// What a game is called in the store, in analytics and in the achievements.
struct LevelGameNames {
  std::string levelKey;
  std::string tag;  // ends the names of its events
  economy::TimeCounterType playTime = economy::TimeCounterType::None;
  economy::TypeAchive levelReached = economy::TypeAchive::None;  // set to the levels won, by BeginAttempt
  economy::TypeAchive dailyWins = economy::TypeAchive::None;     // grows with each win
  bool recordsFirstLevel = false;                                // `levelReached` is also set, to 0, on level 1
};

// The frame around every game that is played level by level. The public operations are the usual flow, and the
// protected ones are its steps: a game that departs from the flow overrides an operation and puts the steps in its own
// order. Whatever is absent, from the hub to a window, is skipped. AddLevelHud makes the windows and links them.
//
//   class HelixGame : public Single<HelixGame, LevelGame> {
//     HelixGame() { names = {"HelixGame_CurrentLevel", "Helix", ...}; levelToShowReviewDialog = 5; }
//     void Init() override { BeginAttempt(); ... }
//     bool IsNeedShowIntBanner() const override { ... }
class LevelGame : public Component {
 public:
  static constexpr int kStartOrder = -100;  // before the shop, which dresses what Init has built

  LevelGameNames names;
  float physicsStep = 0;  // set by PreInit, if it is above 0; the hub sets its own again
  int currentLevel = 1;
  int levelToShowReviewDialog = 10;
  int crystalRewardValue = 1;
  int curRewardCrystal = 1;
  int curRewardMoney = 1;
  int coinsWon = 0;             // what the win window shows: the coins of this attempt, or those the win is to pay
  int countLoses = 0;           // since the last interstitial for losses
  int bannerOnLooseDeath = 10;  // so many of them bring an interstitial,
  int bannerOnLooseLevel = 1;   // from this level on
  bool isWasSecondChanceShowAtThisRound = false;

  Handle<Label> levelLabel;  // a game has this or the track
  Handle<LevelTrack> levelTrack;
  Handle<Node> gameOverWindowWin;
  Handle<Label> winLabel;
  Handle<Tween> winTween;
  Handle<Label> rewardMoneyUI;
  Handle<Label> rewardCrytsalUI;
  Handle<Node> gameOverWindowLose;
  Handle<Label> percentLabel;
  Handle<Node> secondChanceWindow;
  Handle<Tween> tweenFill;  // its countdown
  Handle<economy::ActionOffer> secondChanceOffer;
  Handle<shell::CustomParticle> particleWin;
  Handle<AudioSource> soundWin;
  Handle<AudioSource> soundLose;

  LevelGame() { startOrder = kStartOrder; }

  // Takes over from the hub and reads the level.
  virtual void PreInit();
  // Builds `currentLevel`, for a first attempt or another. It calls BeginAttempt.
  virtual void Init() = 0;
  // Win or Lose.
  virtual void GameOver(bool isWin);
  void LevelUp();

  // "win/next": the review or an interstitial by the new level, then ResetGame.
  virtual void ResetGameAfterWin();
  // "lose/retry": counts the loss, then ResetGame.
  virtual void BtnReset();
  virtual void ResetGame() { Init(); }
  // Pays a win that is still owed, for a player who leaves by "home" or closes the game on the win window: what it
  // promised is never lost. Games that pay as they are won owe nothing.
  virtual void SettleWin() {}

  virtual bool IsNeedShowSecondChanceWindow();
  // Only while a video is loaded.
  virtual void OpenSecondChanceWindow();
  // After the video. This one hides the lose and second-chance windows; the game adds how the attempt goes on.
  virtual void ActivateSecondChance();
  // By the button, or when the countdown ends.
  virtual void SecondChanceDeclined();
  // A video that was closed early or failed to show: the countdown, stopped by "dialog/yes", goes on from where it was.
  // A watched one has hidden the window already.
  void ResumeSecondChanceCountdown();

  // The game's rule for an interstitial after a win, on `currentLevel` as it stands when the game asks.
  virtual bool IsNeedShowIntBanner() const = 0;
  void ShowIntBanner();
  // For developers: forgets all progress.
  void ClearKeystash();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnQuit() override { SettleWin(); }

 protected:
  // ---- Starting
  // At least 1.
  int StoredLevel() const;
  // Shows the level's number, hides the windows and the win effect, renews the second chance, and records the level
  // reached.
  void BeginAttempt();

  // ---- Winning
  // ShowWin, LogMilestone, LevelUp, PayWinCrystals, CountDailyWin and the win effect.
  void Win();
  // The window with `currentLevel` as the level passed, `coinsWon` and the crystals, and the sound.
  void ShowWin();
  void PlayWinEffect();
  // "Win_Lvl1_" + tag for 2, and likewise for 4, 11 and 51.
  void LogMilestone(int level) const;
  int WinCrystals() const { return 2 * crystalRewardValue; }
  // Coins earned in play, at once, with the coin sound only where the game asks for it; the win window adds them up.
  void PayPlayCoins(int coins, bool useSound = false);
  void PayWinCrystals();
  void CountDailyWin() const;
  // The review if `level` is `levelToShowReviewDialog`; otherwise an instant interstitial if IsNeedShowIntBanner.
  void ShowReviewOrInterstitial(int level);
  void LaunchReview() const;
  // A rule for IsNeedShowIntBanner: every third level, and every second from level 50 on.
  static bool IsThirdOrLateEven(int wonLevel) { return wonLevel % (wonLevel >= 50 ? 2 : 3) == 0; }

  // ---- Losing
  // The window, with the track's percentage if there is a track; the second chance if it is due; the sound.
  void Lose();
  // The game's own condition for a second chance.
  virtual bool HasEarnedSecondChance() const { return true; }
  // Once `countLoses` has reached `bannerOnLooseDeath`, empties it, and answers whether the level is high enough.
  bool TakeLossInterstitial();
  // Counts one, and shows the interstitial if that makes it due.
  void CountLoss();

  // How every result window writes an amount won: "+12".
  static std::string RewardText(int amount);

  // A received gift has opened over the game, or has closed.
  virtual void OnGiftShown(bool /*isShown*/) {}

 private:
  // A gift over the second-chance window stops its countdown until it closes: the player cannot see it run out.
  void HoldSecondChanceCountdown(bool isHeld);
  bool isCountdownHeld_ = false;
};

}  // namespace minigames
