/*
 * Runs the painting stage, from the colour buttons to the paint that lands on the slime. A button
 * passes its index to the controller, whose SetColor spreads it to the landing ray, the tube and
 * the falling stream. While the stage is fully tilted, the ray records the colour of the part it
 * hits, and the stamp on that part's canvas follows after a delay. The controller's Start state
 * runs straight on into Update, and End hands over to the item stage.
 */
#include "toys/popit_slimeshop/slime_shop/sm_paint.hpp"

#include "engine/core/time.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/paint/mesh_painter.hpp"
#include "shell/vibration/vibration.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_filling.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_pouring.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {

using State = SM_PaintController_State;

void StampPart(SM_FillingForm_Mesh& part, const RaycastHit& hit, const hub::Brush& brush) {
  if (part.paintCanvas) hub::MeshPainter(*part.paintCanvas).Dab(hit, brush);
}

// ---- Colour buttons

void SM_BtnSetColor::SetColorIndex(int index, Color value) {
  colorIndex = index;
  color = value;
  spriteColorUI->color = value;
}

void SM_BtnSetColor::SetLocked(bool locked) {
  isLocked = locked;
  lockIcon->SetActive(locked);
}

void SM_BtnSetColor::SetSelected(bool selected) {
  isSelected = selected;
  selectedIcon->SetActive(selected);
}

void SM_BtnSetColor::Click() {
  // A locked button answers with sound and vibration, and the colour in use stays as it was.
  if (isLocked) {
    SoundsController_Zr::SoundsController::Play(mc->soundsController->no);
    shell::Vibration::Vibrate(40, shell::VibrateAmplitude::Short);
    return;
  }
  mc->paintController->SetColor(colorIndex);
}

// ---- The paint's landing

void SM_ForwardPainter::Update() {
  // Both timers run down before the early return, so they also count while nothing is being
  // poured.
  paintTimer -= Time::Delta();
  splashTimer -= Time::Delta();
  const RaycastHit hit = Physics::Raycast({node->Position(), node->Forward()}, INFINITY, layerRaycast);
  if (!hit || !mc->paintController->isSloped) return;
  const auto part = hit.collider->node->Get<SM_FillingForm_Mesh>();
  if (part) {
    // The last colour that reaches a part counts, whether or not the stamp comes through.
    mc->slime->SetColor(part->meshIndex, mc->paintController->curColorIndex);
    // Hit and colour are passed by value, so choosing another colour during the delay does not
    // recolour this stamp. A routine starts on each frame that hits a part; Paint_Cor thins the
    // stamps when they land.
    StartRoutine(Paint_Cor(part, hit, curBrushColor));
  } else if (splashTimer <= 0) {
    // Unlike paintTimer, this timer is tested before the delay, so the splash routines themselves
    // are spaced by splashTime.
    StartRoutine(Splash_Cor(hit.point, curBrushColor));
    splashTimer = splashTime;
  }
}

Routine SM_ForwardPainter::Paint_Cor(Handle<SM_FillingForm_Mesh> part, RaycastHit hit, Color color) {
  co_await Seconds(delay);
  // The part may have gone during the wait, so the handle is tested again before use.
  if (!part) co_return;
  // Many routines can land within one paintTime; the first one stamps and resets the timer, and
  // the others go on to InkTouch alone.
  if (paintTimer <= 0) {
    paintTimer = paintTime;
    hub::Brush stamp = brush;
    stamp.color = Color32(color);
    StampPart(*part, hit, stamp);
    mc->paintController->btnRestart->SetActive(true);
    mc->paintController->btnDone->SetActive(true);
    mc->paintController->lesson.Close();
  }
  mc->fillingFormController->InkTouch(hit.point);
}

Routine SM_ForwardPainter::Splash_Cor(Vec3 point, Color color) {
  co_await Seconds(delay);
  const Handle<Node> splash =
      Instantiate(splashProtoform, point + kUp * splashOffsetY, Quat(1, 0, 0, 0), splashesParent);
  if (const auto effect = splash->Get<SM_SplashProtoform>()) effect->SetColor(color);
  splash->Destroy(splashTimeDestroy);
}

// ---- The stage

void SM_PaintController::SetDottedLineAlpha(float alpha) {
  dottedLineAlpha_ = alpha;
  dottedLineMat->SetColor(dottedLineMat->GetColor().WithAlpha(alpha));
  // Clear, it would still cost the software driver a blend over half the screen.
  if (dottedLine) dottedLine->SetActive(alpha > 0);
}

