#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "hub/tracing/vemo_element.hpp"
#include "shell/review/review_timer.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace hub {

class SwimmingObjectsController;
class VemoEffect;
class YoxGame;
class YoxSelect;

// Pixels of the shape texture that no shape may cover.
struct Indent {
  int up = 0, down = 0, left = 0, right = 0;
};

// Shape tracing: one shape at a time fades in on the slime, and pays if a finger passes all of its dots in time.
// The shapes are drawn into a square texture that spans the screen's height, so only its middle shows.
class VemoController : public Single<VemoController> {
 public:
  Handle<YoxGame> yoxGame;
  Handle<YoxSelect> yoxSelect;
  Handle<SwimmingObjectsController> soc;

  int SizeX = 512, SizeY = 512;
  MaterialPtr vemoMat;  // drawn over the slime
  TexturePtr vemoTex;   // its main texture
  std::string protoformsPathPrefix;
  int elementsCount = 100;  // template numbers that are tried
  bool isProtoformsInit = false;
  std::vector<Handle<VemoElement>> vemoElementsProtoforms;
  std::vector<VemoElementInGame> elements;
  float maxSqrDistanceSuccess = 225;
  std::vector<Color> randomColors;  // a shape takes the first
  Indent indent;
  float formationTime = 0.3f;
  float destroyTime = 0.3f;
  float lifeTime = 3;

  bool isEnablePassEffect = false;
  Handle<VemoEffect> passEffectProtoform;
  Handle<Node> slime, effectsParent, endPositionEffect;
  float coinVolumeInGame = 0;
  int crystalRewardValue = 1;  // twice this is paid

  // By level, from 1. The highest level is the last of the first list.
  std::vector<int> rewardForOneElement;  // twice this is paid
  std::vector<int> countElementsForNextLevel;
  float fillAmountBasicSpeed = 0;
  float maxTimer = 0;
  float timerUpSuccess = 0;
  float failTime = 1;  // between two penalties for touching away from the shape

  Handle<Node> gameWidgetUI;
  Handle<UISprite> bar_CountElementsUI, bar_Timer;
  Handle<Label> currentRewardLabelUI;
  Handle<Node> tutorialObject;
  bool isTutorial = false;

  // For the sights and sounds of the scene.
  Event<Vec2, float> onDotPassed;  // its screen point, and the share of the shape that is done
  Event<bool> onShapeEnded;        // whether it was traced
  Event<int> onLevelSet;
  Event<> onLevelUp, onSetback;

  bool IsStarted() const { return isStarted; }
  // Starts the game, unless a mini-game holds the hub; or stops it.
  void BtnGame();
  // Pause and resume.
  void StartVemo() { SetStarted(isInit); }
  void StopVemo() { SetStarted(false); }

  int CurrentLevel() const { return currentLevel; }
  int CurrentElements() const { return currentElements; }
  float CurrentTimer() const { return currentTimer; }
  void SetCurrentLevel(int level);
  void SetCurrentElements(int count);
  void SetCurrentTimer(float seconds);
  void LevelUp();
  // Takes away the shapes traced in this level, or, if there are none, the level. Level 1 loses nothing.
  void LevelDown();

  void AddVemoElement();
  void AddVemoElement(const VemoElement& elem);
  void StartDestroyElement(VemoElementInGame& elem, bool _isSuccess);
  void DestroyElement(const VemoElementInGame& elem);
  void ElementSuccess();
  // For a player who leaves before a shape's coins have reached the counter.
  void PayFlyingCoins();

  void ClearVemoTex();
  void ChangeMaterialAlpha(float _alpha);
  void ChangeMaterialColor(Color _color, bool isIgnoreAlpha);
  Vec2 ScreenToTexture(Vec2 screenPoint) const;
  Vec2 TextureToScreen(Vec2 texturePoint) const;

  void OnCreate() override { LoadReviewShowed(); }
  void Start() override;
  void Update() override;
  void OnQuit() override { PayFlyingCoins(); }

 private:
  void Init();
  void Stop();
  void SetStarted(bool isRunning);
  Routine InitProtoforms();
  Routine AddVemoElement_Cor();
  Routine AddCurrency_Cor(int value, float time);
  void LoadReviewShowed() { review.Load(); }
  void UpdateTimerToReview() { review.Update(); }
  void UpdateLevelBar();
  void UpdateGame();
  void UpdateElements();
  void SetTutorial(bool isOn);

  bool isStarted = false;
  bool isInit = false;
  Color currentColor;
  float basicCoinVolume = 1;
  int currentLevel = 1;
  int currentElements = 0;
  float currentTimer = 0;
  float failTimer = 0;
  int curRewardMoney = 0;  // earned, and still flying
  // The level bar counts whole levels too, so that it runs on through a level's end.
  float fillAmountCountElementsBar = 0;
  float currentFillAmountCountElementsBar = 0;
  shell::ReviewTimer review{"VemoReviewShowed", 120};
};

}  // namespace hub
