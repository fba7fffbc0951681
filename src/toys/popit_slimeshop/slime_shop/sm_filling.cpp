/*
 * Runs the glue stage of the slime shop. The stage controller creates a slime, steps through its
 * states and, while glue flows, turns the slope pivot as the dotted circle fills. Once that turn
 * is complete, the nozzle's ray finds where glue lands on a part; after a delay the point passes
 * through the stage controller to the circles controller, which wakes the next growing dome. When
 * the domes run out, the circles controller itself asks the stage to end, and painting follows.
 * PreInit sizes the prototype list that GetSlime looks into, so it comes first.
 */
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"

#include "engine/core/time.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_items.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {

using State = SM_FillingFormController_State;

// ---- Circles

void SM_FillingFormController_Circle::Init(Vec3 startPoint, int index) {
  start = startPoint;
  isActive = true;
  // A big dome gets no head start and keeps the size it has: 1 when freshly built, 0 after Reset.
  if (isBig) return;
  // Later domes start nearer their full size: at maxSize 3, index 0 starts at 0 and index 20 at 20
  // / 40 * 3 * 0.8 = 1.2.
  size = static_cast<float>(index) / kCirclesCount * maxSize * 0.8f;
  sqrSize = size * size;
  height = static_cast<float>(index) / kCirclesCount * maxHeight * 0.8f;
}

void SM_FillingFormController_Circle::Grow(float deltaTime) {
  if (!isActive) return;
  if (size < maxSize) {
    size = Clamp(size + deltaTime * speedSize, 0, maxSize);
    sqrSize = size * size;
  }
  // Height isn't clamped as size is, so it can pass maxHeight by part of one frame's step before
  // it stops.
  if (height < maxHeight) height += deltaTime * speedheight;
}

// Limits, speeds and isBig stay as built, so Init can wake the same dome again.
void SM_FillingFormController_Circle::Reset() {
  isActive = false;
  height = 0;
  size = 0;
  sqrSize = 0;
}

std::vector<SM_FillingFormController_Circle> BuildCircles(float maxSize, float speedSize, float maxHeight,
                                                          float speedHeight, RandomSource& random) {
  std::vector<SM_FillingFormController_Circle> circles(kCirclesCount);
  for (int j = 0; j < kCirclesCount; ++j) {
    SM_FillingFormController_Circle& circle = circles[j];
    circle.maxSize = maxSize * random.Range(0.95f, 1.05f);
    circle.speedSize = speedSize;
    circle.speedheight = speedHeight;
    // Big domes skip the tapering below: with maxSize 3 and speed 2 they grow towards 21, give or
    // take the 5% jitter, at 3 a second.
    if (j == 5 || j == 12 || j == 20 || j == 27) {
      circle.isBig = true;
      circle.maxSize *= 7;
      circle.speedSize *= 1.5f;
    } else if (j >= 30) {
      circle.maxSize *= 0.7f;
    } else if (j >= 20) {
      circle.maxSize *= 0.8f;
    } else if (j >= 10) {
      circle.maxSize *= 0.9f;
    }
    // The height limit follows a square root: at maxHeight 4, index 9 gets sqrt(10 / 40 * 4) = 1
    // and index 39 gets 2.
    circle.maxHeight = std::sqrt((j + 1) / static_cast<float>(kCirclesCount) * maxHeight);
  }
  return circles;
}

void SM_FillingForm_CirclesController::SetState(State state) {
  if (state == State::Start) {
    addCircleTimer = 0;
    circles =
        BuildCircles(circles_maxSize, circles_speedSize, circles_maxHeight, circles_speedHeight, Random::Source());
    curCircleIndex = 0;
  } else if (state == State::End) {
    circles.clear();
  }
}

void SM_FillingForm_CirclesController::OnGlueContact(Vec3 pos) {
  if (addCircleTimer > 0) return;
  // Set before the end check on purpose of order: Update stops counting outside State::Update, so
  // after the stage ends the timer stays above zero and landings still in their delay are turned
  // away.
  addCircleTimer = addCircleTime;
  // The contact after the last dome ends the stage, at 0.2 seconds a dome no sooner than 8 seconds
  // after the first. SetState empties circles, so nothing may index them afterwards.
  if (curCircleIndex >= static_cast<int>(circles.size())) {
    mc->fillingFormController->SetState(State::End);
    return;
  }
  // Domes are stored in the first part's local frame, so they keep their place on the form when it
  // moves.
  const Handle<SM_FillingForm_Mesh> first = mc->slime->meshes.at(0);
  circles[curCircleIndex].Init(first->node->InverseTransformPoint(pos), curCircleIndex);
  ++curCircleIndex;
}

void SM_FillingForm_CirclesController::Update() {
  if (mc->fillingFormController->state != State::Update) return;
  for (SM_FillingFormController_Circle& circle : circles) circle.Grow(Time::Delta());
  addCircleTimer -= Time::Delta();
}

void SM_FillingForm_CirclesController::Restart() {
  for (SM_FillingFormController_Circle& circle : circles) circle.Reset();
  curCircleIndex = 0;
}

// ---- The glue's landing

