/*
 * Drives the shop from one order to the next and holds the helpers it leans on: movers, camera,
 * sounds, one-time lessons and the hand-over. Init settles old rewards, prepares the controllers
 * and enters GetOrder; from then on buttons and stage controllers call SetState, and EnterState
 * switches the screens and starts the stage. Money goes through one getter and setter that use the
 * hub's wallet when there is one and the store otherwise. Update follows the balance and tracks
 * the touch that the jar reads. When a camera move ends during the filling stage, that stage is
 * released from Start to Update.
 */
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"

#include <cstdint>

#include "toys/popit_slimeshop/slime_shop/sm_stage_lesson.hpp"

#include "economy/play_time/time_counter.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/select/make_way.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/vibration/vibration.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_game_over.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_items.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_paint.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {

using State = SM_MainController_State;

const char* StateName(State state) {
  static constexpr const char* kNames[] = {"None",     "GetOrder", "FillingForm", "Painting",
                                           "AddItems", "GameOver", "CheckUnlock", "GiveOrder"};
  return kNames[static_cast<int>(state)];
}

void SM_MainController::Init() {
  hub::MakeWayForGame();
  // Before the balance is first shown, so that a reward left owing is already in it.
  SM_GameOver::SettleOwedReward();
  // A change of 0 leaves the balance alone but fills the labels and raises OnMoneyChanged.
  ChangeMoneyValue(0);
  soundsController->Init();
  dottedCircle->PreInit();
  customersController->PreInit();
  orderController->PreInit();
  gameOver->PreInit();
  fillingFormController->PreInit();
  paintController->PreInit();
  addItemsController->PreInit();
  roomUpgrader->Init();
  SetState(State::GetOrder);
  ResetLevelsUI();
  economy::CountTimeIn(economy::TimeCounterType::InSlimeShop);
}

// A standard exception from a stage is logged and reported instead of leaving this call. The new
// state stays set even if its entry stopped halfway.
void SM_MainController::SetState(State newState) {
  state = newState;
  try {
    EnterState();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    shell::AnalyticsEventer::AddLog(
        "Error", {{"ErrorMessage", error.what()},
                  {"ErrorScript", "SM_MainController"},
                  {"ErrorPlace", std::string("SetState() -> case SM_MainController_State.") + StateName(state)}});
  }
}

void SM_MainController::EnterState() {
  switch (state) {
    case State::None: break;
    case State::GetOrder:
      camMover->GetOrder();
      startContainer->SetActive(true);
      makeContainer->SetActive(false);
      btnStart->SetActive(false);
      break;
    case State::FillingForm:
      shopButton->SetActive(false);
      fillingFormController->SetState(SM_FillingFormController_State::Start);
      customersController->StepBackFromCounter();
      if (const auto first = customersController->firtsCustomer()) first->AnimatorSetActive(false, 1);
      startContainer->SetActive(false);
      makeContainer->SetActive(true);
      break;
    case State::Painting:
      // The bar shows finished stages out of three: a third here, two thirds at AddItems, full at
      // GameOver.
      SetProgressBarValue(1.f / 3);
      paintController->Init();
      break;
    case State::AddItems:
      SetProgressBarValue(2.f / 3);
      addItemsController->SetState(SM_AddItemsController_State::Start);
      break;
    case State::GameOver: {
      SetProgressBarValue(1);
      makeContainer->SetActive(false);
      camMover->GiveOrder();
      customersController->ComeBackToCounter();
      // Set before GameOver, which takes stars and reward from it; isWin reads it again in
      // GiveOrder.
      orderChecker->orderQuality = (orderChecker->CheckStage_Painting() + orderChecker->CheckStage_AddItems()) * 0.5f;
      gameOver->GameOver();
      SoundsController_Zr::SoundsController::Play(soundsController->finishSlime);
      if (const auto first = customersController->firtsCustomer()) first->AnimatorSetActive(true, 0);
      customersController->InstantiateCustomer(2);
      customersController->TryMove();
      btnStart->SetActive(false);
      // After GameOver, which has just raised the count that these labels show.
      ResetLevelsUI();
      break;
    }
    case State::CheckUnlock:
      lockController->SlimeMade();
      SetProgressBarValue(0);
      break;
    case State::GiveOrder:
      ShowInterstitial(false);
      startContainer->SetActive(true);
      btnStart->SetActive(false);
      orderController->startOrderPreview->SetActive(false);
      gameOver->ShowEmotionUI(gameOver->isWin());
      giveOrderController->GiveOrder();
      shopButton->SetActive(true);
      break;
  }
}

