/*
 * Declares the controller that runs the shop's orders, together with the mover, camera, sound and
 * hand-over classes it works with. The controller holds handles to the stages, and classes with an
 * mc handle call back through it, so the state, the slime and the touch are shared there. A stage
 * is entered through SetState, which also starts it; writing the state directly would skip that.
 * The camera is a mover that overrides TweenEnd to hand control back to the filling stage.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace engine {
class Label;
class Slider;
class TweenFill;
class TweenPosition;
class TweenRotation;
class UISprite;
}  // namespace engine

namespace SlimeMaker_Zr {

using namespace engine;

class SM_AddItemsController;
class SM_CameraMover;
class SM_CustomersController;
class SM_DottedCircle;
class SM_FillingFormController;
class SM_GameOver;
class SM_GiveOrderController;
class SM_LockController;
class SM_MeshFlow;
class SM_OrderChecker;
class SM_OrderController;
class SM_PaintController;
class SM_RoomUpgrader;
class SM_Slime;
class SM_SoundsController;

// The values follow the course of one order and index the names in StateName, so a new state needs
// a name at the same place.
enum class SM_MainController_State {
  None,
  GetOrder,
  FillingForm,
  Painting,
  AddItems,
  GameOver,
  CheckUnlock,
  GiveOrder
};

// The spine of the shop: one order after another, stage by stage.
class SM_MainController : public Single<SM_MainController> {
 public:
  // Holds the coins only when there is no hub wallet.
  static constexpr const char* kMoneyKey = "shopcurrency";

  SM_MainController_State state = SM_MainController_State::None;

  Handle<SM_FillingFormController> fillingFormController;
  Handle<SM_PaintController> paintController;
  Handle<SM_AddItemsController> addItemsController;
  Handle<SM_OrderChecker> orderChecker;
  Handle<SM_OrderController> orderController;
  Handle<SM_GiveOrderController> giveOrderController;
  Handle<SM_CustomersController> customersController;
  Handle<SM_RoomUpgrader> roomUpgrader;
  Handle<SM_LockController> lockController;
  Handle<SM_SoundsController> soundsController;
  Handle<SM_GameOver> gameOver;
  Handle<SM_MeshFlow> meshFlow;
  Handle<SM_DottedCircle> dottedCircle;
  Handle<SM_CameraMover> camMover;

  // The slime being made: the checker compares it with the order and GameOver hands it to the
  // customer.
  Handle<SM_Slime> slime;

  Handle<Node> startContainer, makeContainer;
  std::vector<Handle<Label>> moneyLabels;
  Handle<Node> btnStart, shopButton;
  Handle<UISprite> progressBar;
  Handle<Slider> progressSlider;  // optional: follows the bar's fill
  Handle<TweenFill> progressTween;
  Handle<Label> labelCurLevel, labelNextLevel;

  // ResetLevelsUI replaces this with the number of slimes made, so it is 0 before the first one is
  // finished.
  int currentLevel = 1;
  int levelToShowReviewDialog = 3;
  // True while a single finger that went down off the interface is held.
  bool isTouch = false;

  // Raised at each set_money, even if the amount stays the same; the label refresh in Update does
  // not raise it.
  static inline Event<> OnMoneyChanged;

  void Init();
  void SetState(SM_MainController_State newState);
  void BtnStart();
  void BtnReset();

  int money() const;
  void set_money(int value);
  void ChangeMoneyValue(int delta);
  void AddMoney(int value);
  void SpendMoney(int value);
  // Shows the balance, which the hub's wallet may have changed.
  void UpdateMoneyLabels();

  void SetProgressBarValue(float value);
  void ResetLevelsUI();
  void ShowInterstitial(bool isInstant);
  void ShowInterstitialWithTimer();

  void Debug_GiveMoney();
  void Debug_GoTo3();

  void Start() override { Init(); }
  void Update() override;

 private:
  void EnterState();

  // -1 stands for no balance shown yet.
  int shownMoney_ = -1;
};

const char* StateName(SM_MainController_State state);

// Moves and turns an object by its two tweens.
class SM_SimpleMover : public Component {
 public:
  Handle<TweenPosition> tweenPos;
  Handle<TweenRotation> tweenRot;
  Event<> OnTweenEnd;

  // Takes a world position and reads the parent at the call, so any change of parent comes first.
  void Move(Vec3 newPos, float duration, float delay);
  void Rotate(Quat newRot, float duration, float delay);
  void MoveAndRotate(Handle<Node> target, float duration, float delay);
  // An override must call this one, or OnTweenEnd is not raised.
  virtual void TweenEnd();
};

class SM_CameraMover : public SM_SimpleMover {
 public:
  Handle<SM_MainController> mc;
  Handle<Node> pos_getOrder, pos_stage1, pos_stage3, pos_giveOrder;

  void GetOrder();
  void Stage1();
  void Stage3();
  void GiveOrder();
  void TweenEnd() override;
};

class SM_SoundsController : public SoundsController_Zr::SoundsController {
 public:
  Handle<AudioSource> no, minusMoney, plusMoney, gameover_win, gameover_lose, postItem, finishSlime, progressBarFilling,
      openGift;
  Sources musics;

  void Init() override;
  void PlayMusic();
  void CheckMusic() {}
};

class SM_GiveOrderController : public Component {
 public:
  Handle<SM_MainController> mc;

  void GiveOrder();
  Routine GiveOrder_Cor();
};

}  // namespace SlimeMaker_Zr
