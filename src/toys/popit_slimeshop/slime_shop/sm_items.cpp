/*
 * Runs the stage in which the player tilts a jar over the slime and drops items from it. The stage
 * controller opens the widget, refreshes the locks and hands the chosen index to the buttons and
 * the jar. While the stage is in Update, the jar follows the pointer, tilts with the dotted
 * circle's progress and drops items at intervals once fully tilted. Drops on the slime are counted
 * for the order's score; the others are listed and destroyed at the end, when the main controller
 * moves on to GameOver.
 */
#include "toys/popit_slimeshop/slime_shop/sm_items.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/vibration/vibration.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_main_controller.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {

using State = SM_AddItemsController_State;

// ---- Item buttons

void SM_BtnSetItem::SetItemIndex(int index) {
  itemIndex = index;
  spriteItemUI->sprite = mc->addItemsController->GetSpriteForGameUI(index);
}

void SM_BtnSetItem::SetLocked(bool locked) {
  isLocked = locked;
  lockIcon->SetActive(locked);
}

void SM_BtnSetItem::SetSelected(bool selected) {
  isSelected = selected;
  selectedIcon->SetActive(selected);
}

void SM_BtnSetItem::Click() {
  if (isLocked) {
    SoundsController_Zr::SoundsController::Play(mc->soundsController->no);
    shell::Vibration::Vibrate(40, shell::VibrateAmplitude::Short);
    return;
  }
  mc->addItemsController->SetCurItemIndex(itemIndex);
}

// ---- The jar

void SM_JarController::PreInit(int countKinds) {
  jarItems.clear();
  // Only empty records are made here; a kind's samples are built when it is first chosen.
  for (int i = 0; i < countKinds; ++i) jarItems.push_back({.itemIndex = i});
  jarParent->SetActive(false);
}

void SM_JarController::StateChanged(State state) {
  if (state == State::Start) {
    jarParent->SetActive(true);
    const Vec3 local = moveObj->LocalPosition();
    curPosition = {local.x, heightAboveDesk, local.z};
  } else if (state == State::End) {
    jarParent->SetActive(false);
  }
}

void SM_JarController::SetCurItemIndex(int index) {
  // The colours repeat when there are more kinds than colours: index 7 with 5 colours takes entry
  // 2.
  if (!jarColors.empty() && jarMaterial) jarMaterial->SetColor(jarColors[index % jarColors.size()]);
  for (SM_JarController_JarItems& record : jarItems) {
    const bool shown = record.itemIndex == index;
    if (shown && !record.isInstantiated) {
      record.isInstantiated = true;
      for (const Handle<Node>& point : itemPoints) {
        const Handle<Node> sample = Instantiate(mc->addItemsController->GetItemProtoform(record.itemIndex), point);
        sample->SetLocalPosition({});
        sample->SetLocalRotation(Quat(1, 0, 0, 0));
        sample->SetLocalScale(itemScale);
        record.itemsOnScene.push_back(sample);
      }
    }
    for (const Handle<Node>& sample : record.itemsOnScene)
      if (sample) sample->SetActive(shown);
  }
}

void SM_JarController::SpawnItem(Vec3 point, bool isFallOnSlime) {
  const auto items = mc->addItemsController;
  items->btnRestart->SetActive(true);
  items->btnDone->SetActive(true);
  items->lesson.Close();
  const Handle<Node> item =
      Instantiate(items->GetItemProtoform(items->curItemIndex), spawnPoint->Position(),
                  Euler(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), 0), mc->slime->itemsParent);
  const auto mover = item->Get<SM_SimpleMover>();
  // Time is distance over speed, so near and far drops travel equally fast: 5 units at speed 10
  // take 0.5 seconds.
  mover->Move(point, Distance(spawnPoint->Position(), point) / speedMoveItems, 0);
  SoundsController_Zr::SoundsController::Play(mc->soundsController->postItem);
  // currentItems is what CheckStage_AddItems compares with the order, so a miss must not be
  // counted.
  if (isFallOnSlime) {
    ++mc->slime->currentItems.at(items->curItemIndex);
  } else {
    excessItems.push_back(item);
  }
}