void SM_MainController::BtnStart() {
  // A tap during the room upgrade window must not start an order behind it.
  if (roomUpgrader && roomUpgrader->isOpeningWindow) return;
  SetState(State::FillingForm);
}

void SM_MainController::BtnReset() {
  switch (state) {
    case State::FillingForm: fillingFormController->Restart(); break;
    case State::Painting: paintController->Restart(); break;
    case State::AddItems: addItemsController->Restart(); break;
    default: Log::Error("Wrong State {}", StateName(state));
  }
}

int SM_MainController::money() const {
  if (const auto wallet = economy::RewardedVideoController::Instance) return wallet->currency;
  return Store::GetInt(kMoneyKey, 0);
}

void SM_MainController::set_money(int value) {
  if (const auto wallet = economy::RewardedVideoController::Instance) {
    // The wallet takes a difference, not a total: going from 100 to 70 adds -30.
    wallet->AddCurrency(value - wallet->currency, true, true);
  } else {
    Store::SetInt(kMoneyKey, value);
  }
  OnMoneyChanged.Raise();
}

void SM_MainController::ChangeMoneyValue(int delta) {
  set_money(money() + delta);
  UpdateMoneyLabels();
}

void SM_MainController::UpdateMoneyLabels() {
  // Noted here so that Update sees a change only when the balance moves again.
  shownMoney_ = money();
  if (roomUpgrader) roomUpgrader->ApplyUI();
  for (const auto& label : moneyLabels)
    if (label) label->SetText(std::to_string(money()));
}

void SM_MainController::AddMoney(int value) {
  ChangeMoneyValue(value);
  SoundsController_Zr::SoundsController::Play(soundsController->plusMoney);
  shell::Vibration::Vibrate(35, shell::VibrateAmplitude::Short);
}

void SM_MainController::SpendMoney(int value) {
  ChangeMoneyValue(-value);
  SoundsController_Zr::SoundsController::Play(soundsController->minusMoney);
}

void SM_MainController::SetProgressBarValue(float value) {
  if (!progressTween) return;
  // Starts from the present fill, so a new target moves the bar on without a jump.
  progressTween->from = progressBar->fillAmount;
  progressTween->to = value;
  progressTween->Restart();
  progressTween->PlayForward();
}

void SM_MainController::ResetLevelsUI() {
  // The level is the number of slimes made: after 4 the labels read 5 and 6.
  currentLevel = SM_GameOver::countMadeSlimes();
  // A tween still running would write over the fill set to 0 below.
  if (progressTween) progressTween->SetEnabled(false);
  if (progressBar) progressBar->fillAmount = 0;
  // Counted wide, since a spoilt store can hold the largest level there is.
  if (labelCurLevel) labelCurLevel->SetText(std::to_string(int64_t{currentLevel} + 1));
  if (labelNextLevel) labelNextLevel->SetText(std::to_string(int64_t{currentLevel} + 2));
}

void SM_MainController::ShowInterstitial(bool isInstant) {
  // At the review level no advertisement is requested, even if the review cannot be asked for.
  // currentLevel counts finished slimes, so by default this is after the third.
  if (currentLevel != levelToShowReviewDialog) {
    shell::AdsManager::ShowInterstitial(isInstant);
  } else if (const auto review = shell::GPP_Review::Instance; review && review->CanMakeReview()) {
    review->TryToLaunchReview();
  }
}

void SM_MainController::ShowInterstitialWithTimer() { shell::AdsManager::ShowInterstitial(false); }

void SM_MainController::Debug_GiveMoney() { AddMoney(100000); }

void SM_MainController::Debug_GoTo3() {
  SetState(State::FillingForm);
  SetState(State::Painting);
  SetState(State::AddItems);
}

void SM_MainController::Update() {
  // The hub's wallet may change the coins too, in the item shop: the labels follow every change.
  if (money() != shownMoney_) UpdateMoneyLabels();
  if (progressSlider && progressBar) progressSlider->SetValueQuietly(progressBar->fillAmount);
  const auto& fingers = Input::Fingers();
  // A touch must begin off the interface; holding a finger that went down on a button does not
  // count. A second finger ends it, and it takes a new press to begin again. The release test
  // comes second, so a press and release in one frame end as no touch.
  if (Input::PointerPressed() && !UIInput::IsPointerOver()) isTouch = true;
  if (Input::PointerReleased() || !Input::PointerHeld() || fingers.size() > 1) isTouch = false;
}

