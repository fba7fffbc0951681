/*
 * Runs a pop-it game from the choice of a toy to the return to the menu. StartGame loads or reuses
 * a toy; Update then turns fingers into rays, and PressAt passes a hit bubble to PopMe, which
 * decides whether the press counts. Swipe turns the pivot half round, after which the side flag
 * and the popped count change over together. Input depends on isActive and isPause, while isBusy
 * blocks a second turn and leaving in the middle of one. The tutorial can restrict presses and is
 * moved on from both PopMe and Turn_Cor.
 */
#include "toys/popit_slimeshop/popit/pop_engine.hpp"

#include "economy/exchange/plus_currency.hpp"
#include "economy/play_time/time_counter.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/widget.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"
#include "toys/popit_slimeshop/popit/pop_painter.hpp"
#include "toys/popit_slimeshop/popit/pop_prizes.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"
#include "toys/popit_slimeshop/popit/pop_tutorial.hpp"
#include "toys/popit_slimeshop/popit/toy_builder.hpp"

namespace PopIt {

// Picks the band by its upper end: 45 seconds gives Play_60_PopIt, and exactly 30 still gives
// Play_30_PopIt. Above 120 seconds the event stays the same however long the game ran. The
// thresholds must be tested from the largest down.
std::string PlayTimeEvent(float seconds) {
  if (seconds > 120) return "Play_180_PopIt";
  if (seconds > 60) return "Play_120_PopIt";
  if (seconds > 30) return "Play_60_PopIt";
  return "Play_30_PopIt";
}

// ---- PopToy

void PopToy::OnCreate() {
  c = {1, 1, 1, 1};
  popBallsMRs.clear();
  for (size_t j = 0; j < popBalls.size(); ++j) {
    // The index is the bubble's place in popBalls; the tutorial uses it to name the bubble to
    // press, so reordering the list changes which one that is.
    popBalls[j]->myIndex = static_cast<int>(j);
    popBallsMRs.push_back(popBalls[j]->node->Get<MeshRenderer>());
  }
}

void PopToy::ResetMe() {
  for (const auto& ball : popBalls) ball->ResetMe();
  poppedBalls = 0;
}

// Counts the bubbles pressed in on the side now in view, and returns true when none is left to
// press there.
bool PopToy::AddPopped(int v) {
  poppedBalls += v;
  return poppedBalls == static_cast<int>(popBalls.size());
}

// Bubbles pressed in from one side stand out on the other. With 20 bubbles and 12 popped, the
// turned toy has 8 already sunk and 12 to press.
void PopToy::AfterRotate() { poppedBalls = static_cast<int>(popBalls.size()) - poppedBalls; }

void PopToy::ChooseSkin(int index, TexturePtr tex) {
  for (size_t i = 0; i < skinnedMaterials.size(); ++i) {
    const auto& material = skinnedMaterials[i];
    if (index == 0) {
      // Index 0 means the toy's own look: each material gets its own texture back, or none if the
      // list is shorter. Other skins put one texture on all the materials, with a darker tint.
      material->SetTexture(i < defaultTextures.size() ? defaultTextures[i] : nullptr);
      material->SetColor(c * 0.9f);
    } else {
      material->SetTexture(tex);
      material->SetColor(c * 0.7f);
    }
  }
}

TexturePtr PopToy::ShownTexture() const {
  return skinnedMaterials.empty() ? nullptr : skinnedMaterials.front()->GetTexture();
}

// ---- PopBall

void PopBall::OnCreate() { mySMR = node->Get<MeshRenderer>(); }

// Returns true only if the bubble really changed sides, because the caller adds to the popped
// count on that answer.
bool PopBall::PopMe() {
  const auto engine = PopEngine::Instance;
  if (!engine) return false;
  const auto tutorial = StrategyTutorial::Instance;
  if (tutorial && tutorial->isTutorial && (tutorial->currentScreen == 1 || tutorial->currentScreen == 2)) {
    const int only = tutorial->currentScreen == 1 ? StrategyTutorial::kFirstBubble : StrategyTutorial::kSecondBubble;
    // On tutorial screens 1 and 2 a single bubble responds; the others refuse without any effect.
    if (myIndex != only) return false;
    tutorial->NextScreen(false);
  }
  if (isFrontSide) {
    // A bubble can only be pressed from the side it stands out on. This also keeps a finger
    // resting on it from popping it again every frame.
    if (!engine->isFrontSide) return false;
    PressTo(100);
    isFrontSide = false;
  } else {
    if (engine->isFrontSide) return false;
    PressTo(0);
    isFrontSide = true;
  }
  Pop();
  return true;
}

void PopBall::Pop() {
  const auto engine = PopEngine::Instance;
  // The boost multiplies the currency and the prize progress, but not the toy's popped count.
  // PressAt works out the same 4 or 1 for its effect, so the two must stay in step.
  const int n = engine && engine->popX4 && engine->popX4->isActive ? 4 : 1;
  if (const auto wallet = economy::RewardedVideoController::Instance) wallet->AddCurrency(n, false, true);
  if (engine && engine->popPrize) engine->popPrize->AddProgress(n);
  if (const auto sounds = HeroSoundManager::Instance) sounds->PlayPop();
  if (const auto utilities = HeroUtilities::Instance) utilities->Vibrate(20);
  if (const auto tutorial = StrategyTutorial::Instance; tutorial && tutorial->isTutorial) tutorial->Pop(myIndex);
}

void PopBall::ResetMe() {
  if (!mySMR) return;
  mySMR->SetBlendShapeWeight(0, 0);
  shownWeight = fromWeight = toWeight = 0;
  // A pressTime of 1 means at rest, so Update leaves the flat shape alone and a press cut short by
  // the reset does not go on.
  pressTime = 1;
  isFrontSide = true;
}

void PopBall::PressTo(float weight) {
  // Starting from the weight now shown lets a bubble pressed again in mid-dip turn back without a
  // jump.
  fromWeight = shownWeight;
  toWeight = weight;
  pressTime = 0;
}

// A quick dip that overshoots a little, as silicone snaps through.
void PopBall::Update() {
  if (pressTime >= 1 || !mySMR) return;
  pressTime = std::min(1.0f, pressTime + Time::Delta() / kPressSeconds);
  // OutBack runs past 1 before it settles, so the blend must be unclamped: a press goes beyond 100
  // for a moment and then ends exactly on it. A clamped blend would lose the snap.
  shownWeight = LerpUnclamped(fromWeight, toWeight, Eased(Ease::OutBack, pressTime));
  mySMR->SetBlendShapeWeight(0, shownWeight);
}

// ---- PopSwipe

void PopSwipe::OnDrag(const PointerEvent& event) {
  const auto engine = PopEngine::Instance;
  if (!engine) return;
  // The threshold applies to the movement in one event, so a slow drag does not turn the toy.
  // Further events of the same drag are ignored by Swipe while the turn runs.
  if (event.delta.x > 20) engine->Swipe(-180);
  if (event.delta.x < -20) engine->Swipe(180);
}

void PopSwipe::OnClick() {
  const auto engine = PopEngine::Instance;
  const auto widget = node->Get<Widget>();
  if (!engine || !widget) return;
  // A press on the right half turns the toy the same way as a drag to the right.
  engine->Swipe(pressedAt.x > widget->ScreenRect().Center().x ? -180 : 180);
}

// ---- PopEngine

void PopEngine::OnCreate() {
  economy::CountTimeIn(economy::TimeCounterType::InPopIt);
  Light::SetAmbient({0.5f, 0.5f, 0.5f, 1});
}

void PopEngine::StartGame(int /*toyIndex*/, Handle<PopToyItem> popItem) {
  economy::ShowPlusButtons(false);
  const auto tutorial = StrategyTutorial::Instance;
  isNewGame = tutorial && tutorial->isTutorial;
  // A toy stays with its shop item once loaded, so a later game only resets its bubbles. The saved
  // skin is restored just after loading, as a reused toy still wears its own.
  if (popItem->myToy) {
    currentToy = popItem->myToy;
    currentToy->ResetMe();
  } else {
    currentToy = LoadToyFromResNew(popItem->myInfo);
    popItem->myToy = currentToy;
    if (const auto painter = TexturePainter::Instance) painter->Restore(currentToy, popItem->GetName());
  }
  // Inactive toys are included so that the newly chosen one is found and switched on as well.
  for (const auto& toy : toyParent->GetAllInChildren<PopToy>(Inactive::Include))
    toy->node->SetActive(toy == currentToy);
  currentToy->node->SetActive(true);
  // Flag and pivot are reset together, since the last game may have ended with the toy turned
  // over.
  isFrontSide = true;
  gameCameraPivot->SetLocalRotation(Quat(1, 0, 0, 0));
  StartRoutine(Activate_Cor(), "activate");
  if (const auto gui = HeroGUI::Instance) {
    if (gui->popupMain) gui->popupMain->SetActive(false);
    if (gui->popupGame) gui->popupGame->SetActive(true);
  }
  isPause = false;
  if (!isNewGame) {
    if (popX4) popX4->SetActive(true);
    if (popPrize) popPrize->ActivateMe();
  }
  if (menuCamera) menuCamera->SetEnabled(false);
  if (myCamera) myCamera->SetEnabled(true);
  timeInGame = 0;
}

Routine PopEngine::Activate_Cor() {
  // Update ignores fingers until isActive is set, so the tap that started the game cannot also pop
  // a bubble in its first frames.
  co_await EndOfFrame();
  co_await EndOfFrame();
  isActive = true;
}

void PopEngine::EndGame() {
  // Leaving during a turn is refused; the routine would otherwise go on to flip the side and the
  // count after the game had ended.
  if (isBusy) return;
  // What runs only inside a game ends with it.
  if (const auto painter = PopPainter::Instance) painter->EndPaint();
  isActive = false;
  if (currentToy) currentToy->node->SetActive(false);
  HideTipSwipe();
  if (const auto tutorial = StrategyTutorial::Instance; tutorial && tutorial->isTutorial) tutorial->EndTutorial();
  if (const auto gui = HeroGUI::Instance) {
    if (gui->popupMain) gui->popupMain->SetActive(true);
    if (gui->popupGame) gui->popupGame->SetActive(false);
  }
  if (popPrize) popPrize->HideMe();
  if (menuCamera) menuCamera->SetEnabled(true);
  if (myCamera) myCamera->SetEnabled(false);
  shell::AnalyticsEventer::AddLog(PlayTimeEvent(timeInGame));
  // Needs isNewGame as StartGame set it, so the flag is cleared only afterwards. A game begun in
  // the tutorial shows no banner.
  if (const auto currency = CurrencyManager::Instance; currency && !isNewGame) currency->ShowIntBanner();
  isNewGame = false;
  economy::ShowPlusButtons(true);
}

Handle<PopToy> PopEngine::LoadToyFromResNew(const PopToyInfo& popInfo) {
  // Made under toyParent, where StartGame looks for the toys to switch on and off.
  const Handle<Node> made = Instantiate(Templates::Load(ToyPath(popInfo)), toyParent);
  return made->Get<PopToy>();
}

void PopEngine::Swipe(float angle) {
  if (isBusy) return;
  // Set here rather than in the routine, which waits a frame first, so a second swipe in the same
  // frame is turned away.
  isBusy = true;
  HideTipSwipe();
  StartRoutine(Turn_Cor(angle), "turn");
}

Routine PopEngine::Turn_Cor(float angle) {
  co_await NextFrame();
  if (const auto sounds = HeroSoundManager::Instance) sounds->PlayEffect(turnClip, 0, 0.8f);
  // Thirty steps, each a share of an eased turn: it sets off gently and settles.
  for (int step = 1; step <= kTurnSteps; ++step) {
    // The shares are differences of one easing curve, so they add up to 1 and the turn ends at the
    // full angle. For 180 degrees the first step is about 0.5 degrees and the fifteenth about 9.4.
    const float share = Eased(Ease::InOutSine, static_cast<float>(step) / kTurnSteps) -
                        Eased(Ease::InOutSine, static_cast<float>(step - 1) / kTurnSteps);
    gameCameraPivot->SetLocalRotation(gameCameraPivot->LocalRotation() * Euler({0, 0, angle * share}));
    co_await Seconds(kTurnStepSeconds);
  }
  isFrontSide = !isFrontSide;
  if (currentToy) {
    const int old = currentToy->poppedBalls;
    currentToy->AfterRotate();
    // If nothing was popped on the side just left, every bubble is already sunk on this one, so
    // the tip suggests turning again.
    if (old == 0) ShowTipSwipe();
  }
  isBusy = false;
  if (const auto tutorial = StrategyTutorial::Instance;
      tutorial && tutorial->isTutorial && tutorial->currentScreen == StrategyTutorial::kTurnScreen) {
    tutorial->NextScreen(false);
  }
}

void PopEngine::SetSwipeObjectActive(bool value) {
  if (mainSwipeObject) mainSwipeObject->SetActive(value);
}

void PopEngine::ShowTipSwipe() {
  // The tutorial gives its own guidance, so the tip stays out of its way.
  if (const auto tutorial = StrategyTutorial::Instance; tutorial && tutorial->isTutorial) return;
  if (!swipeTip) return;
  swipeTip->SetActive(false);
  swipeTip->SetActive(true);  // its tween starts over
}

void PopEngine::HideTipSwipe() {
  if (swipeTip) swipeTip->SetActive(false);
}

void PopEngine::Update() {
  if (isPause || !isActive || !myCamera || !myCamera->IsEnabled() || !currentToy) return;
  // A pointer over the interface skips the whole frame, so that time is not counted in timeInGame
  // either.
  if (UIInput::IsPointerOver()) return;
  timeInGame += Time::Delta();
  for (const Finger& finger : Input::Fingers()) {
    if (UIInput::IsFingerOver(finger.id)) continue;
    // Along the way the finger came this frame, so a fast drag misses no bubble.
    const Vec2 from = finger.phase == FingerPhase::Began ? finger.position : finger.previous;
    // At least one step, so a finger that has just landed or is holding still is tested at its own
    // position. A move of 3.5 spacings takes 4 steps, which keeps neighbouring rays no more than
    // one spacing apart.
    const int steps = std::max(1, static_cast<int>(std::ceil(Distance(from, finger.position) / kRaySpacing)));
    for (int step = 1; step <= steps; ++step) PressAt(Lerp(from, finger.position, static_cast<float>(step) / steps));
  }
}

void PopEngine::PressAt(Vec2 screenPoint) {
  const RaycastHit hit = Physics::Raycast(myCamera->ScreenPointToRay(screenPoint));
  if (!hit) return;
  const auto ball = hit.collider->node->Get<PopBall>();
  // A hit on something other than a bubble, or a refused press, shows no effect and adds nothing
  // to the count.
  if (!ball || !ball->PopMe()) return;
  ShowPress(screenPoint, popX4 && popX4->isActive ? 4 : 1);
  // The last bubble on this side brings up the tip to turn the toy over.
  if (currentToy->AddPopped(1)) ShowTipSwipe();
}

void PopEngine::ShowPress(Vec2 screenPoint, int amount) {
  if (!pressEffects) return;
  if (const auto effects = pressEffects->Get<PressEffects>()) effects->Show(screenPoint, amount);
}

}  // namespace PopIt
