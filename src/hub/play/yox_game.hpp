#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/review/review_timer.hpp"

namespace engine {
class AudioSource;
class MeshRenderer;
class Slider;
class UISprite;
}  // namespace engine

namespace hub {
using namespace engine;

class BonusStar;
class BtnSlimeSound;
class SlimeMeshDeformer;
class SwimmingObjectsController;

// The hub's parts start in this order. The deformer must build the slime before the play screen hides it.
enum StartOrder { kDeformerStart = -50, kMakerStart = -40, kGameStart = -30, kSlotsStart = -20, kSelectStart = -10 };

// The play screen: pays for squeezing, drops pickups, runs the bonuses and the squish sound, and opens its windows.
class YoxGame : public Single<YoxGame> {
 public:
  static constexpr const char* kModeKey = "mode";
  // A mini-game or shape tracing holds the hub. Only a fresh hub, or the end of the tracing, clears it.
  static inline bool& minigameLoaded = shell::HubLink::minigameLoaded;

  // What the screens that share the slime tell it. Each is optional.
  Handle<Node> makerContainer;    // while it shows, only the maker's bowl squishes
  Handle<Node> mode3_mixingGame;  // while it shows, the controls stay in place
  bool isTracing = false;         // shape tracing runs: no pay, no pickups

  Handle<SwimmingObjectsController> soc;
  bool isStarted = false;
  Handle<Node> slimeObj;
  Handle<MeshRenderer> slimeRenderer;
  Handle<SlimeMeshDeformer> SMD;
  int mode = 0;
  bool isTouch = false;
  float basicFOV = 55.5f;  // the slime just covers the screen
  float mode4FOV = 78;     // it still covers the maker's bowl

  std::vector<Handle<BtnSlimeSound>> btnsSlimeSound;
  std::vector<AudioClipPtr> slimeSounds;
  AudioClipPtr currentSlimeSound;
  Handle<AudioSource> slimeSoundSource;
  bool isTouchAndMove = false;  // the squish is audible
  float timerCheckSlimeSound = 0.2f;

  Handle<Node> windowSounds, colorPanel, windowSettings;
  Handle<Node> btnChangeColor, btnSettingsUI;
  Handle<Slider> slider_1, slider_3;
  Handle<Node> BonusPanel;                 // optional; hidden at the start
  std::vector<Handle<BonusStar>> bonuses;  // by TypeBonusInGame

  bool isBonusActivate = false;
  float bonusMultiplierMoney = 2;
  float timer_Bonus = 0;
  float timeBonus = 120;
  Handle<Node> bonusIcon;
  Handle<UISprite> bonusBar;

  float baseTimeSpawnCoin = 5;
  float timeRandomCoin = 2;
  float timeDestroyCoin = 5;
  bool X2_Spawn_Coin = false;
  float X2_Spawn_Coin_time = 120;
  float X2_Spawn_Coin_timer = 0;
  Handle<Node> X2_Spawn_Coin_Icon;
  Handle<UISprite> X2_Spawn_Coin_Progress;

  float baseTimeSpawnCrystal = 5;
  float timeRandomCrystal = 2;
  float timeDestroyCrystal = 5;
  bool X2_Spawn_Crystal = false;
  float X2_Spawn_Crystal_time = 120;
  float X2_Spawn_Crystal_timer = 0;
  Handle<Node> X2_Spawn_Crystal_Icon;
  Handle<UISprite> X2_Spawn_Crystal_Progress;

  int moneyRewardValue = 1;  // twice this is paid
  shell::ReviewTimer review{"SlimeReviewShowed", 60};

  std::vector<Handle<Node>> objectsDeleteInMiniGames;
  std::vector<Handle<Node>> dynamicObjectsDeleteInMiniGames;
  bool isDeleteObjectsInMiniGames = true;
  bool deleteImmidiate = false;

  YoxGame() { startOrder = kGameStart; }

  void Open(bool isInSlime);
  bool IsCanGenerateCoinAndCrystal() const;
  bool IsMakerOpen() const;

  void ActivateBonus(bool resetTimer);
  void Activate_X2_Coin(bool resetTimer);
  void Activate_X2_Crystal(bool resetTimer);
  void CheckAllBonuses();

  // A number outside the list counts as 0.
  void ChangeSlimeSound(int num);
  void ChangeColorLizun(Color _color);
  void UpdateSettings();
  void SettingsWasChanged();

  void OpenColorPanel() { OpenWindow(colorPanel); }
  void OpenSettings() { OpenWindow(windowSettings); }
  void OpenSounds() { OpenWindow(windowSounds); }
  void CloseColorPanel() { CloseWindow(colorPanel); }
  void CloseSettings() { CloseWindow(windowSettings); }
  void CloseSounds() { CloseWindow(windowSounds); }

  void ShowIntBanner();
  void DeleteObjectsInMiniGames();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct Bonus;
  Bonus MoneyBonus();
  Bonus CoinBonus();
  Bonus CrystalBonus();
  void OfferStarAgain(size_t index);

  void OpenWindow(Handle<Node> window);
  void CloseWindow(Handle<Node> window);
  void UpdateSpawns();
  void UpdateReward();
  void UpdateSquish();
  void LoadReviewShowed() { review.Load(); }
  void UpdateTimerToReview() { review.Update(); }

  float timer_SpawnCoin = 0;
  float timer_SpawnCrystal = 0;
  float timer_Touch = 0;
  float timeLeftToNextReward = 0;
  float timeCheckSlimeSound = 0;
  Vec2 oldMousePos;
};

}  // namespace hub