void SM_StageLesson::Open() {
  if (!ui) return;
  // The stored key makes the lesson appear once across runs; later the node is destroyed instead
  // of shown.
  if (Store::GetInt(key, 0) != 0) {
    ui->Destroy();
    return;
  }
  ui->SetActive(true);
  Store::SetInt(key, 1);
}

void SM_StageLesson::Close() {
  // The jar calls Close at every drop, so the lesson may be gone already.
  if (ui) ui->Destroy();
}

// ---- Movers

void SM_SimpleMover::Move(Vec3 newPos, float duration, float delay) {
  const Handle<Node> parent = node->Parent();
  tweenPos->from = node->LocalPosition();
  // The tween works in the parent's space while callers give a world position; without a parent
  // the two are the same.
  tweenPos->to = parent ? parent->InverseTransformPoint(newPos) : newPos;
  tweenPos->duration = duration;
  // The random extra keeps the delay above zero even when 0 is asked for.
  tweenPos->delay = delay + Random::Range(0.001f, 0.002f);
  tweenPos->Restart();
  tweenPos->PlayForward();
}

void SM_SimpleMover::Rotate(Quat newRot, float duration, float delay) {
  const Handle<Node> parent = node->Parent();
  // The conjugate undoes the parent's unit rotation, which turns the world rotation into a local
  // one.
  const Quat local = parent ? glm::conjugate(parent->Rotation()) * newRot : newRot;
  Vec3 from = node->LocalEulerAngles();
  Vec3 to = ToEuler(local);
  // The shorter way round each axis.
  for (int axis = 0; axis < 3; ++axis) {
    // From 10 to 350 becomes 10 to -10, a turn of 20 degrees instead of 340; from 350 to 10
    // becomes 350 to 370.
    if (to[axis] - from[axis] > 180) to[axis] -= 360;
    if (from[axis] - to[axis] > 180) to[axis] += 360;
  }
  tweenRot->from = from;
  tweenRot->to = to;
  tweenRot->duration = duration;
  tweenRot->delay = delay;
  tweenRot->Restart();
  tweenRot->PlayForward();
}

void SM_SimpleMover::MoveAndRotate(Handle<Node> target, float duration, float delay) {
  Move(target->Position(), duration, delay);
  Rotate(target->Rotation(), duration, delay);
}

void SM_SimpleMover::TweenEnd() { OnTweenEnd.Raise(); }

void SM_CameraMover::GetOrder() { MoveAndRotate(pos_getOrder, 1, 0); }
void SM_CameraMover::Stage1() { MoveAndRotate(pos_stage1, 1, 0); }
void SM_CameraMover::Stage3() { MoveAndRotate(pos_stage3, 1, 0); }
void SM_CameraMover::GiveOrder() { MoveAndRotate(pos_giveOrder, 1, 0); }

void SM_CameraMover::TweenEnd() {
  SM_SimpleMover::TweenEnd();
  const auto filling = mc->fillingFormController;
  // The end of any camera move can lead here, so both states are tested: only an arrival during
  // the filling stage's Start lets it proceed.
  if (mc->state == State::FillingForm && filling->state == SM_FillingFormController_State::Start)
    filling->SetState(SM_FillingFormController_State::Update);
}

// ---- Sounds and the hand-over

void SM_SoundsController::Init() {
  SoundsController::Init();
  PlayMusic();
}

void SM_SoundsController::PlayMusic() { PlayRandom(musics, true, true); }

void SM_GiveOrderController::GiveOrder() { StartRoutine(GiveOrder_Cor(), "GiveOrder_Cor"); }

Routine SM_GiveOrderController::GiveOrder_Cor() {
  if (const auto first = mc->customersController->firtsCustomer()) {
    if (mc->gameOver->isWin()) {
      first->PlayRandomAnimation_Win();
    } else {
      first->PlayRandomAnimation_Lose();
    }
  }
  co_await RealSeconds(3.6f);
  // Looked up again, since the queue may have changed during the wait of 3.6 seconds.
  if (const auto first = mc->customersController->firtsCustomer()) first->SetState(SM_Customer_State::MoveOut);
  mc->gameOver->emotionWinUI->SetActive(false);
  mc->gameOver->emotionLoseUI->SetActive(false);
}

}  // namespace SlimeMaker_Zr