void SM_PaintController::PreInit() {
  forwardPainter->SetEnabled(false);
  widgetUI->SetActive(false);
  SetDottedLineAlpha(0);
}

void SM_PaintController::PrepareOutline(int form) {
  // A form with no sprite is ignored here; SetState does the same and leaves the material's
  // texture as it was.
  if (form >= 0 && form < static_cast<int>(dottedSprites.size())) dottedSprites[form]->Pixels();
}

void SM_PaintController::SetState(State newState) {
  state = newState;
  switch (state) {
    case State::Start: {
      widgetUI->SetActive(true);
      btnRestart->SetActive(false);
      btnDone->SetActive(false);
      const int form = mc->orderController->currentOrder->slimeIndex;
      if (form >= 0 && form < static_cast<int>(dottedSprites.size())) dottedLineMat->SetTexture(dottedSprites[form]);
      // The glue has risen: paint meets its surface, not the flat part.
      for (const auto& part : mc->slime->meshes) part->TakeCollider();
      tube->SetActive(true);
      const SM_LockList& colors = mc->lockController->lockLists.at(1);
      for (size_t i = 0; i < colorButtons.size(); ++i) {
        // at() throws when there are more buttons than colours, so allColors must be at least as
        // long as colorButtons.
        colorButtons[i]->SetColorIndex(static_cast<int>(i), allColors.at(i));
        colorButtons[i]->SetLocked(colors.Get_IsLocked(static_cast<int>(i)));
      }
      // Must come before the Update state: the tube's Start copies basicMaterial into the stream,
      // and this call sets it for colour 0.
      SetColor(0);
      lesson.Open();
      SetState(State::Update);
      break;
    }
    case State::Update:
      Restart();
      forwardPainter->SetEnabled(true);
      wateringController->SetState(SM_WateringController_State::Start);
      break;
    case State::End:
      lesson.Close();
      wateringController->SetState(SM_WateringController_State::End);
      tube->SetActive(false);
      widgetUI->SetActive(false);
      forwardPainter->SetEnabled(false);
      // Comes last, so the tube, the ray and the widgets of this stage are off before the next one
      // begins.
      mc->SetState(SM_MainController_State::AddItems);
      break;
    case State::None: break;
  }
}

void SM_PaintController::SetColor(int colorIndex) {
  curColorIndex = colorIndex;
  curColor = allColors.at(colorIndex);
  forwardPainter->curBrushColor = curColor;
  if (tubeMaterial) tubeMaterial->SetColor(curColor);
  for (const auto& button : colorButtons) button->SetSelected(button->colorIndex == curColorIndex);
  wateringController->colorIndex = colorIndex;
  if (colorIndex < static_cast<int>(wateringController->materials.size())) {
    wateringController->basicMaterial = wateringController->materials[colorIndex];
    // The tube copies basicMaterial to the stream only at its Start, so a change during pouring
    // has to be handed over here. Pieces already falling keep the material they were spawned with.
    mc->meshFlow->SetMaterial(wateringController->materials[colorIndex]);
  }
}

void SM_PaintController::Restart() {
  btnRestart->SetActive(false);
  btnDone->SetActive(false);
  // Every part back to white glue.
  for (const auto& part : mc->slime->meshes) {
    if (part->paintCanvas) part->paintCanvas->Clear();
  }
  // The recorded colours are kept apart from the canvases; without this a part wiped white would
  // still count as painted.
  mc->slime->ResetColors();
}

void SM_PaintController::Update() {
  if (state == State::Update) {
    // The outline fades in over one second and, once the stage has left Update, fades out at the
    // same rate.
    if (dottedLineAlpha_ < 1) SetDottedLineAlpha(std::min(1.f, dottedLineAlpha_ + Time::Delta()));
    const float progress = Clamp01(mc->dottedCircle->progress);
    // The stage turns from -20 degrees to 0 as the aim fills: progress 0.25 gives 0.75 * -20 =
    // -15.
    slopeRotationPoint->SetLocalEulerAngles({0, (1 - progress) * -20, 0});
    // Opens the gate for both the landing ray and the paint tube, at full progress and not before.
    isSloped = progress >= 1;
  } else if (dottedLineAlpha_ > 0) {
    SetDottedLineAlpha(std::max(0.f, dottedLineAlpha_ - Time::Delta()));
  }
}

}  // namespace SlimeMaker_Zr
