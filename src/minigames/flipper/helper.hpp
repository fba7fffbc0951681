// The seam with the hub: opening the game over it, its list of boards, and paying out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/scene/routine.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/flipper/defines.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/loading/button_load_game.hpp"

namespace engine {
class Label;
}

namespace flipper {

inline constexpr const char* kSceneName = "GAME_SCENE";

// Mirrors one label's text in another, every frame, for as long as both are there.
class CopyLabel : public Component {
 public:
  bool isEnableCopy = true;
  Handle<Label> labelFrom, labelTo;
  void Update() override;
};

// Shows the balls still to play, the one in play included, and flashes in at each change.
class Tumblewick_CountBalls : public Component {
 public:
  ValuesIndication* countBalls_VI = nullptr;
  Handle<Label> countLabel;
  std::string countLabelPrefix, countLabelPostfix;
  Sequence labelTweenAlpha;

  void OnEnable() override;
  void OnDisable() override;
  void Show(ValuesIndication* balls);
};

// Swaps the game scene under the hub, one swap at a time.
class Daubix_SceneLoader : public Component {
 public:
  static inline Handle<Daubix_SceneLoader> Instance;
  bool isDontDestroyOnLoad = true;
  bool isLoadingNow = false;

  void OnCreate() override;
  void OnDestroy() override;
  // Nothing while a swap runs. An empty name is skipped.
  void LoadNewLevel(const std::string& unloadScene, const std::string& loadScene, bool isAdditive);
  void LoadNewLevel(const std::string& loadScene, bool isAdditive) { LoadNewLevel({}, loadScene, isAdditive); }

 private:
  Routine Swap(std::string unloadScene, std::string loadScene, bool isAdditive);
};

class Daubix_LoadScene : public Component {};

struct TW_Helper_Levels {
  std::string level;  // "1" to "20" or "boss"
  std::string style;  // "wood", "steam" or "neon"
};

// Lives in the hub.
class TW_Helper : public Single<TW_Helper> {
 public:
  std::vector<TW_Helper_Levels> allLevels;
  PaletteStyle mainPaletteObject;
  std::shared_ptr<DataGameDefines> Data;
  int currentLevel = 1;
  int levelToLoad = 0;
  bool isGameOver = false;
  int customLevelToLoad = -1;
  int crystalRewardValue = 1;
  int curRewardCrystal = 1;
  int levelToShowReviewDialog = 3;
  // The hub's coin and crystal labels, each in a holder that the game hides while a board is played.
  Handle<Label> baseLabelMoney, baseLabelCrystals;

  static constexpr const char* kCurrentLevelKey = "TW_Helper_CurrentLevel";
  static constexpr const char* kLevelToLoadKey = "TW_Helper_LevelToLoad";

  // The hub's order of boards, "flipper/levels".
  static std::vector<TW_Helper_Levels> LoadLevels();

  void OnCreate() override;
  void Start() override;

  void BtnLoadScene();
  static void InitPhysicsSettings(const DataGameDefines& data);
  void InitLevelSettings();
  void GameOver(bool isWin);
  void ReloadGame();
  // The game scene again, over the hub, for the style and level the model holds now.
  void ReloadScene();
  void LoseBall();
  void StartBall();
  void SkipLevel();
  // For the designers: entry i's level becomes the text of i.
  void Editor_SetIndexes();

 private:
  void Reload();
};

// The rewarded video that skips a board. Its button fades in and out by `tweenAlpha`, and is off while unseen.
class TW_TBI : public economy::ActionOffer {
 public:
  Handle<TweenAlpha> tweenAlpha;
  // From the button's alpha now, to 1 or to 0.
  void SetActive(bool isActive);
};

// Lives in the game scene.
class TW_GameScene_Helper : public Single<TW_GameScene_Helper> {
 public:
  bool useCustomUI = true;
  Handle<Node> newMoney;  // the game's own coin label, in place of the hub's
  Handle<CopyLabel> copyLabelMoney;
  Handle<TW_TBI> skipLevel_TBI;
  void Init();
  void Start() override { Init(); }
  // The hub's money labels shown (true) or the game's own; a board that is over keeps the hub's.
  void SwitchUI(bool isActivateBaseUI);
  // The hub has its labels back when the game is left.
  void OnDestroy() override;
  // After `delay` seconds of real time, an interstitial: one that waits out the ads' own timer when
  // `isBannerTimerCheck`, else one at once. A reload of the scene before then drops it.
  void ShowIntBanner_Cor(bool isBannerTimerCheck, float delay);
  void ShowIntBanner() { shell::AdsManager::ShowInterstitial(true); }
  void ShowIntBanner_WithTimer() { shell::AdsManager::ShowInterstitial(false); }
};

// The hub's button that opens the game.
class TW_BtnLoadGame : public shell::ButtonLoadGame {
 public:
  void LoadGame() override;
};

}  // namespace flipper
