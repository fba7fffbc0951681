#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "minigames/common/level_game.hpp"
#include "minigames/common/random_level.hpp"

namespace engine {
class Button;
class Camera;
class ParticleSystem;
class Widget;
}  // namespace engine

namespace pouring {

using namespace engine;

class HG_Glass;
class HG_Level;
class HG_Tube;

using LevelResetEvent = Event<>;
using LevelUnloadEvent = Event<>;

// What the controllers of half glass and pull pin have in common: level templates, the countdown, the fade, hints, and
// a reward that may be tripled before it is paid. `Instance` is whichever of the two is being played, and is how the
// pieces of the stage reach it. AddPouringStage makes and links everything that it needs.
//
//   class HG_Controller : public Single<HG_Controller, PouringGame> {
//     HG_Controller() { names = {...}; levelPrefix = "HG_Level_"; hintsKey = ...; randomLevelKey = ...; }
class PouringGame : public Single<PouringGame, minigames::LevelGame> {
 public:
  static constexpr float kPhysicsStep = 0.005f;

  // Pull pin raises the first for a retry. The second comes before a level's template is destroyed.
  static inline LevelResetEvent OnLevelReset;
  static inline LevelUnloadEvent OnLevelUnload;

  std::string levelPrefix;  // of the templates' resource paths
  std::string hintsKey;
  std::string randomLevelKey;

  bool isStart = false;  // an attempt is running, and can be lost
  int maxLevel = 1;
  Handle<HG_Level> curLevel;
  Handle<Node> locationParent;  // of the level
  Handle<HG_Glass> glass;
  Handle<HG_Glass> glass2;
  Handle<HG_Tube> tube;
  std::vector<Handle<Camera>> camerasForResize;

  bool isTimer = false;
  float timeGame = 10;
  float timerGame = 0;
  Handle<Node> timer;  // shown for the last three seconds
  Handle<Label> timerUI;

  Handle<Widget> blackScreen;
  float bsSpeed = 4;  // alpha a second
  float bsValue = 0;
  bool isBSAnimationNow = false;

  Handle<Node> btnIncreaseReward;
  Handle<Button> btnNExtLevel;
  Handle<Label> rewardIncreaseMoneyUI;
  Handle<Label> rewardIncreaseCrystalsUI;
  bool isRewardIncreased = false;

  Handle<Label> countHintsUI;
  Handle<Node> btnHint;

  Handle<AudioSource> soundCollision;
  Handle<ParticleSystem> dust;

  PouringGame();

  // ---- Levels
  void PreInit() override;
  // Replaces the template, calls ResetLevel(true), and gives the first level its free hint.
  void Init() override;
  void UnLoadLevel();
  void LoadLevel(int level);
  // Sets the stage for an attempt, and `isStart`.
  virtual void ResetLevel(bool firstInitLevel) = 0;
  virtual void SetLevelSize(float value);
  // For designers: builds every template, and checks it.
  void CheckAllLevels();

  // ---- The attempt
  // Lets the glasses and the level's bodies go, opens the tube, and starts the countdown.
  virtual void FirstCurveWasCreated();
  void ResetTimer(bool active);
  void UpdateTimer();
  // Wins, after a moment, once every glass of the level is full.
  void GlassFilled();
  void GameOver(bool isWin) override;
  // Gives the running attempt up.
  void BtnReset() override;
  void PlaySoundCollision();
  void RaiseDust(Vec2 point);

  // ---- After a win
  void UpdateContainerWin();
  void IncreaseReward_x3();
  // Pays what is owed, once, and goes on to the next level.
  void BtnNextLevelAfterWin();
  void ResetGameAfterWin() override { BtnNextLevelAfterWin(); }
  // From the full glass until the reward is paid.
  bool IsWinPending() const { return winStage_ != WinStage::None; }
  // For a player who leaves instead: a win is paid and counted, even if its window is yet to show.
  void SettleWin() override;
  bool IsNeedShowIntBanner() const override;

  // ---- Hints
  int CountHints() const { return countHints_; }
  void SetCountHints(int count);
  // Spends one.
  void ShowHint();
  void ShowFreeHint();

  void OnCreate() override;
  void Update() override { UpdateTimer(); }

 protected:
  struct Reward {
    int coins;
    int crystals;
  };

  virtual Reward WinReward() const = 0;
  // The attempt has just ended. The window or the fade follows.
  virtual void OnAttemptOver(bool /*isWin*/) {}
  // Between a full glass and the win window: the interstitial, if it is due.
  virtual void ShowAdAfterFill();
  // Behind the fade, with `currentLevel` the level that is about to be built.
  virtual void BeforeNextLevel() {}

  // Dynamic or frozen: the glasses and the level's bodies.
  void SetEnablePhysics(bool enable);
  void EndTutorial();
  void ForgetRandomLevel() const;

  Routine GameOver_Win_Cor();
  Routine Reset_Cor(bool isCheckLoseAds);
  Routine NextLevel_Cor();
  Routine BlackScreen_Show() { return Fade_Cor(1); }
  Routine BlackScreen_Hide() { return Fade_Cor(0); }
  void UpdateBlackScreen();

 private:
  enum class WinStage { None, GlassesFull, Unpaid };

  minigames::RandomLevel LevelPicker() const;
  void RecordWin();
  void ShowReward();
  void PayReward();
  Routine Fade_Cor(float alpha);

  int countHints_ = 0;
  WinStage winStage_ = WinStage::None;
  int shownSecond_ = -1;
};

}  // namespace pouring