void SM_JarController::DestroyExcessItems() {
  for (const Handle<Node>& item : excessItems)
    if (item) item->Destroy();
  excessItems.clear();
}

void SM_JarController::Update() {
  if (mc->addItemsController->state != State::Update) return;
  const float progress = Clamp01(mc->dottedCircle->progress);
  // The timer runs only while the jar is fully tilted, judged by the last frame's flag;
  // straightening the jar pauses it.
  if (isSloped) spawnTimer -= Time::Delta();
  // From -15 degrees at no progress to 20 at full, passing 2.5 halfway.
  slopeRotationPoint->SetLocalEulerAngles({0, progress * 35 - 15, 90});
  if (const auto tilt = slopeRotationPoint->Get<Animator>()) tilt->SetClipTime(std::sqrt(progress));
  isSloped = progress >= 1;

  // A ray that hits nothing leaves the last target in place.
  if (mc->isTouch) {
    if (const RaycastHit hit = Physics::Raycast(mc->dottedCircle->camRay, 100, layerRaycast))
      curPosition = {hit.point.x, heightAboveDesk, hit.point.z};
  }
  // Progress is also the share of the remaining way covered in a frame: none at 0, half at 0.5,
  // all of it at 1.
  moveObj->SetPosition(moveObj->Position() + (curPosition - moveObj->Position()) * progress);

  const RaycastHit drop = Physics::Raycast({raycastStart->Position(), raycastStart->Forward()}, INFINITY, layerRaycast);
  if (drop && spawnTimer <= 0 && isSloped) {
    spawnTimer = spawnDelay;
    SpawnItem(drop.point + kUp * spawnEndOffset, static_cast<bool>(drop.collider->node->Get<SM_FillingForm_Mesh>()));
  }
}

// ---- The stage

void SM_AddItemsController::PreInit() {
  widgetUI->SetActive(false);
  jarController->PreInit(countItemKinds());
}

void SM_AddItemsController::SetState(State newState) {
  state = newState;
  jarController->StateChanged(state);
  switch (state) {
    case State::Start: {
      widgetUI->SetActive(true);
      mc->camMover->Stage3();
      btnRestart->SetActive(false);
      btnDone->SetActive(false);
      // The jar has already been told of Start; moving on to Update here lets its own Update begin
      // to act.
      state = State::Update;
      const SM_LockList& items = mc->lockController->lockLists.at(2);
      for (size_t i = 0; i < itemButtons.size(); ++i) {
        itemButtons[i]->SetItemIndex(static_cast<int>(i));
        itemButtons[i]->SetLocked(items.Get_IsLocked(static_cast<int>(i)));
      }
      // Entry 0 is never locked, so it can be chosen without a check.
      SetCurItemIndex(0);
      lesson.Open();
      break;
    }
    case State::End:
      lesson.Close();
      widgetUI->SetActive(false);
      jarController->DestroyExcessItems();
      // Last, because this call runs the whole entry into GameOver, scoring included, before it
      // returns.
      mc->SetState(SM_MainController_State::GameOver);
      break;
    default: break;
  }
}

// Does not look at locks; Click turns locked buttons away before calling this.
void SM_AddItemsController::SetCurItemIndex(int index) {
  curItemIndex = index;
  for (const auto& button : itemButtons) button->SetSelected(button->itemIndex == index);
  jarController->SetCurItemIndex(index);
}

Handle<Node> SM_AddItemsController::GetItemProtoform(int index) const { return itemProtoforms.at(index); }

SpritePtr SM_AddItemsController::GetSpriteForGameUI(int index) const { return itemsSpritesForGameUI.at(index); }

void SM_AddItemsController::Restart() {
  btnRestart->SetActive(false);
  btnDone->SetActive(false);
  mc->slime->ResetItems();
  jarController->excessItems.clear();
}

}  // namespace SlimeMaker_Zr
