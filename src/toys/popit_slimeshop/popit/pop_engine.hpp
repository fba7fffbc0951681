// The game loop of the pop-it toy: the board of bubbles, the fingers that press them and the swipe that turns it over.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {
class Camera;
class MeshRenderer;
class Material;
}  // namespace engine

namespace PopIt {

using namespace engine;

class PopBall;
class PopPrizeManager;
class PopToyItem;
class PopX4;
struct PopToyInfo;

// The play-time event for a game of this many seconds.
std::string PlayTimeEvent(float seconds);

// The root of one toy.
class PopToy : public Component {
 public:
  std::vector<Handle<PopBall>> popBalls;  // in row order, which gives each its index
  int poppedBalls = 0;                    // pressed on the side that faces the camera
  std::vector<Handle<MeshRenderer>> popBallsMRs;
  std::vector<std::shared_ptr<Material>> skinnedMaterials;
  std::vector<TexturePtr> defaultTextures;  // what each material shows without a skin
  Color c{1, 1, 1, 1};

  void OnCreate() override;
  void ResetMe();
  // True when every bubble is now pressed.
  bool AddPopped(int v);
  void AfterRotate();
  void ChooseSkin(int index, TexturePtr tex);
  // The texture that the toy shows now.
  TexturePtr ShownTexture() const;
};

// One bubble: its mesh's only blend shape presses it through the board.
class PopBall : public Component {
 public:
  static constexpr float kPressSeconds = 0.09f;

  int myIndex = 0;
  Handle<MeshRenderer> mySMR;
  bool isFrontSide = true;  // standing out of the front: weight 0

  void OnCreate() override;
  // Presses it from the side that faces the camera, if it stands out there.
  bool PopMe();
  void Pop();
  void ResetMe();
  void Update() override;

 private:
  void PressTo(float weight);
  float shownWeight = 0, fromWeight = 0, toWeight = 0, pressTime = 1;
};

// The strip that a sideways swipe turns the toy over on.
class PopSwipe : public Component, public PointerHandler {
 public:
  bool KeepsDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  // The strip's arrows answer a tap too: the toy turns as a swipe towards the tapped end would turn it.
  void OnPress(const PointerEvent& event) override { pressedAt = event.position; }
  void OnClick() override;

 private:
  Vec2 pressedAt;
};

class PopEngine : public Single<PopEngine> {
 public:
  static constexpr int kTurnSteps = 30;
  static constexpr float kTurnStepSeconds = 0.01f;
  // Along a finger's way the rays are this far apart, well under a bubble's width on screen.
  static constexpr float kRaySpacing = 14;

  Handle<Camera> myCamera, menuCamera;
  Handle<Node> gameCameraPivot;
  Handle<PopToy> currentToy;
  Handle<Node> toyParent;
  bool isFrontSide = true;
  bool isActive = true;
  bool isPause = false;
  bool isBusy = false;
  bool isNewGame = false;
  float timeInGame = 0;
  Handle<PopX4> popX4;
  Handle<PopPrizeManager> popPrize;
  Handle<Node> swipeTip;
  Handle<Node> mainSwipeObject;
  // Each press shows a flying "+1" here, if set.
  Handle<Node> pressEffects;
  AudioClipPtr turnClip;

  void OnCreate() override;
  void StartGame(int toyIndex, Handle<PopToyItem> popItem);
  void EndGame();
  Handle<PopToy> LoadToyFromResNew(const PopToyInfo& popInfo);
  void Swipe(float angle);
  void SwipeLeft() { Swipe(-180); }
  void SwipeRight() { Swipe(180); }
  void SetPause(bool f) { isPause = f; }
  void SetGameActive(bool f) { isActive = f; }
  void SetSwipeObjectActive(bool value);
  void ShowTipSwipe();
  void HideTipSwipe();
  void Update() override;

 private:
  Routine Activate_Cor();
  Routine Turn_Cor(float angle);
  void PressAt(Vec2 screenPoint);
  void ShowPress(Vec2 screenPoint, int amount);
};

}  // namespace PopIt