void SM_ForwardFiller::Update() {
  splashTimer -= Time::Delta();
  const RaycastHit hit = Physics::Raycast({node->Position(), node->Forward()}, INFINITY, layerRaycast);
  if (!hit || !mc->fillingFormController->isSloped) return;
  if (hit.collider->node->Get<SM_FillingForm_Mesh>()) {
    // A routine starts on every frame of contact; OnGlueContact thins them out with its own timer,
    // while splashes are thinned here.
    StartRoutine(Contact_Cor(hit.point));
  } else if (splashTimer <= 0) {
    StartRoutine(Splash_Cor(hit.point));
    splashTimer = splashTime;
  }
}

Routine SM_ForwardFiller::Contact_Cor(Vec3 point) {
  // The point was fixed when the ray hit, so the glue lands there even if the nozzle moves during
  // the delay.
  co_await Seconds(delay);
  mc->fillingFormController->OnGlueContact(point);
}

Routine SM_ForwardFiller::Splash_Cor(Vec3 point) {
  co_await Seconds(delay);
  const Handle<Node> splash =
      Instantiate(splashProtoform, point + kUp * splashOffsetY, Quat(1, 0, 0, 0), splashesParent);
  splash->Destroy(splashTimeDestroy);
}

// ---- The stage

Handle<Node> SM_FillingFormController::GetSlimeProtoform(int index) {
  // A reference, so that the loaded prototype stays in the list for later calls; at() throws on an
  // index out of range.
  Handle<Node>& protoform = slimesProtoforms.at(index);
  if (!protoform) protoform = Templates::TryLoad(slimeProtoformsPath + slimeProtoformsNames.at(index));
  return protoform;
}

Handle<SM_Slime> SM_FillingFormController::GetSlime(int index) {
  const Handle<Node> copy = Instantiate(GetSlimeProtoform(index), slimeParent);
  copy->SetLocalPosition({});
  copy->SetLocalRotation(Quat(1, 0, 0, 0));
  const auto slime = copy->GetInChildren<SM_Slime>(Inactive::Include);
  mc->slime = slime;
  meshes.clear();
  for (size_t i = 0; i < slime->meshes.size(); ++i) {
    // The controller and index are set before Init, and mc->slime before the loop, so a part's
    // Init can use all three.
    slime->meshes[i]->mc = mc;
    slime->meshes[i]->meshIndex = static_cast<int>(i);
    slime->meshes[i]->Init();
    meshes.push_back(slime->meshes[i]->node);
  }
  slime->Prepare(mc->addItemsController->countItemKinds());
  return slime;
}

void SM_FillingFormController::PreInit() {
  widgetUI->SetActive(false);
  circlesController->circles.clear();
  slimesProtoforms.resize(slimeProtoformsNames.size());
}

void SM_FillingFormController::SetState(State newState) {
  state = newState;
  switch (state) {
    case State::Start:
      forwardFiller->SetEnabled(false);
      widgetUI->SetActive(true);
      mc->camMover->Stage1();
      if (btnRestart) btnRestart->SetActive(false);
      tube->SetActive(true);
      break;
    case State::Update:
      // The tutorial shows on the first run only: the key is stored at once, and later runs
      // destroy the node instead.
      if (Store::GetInt(kTutorialKey, 0) == 0) {
        if (tutorialUI) tutorialUI->SetActive(true);
        Store::SetInt(kTutorialKey, 1);
      } else if (tutorialUI) {
        tutorialUI->Destroy();
      }
      forwardFiller->SetEnabled(true);
      wateringController->SetState(SM_WateringController_State::Start);
      break;
    case State::End:
      if (tutorialUI) tutorialUI->Destroy();
      for (const auto& part : mc->slime->meshes) part->FillingFormEnd();
      mc->slime->RemoveForm();
      wateringController->SetState(SM_WateringController_State::End);
      tube->SetActive(false);
      widgetUI->SetActive(false);
      mc->SetState(SM_MainController_State::Painting);
      mc->isTouch = false;
      break;
    case State::None: break;
  }
  // Told last, so that at End the domes still exist while FillingFormEnd runs on the parts.
  circlesController->SetState(state);
}

void SM_FillingFormController::OnGlueContact(Vec3 pos) { circlesController->OnGlueContact(pos); }

void SM_FillingFormController::Restart() { circlesController->Restart(); }

void SM_FillingFormController::BtnCloseTutorial() {
  if (tutorialUI) tutorialUI->Destroy();
}

void SM_FillingFormController::InkTouch(Vec3 pos) {
  if (!inkTouchOn) return;
  for (const auto& part : mc->slime->meshes) part->InkTouch(pos);
}

void SM_FillingFormController::Update() {
  if (state != State::Update) return;
  const float progress = Clamp01(mc->dottedCircle->progress);
  // The pivot stands at -20 degrees at progress 0, -10 at one half and 0 at 1; only then does
  // isSloped let glue land.
  slopeRotationPoint->SetLocalEulerAngles({0, (1 - progress) * -20, 0});
  isSloped = progress >= 1;
  if (mc->slime)
    for (const auto& part : mc->slime->meshes) part->isNeedUpdateMesh = true;
}

}  // namespace SlimeMaker_Zr
