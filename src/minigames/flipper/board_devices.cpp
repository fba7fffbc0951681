// What a board may switch or time: lasers, floor buttons, the clock face and the steam clock.
#include "minigames/flipper/board.hpp"

#include <algorithm>

#include "engine/render/particle_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tint.hpp"
#include "minigames/flipper/board_contacts.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {

// ---- Lasers

void LazerDetection::EventDetection(bool) { eventDetection.Raise(); }

// Other colliders that enter are ignored; only one belonging to a ball raises the event.
void LazerDetection::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (BallOf(other)) EventDetection(true);
}

void Lazer::Start() {
  if (lazerDetection) lazerDetection->eventDetection.Add(this, &Lazer::EventLacer);
  // Must be set before StartAnimation, which returns at once while the flag is false.
  isEnableLazer = true;
  StartAnimation();
  const OrdersLayers& orders = Core::D().ordersLayers;
  if (lazer_view_1) lazer_view_1->sortingOrder = orders.ORDER_LAZER_BASE;
  if (lazer_view_2) lazer_view_2->sortingOrder = orders.ORDER_LAZER_ADD;
  if (start_laser) start_laser->sortingOrder = orders.ORDER_LAZER_PARTICAL;
  if (end_laser) end_laser->sortingOrder = orders.ORDER_LAZER_PARTICAL;
}

// The glow sequence loops without end, so it has to be killed with its owner.
void Lazer::OnDestroy() { seq_.Kill(); }

void Lazer::StartAnimation() {
  if (!isEnableLazer) return;
  // Stops whatever seq_ holds, either the glow loop or the closing move from EndAnimation, before
  // new tweens are made on the same nodes.
  seq_.Kill();
  if (!startNode || !lazer_view_2) return;
  const Handle<Node> beam = startNode;
  Sequence::KillAll(beam);
  // Only y is animated. The current x and z are read back and passed on, so the beam keeps its
  // width.
  const Vec3 scale = beam->LocalScale();
  Animate(ScaleTo(beam, Vec3(scale.x, 1, scale.z), 0.4f, Ease::InBack));
  const Handle<Node> glow = lazer_view_2->node;
  const Vec3 glowScale = glow->LocalScale();
  // One round lasts 0.8 s: the glow swells to 0.7 while fading in for 0.4 s, then narrows to 0.25
  // while fading out for 0.4 s.
  seq_ = Sequence(this)
             .Then(ScaleTo(glow, Vec3(glowScale.x, 0.7f, glowScale.z), 0.4f, Ease::OutCubic))
             .With(FadeTo(glow, 1, 0.4f, Ease::OutCubic))
             .Then(ScaleTo(glow, Vec3(glowScale.x, 0.25f, glowScale.z), 0.4f, Ease::InCubic))
             .With(FadeTo(glow, 0, 0.4f, Ease::InCubic))
             .Loop();
}

void Lazer::EndAnimation() {
  if (!isEnableLazer) return;
  seq_.Kill();
  if (!startNode) return;
  const Handle<Node> beam = startNode;
  Sequence::KillAll(beam);
  const Vec3 scale = beam->LocalScale();
  // Kept in seq_ so that a StartAnimation arriving during the 0.4 s of closing can cancel it.
  seq_ = Animate(ScaleTo(beam, Vec3(scale.x, 0, scale.z), 0.4f, Ease::OutBack));
}

void Lazer::OffLazer() {
  // The order matters: EndAnimation does nothing once the flag is false, so clearing it first
  // would leave the beam open. Afterwards both animation methods return early, and LazerAuto's
  // steps no longer affect this laser.
  EndAnimation();
  isEnableLazer = false;
}

void LazerAuto::Start() {
  lazer_ = node->Get<Lazer>();
  SetLazerAuto();
}

void LazerAuto::OnDestroy() { seqAuto_.Kill(); }

void LazerAuto::SetLazerAuto() {
  seqAuto_.Kill();
  // The laser is left as it is for 3 s, closed for 5 s, then opened again and the cycle repeats:
  // off at 3 s, on at 8 s, off at 11 s.
  seqAuto_ = Sequence(this)
                 .Wait(3)
                 .Call({this, [](LazerAuto& self) { self.Step(false); }})
                 .Wait(5)
                 .Call({this, [](LazerAuto& self) { self.Step(true); }})
                 .Loop();
}

void LazerAuto::Step(bool isShow) {
  // With no laser to drive, the endless sequence ends itself instead of calling back on every
  // cycle.
  if (!lazer_) {
    seqAuto_.Kill();
    return;
  }
  isShow ? lazer_->StartAnimation() : lazer_->EndAnimation();
}

// ---- Floor buttons

void ButtonCircle::Start() {
  const OrdersLayers& orders = Core::D().ordersLayers;
  if (spriteRendererViewBase) spriteRendererViewBase->sortingOrder = orders.ORDER_BUTTON_CIRCLE_NORMAL;
  if (spriteRendererViewAction) spriteRendererViewAction->sortingOrder = orders.ORDER_BUTTON_CIRCLE_ACTION;
}

void ButtonCircle::OnTriggerEnter2D(Handle<Collider2D> other) {
  // The collider's enabled state doubles as the pressed state, so a button that has been switched
  // off takes no further hits. Without a collider reference this check is skipped.
  if (!BallOf(other) || (circleCollider2 && !circleCollider2->IsEnabled())) return;
  // Comes before the effects and the score, so that a second contact finds the button already off.
  DisableButton();
  StartAnimation();
  const DataGameDefines& data = Core::D();
  // The type is compared by address, not by content: TypeButtonLevel has to point to the entry
  // inside this same data object, and an equal copy would not match. Other types give no score
  // here.
  if (TypeButtonLevel == &data.typesButtonsLevel.BUTTON_LEVEL_LAZER) {
    Core::M().AddToScoreGamePoint(data.gamesPoints.GAME_POINT_BUTTON_OFF_LAZER);
  } else if (TypeButtonLevel == &data.typesButtonsLevel.BUTTON_LEVEL_TIME_5_SEC) {
    Core::M().AddToScoreGamePoint(data.gamesPoints.GAME_POINT_BUTTONS_5SEC);
  }
}

void ButtonCircle::DisableButton() {
  if (circleCollider2) circleCollider2->SetEnabled(false);
}

void ButtonCircle::StartAnimation() {
  seq_.Kill();
  if (spriteRendererViewAction) {
    const Handle<SpriteRenderer> action = spriteRendererViewAction;
    // The fade starts from the present alpha, so a restart in mid-fade does not jump back to full.
    seq_ = Animate(ValueTo(action, action->color.a, 0, 0.1f,
                           {action, [](SpriteRenderer& self, float alpha) { self.color.a = alpha; }}, Ease::InCubic));
  }
  ActionEffectPoint();
  // Besides the animation, this method reports the press, once as long as isButtonWork is not set
  // again. The flag is cleared before the event, so a listener that calls back into the button
  // cannot raise it a second time.
  if (isButtonWork) {
    isButtonWork = false;
    eventPressed.Raise(this);
  }
}

void ButtonCircle::ButtonOff() {
  DisableButton();
  // Cleared ahead of StartAnimation so that the button fades and shows its point effect without
  // raising eventPressed. A button switched off this way does not count as pressed.
  isButtonWork = false;
  StartAnimation();
}

// ---- Clock face

void Clock::Start() {
  const OrdersLayers& orders = Core::D().ordersLayers;
  if (clockBack) clockBack->sortingOrder = orders.ORDER_BACKGROUND_CLOCK_BACK;
  if (clockArrow) clockArrow->sortingOrder = orders.ORDER_BACKGROUND_CLOCK_ARROW;
}

void Clock::SetIsShow(bool isShow) {
  isShow_ = isShow;
  for (const Handle<SpriteRenderer>& sprite : {clockBack, clockArrow}) {
    if (!sprite) continue;
    // Stops an opposite fade still in progress; the new one continues from the alpha reached so
    // far.
    Sequence::KillAll(sprite);
    Animate(ValueTo(sprite, sprite->color.a, isShow ? 1.f : 0.f, 0.4f,
                    {sprite, [](SpriteRenderer& self, float alpha) { self.color.a = alpha; }},
                    isShow ? Ease::OutCubic : Ease::InCubic));
  }
}

void Clock::SetClock(int second) {
  if (!transformNodeClockArrow) return;
  // Six degrees stand for a second and the negative sign turns the hand clockwise: 15 gives -90,
  // 30 gives -180. The turn itself takes one second at even speed.
  Animate(RotateTo(transformNodeClockArrow, {0, 0, -6.f * second}, 1, Ease::Linear));
}

// ---- Steam clock

void SteamTimer::Start() {
  Model& model = Core::M();
  if (const auto group = node->Get<SortingGroup>()) group->sortingOrder = Core::D().ordersLayers.ORDER_STEAM_TIMER;
  if (detectionCollider) detectionCollider->eventDetection.Add(this, &SteamTimer::AnimTolkushka);
  model.eventTimeSecondUpdate.Add(this, &SteamTimer::SetClock);
  // Shows the last known digits at once, without waiting for the next time event.
  SetClock(model._timer_number1_last, model._timer_number2_last);
}

void SteamTimer::OnDestroy() {
  // On teardown the core or its model may already be gone, so both are looked up and tested rather
  // than reached through Core::M().
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model)
    core->model->eventTimeSecondUpdate.RemoveAll(this);
}

void SteamTimer::AnimTolkushka() {
  // Sound and score do not depend on the plunger node; without it only the movement is left out.
  SoundManager::Play("bass");
  Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_STEAM_TOLKUSHKA_ACTION);
  if (!nodeTolkushka) return;
  const Handle<Node> plunger = nodeTolkushka;
  Sequence::KillAll(plunger);
  // Both targets for y are fixed, 0.91 and then 0, so a hit in the middle of a stroke still ends
  // at rest and the plunger does not creep. Only x and z come from the current position.
  const Vec3 at = plunger->LocalPosition();
  Sequence(plunger).Then(MoveTo(plunger, {at.x, 0.91f, at.z}, 0.1f)).Then(MoveTo(plunger, {at.x, 0, at.z}, 0.1f));
}

void SteamTimer::SetClock(int number2, int number1) {
  // Both digits are required; with one missing, neither is updated.
  if (!timerNumbers_0 || !timerNumbers_1) return;
  // A time of 100 s or more shows 99.
  timerNumbers_0->SetNumber(std::clamp(number1, 0, 9));
  // Values outside a single digit are held at the nearest end: 12 becomes 9 and -1 becomes 0.
  timerNumbers_1->SetNumber(std::clamp(number2, 0, 9));
}

void SteamTimerNumbers::SetNumber(int number) {
  // An unchanged digit does not restart its fade, and a number without a picture leaves the
  // current one showing.
  if (number == index_active || number < 0 || number >= std::ssize(listNumbers)) return;
  // A negative index means that no digit has been shown yet. It must be read before index_active
  // is overwritten below.
  const bool isFirst = index_active < 0;
  if (active) HideAnim(active);
  index_active = number;
  active = listNumbers[number];
  if (!isFirst) return ShowAnim(active);
  // The first digit appears without a fade. Every picture is set explicitly, so it does not matter
  // which ones were active beforehand.
  for (const Handle<Node>& picture : listNumbers) {
    picture->SetActive(picture == active);
    SetAlpha(picture, picture == active ? 1.f : 0.f);
  }
}

void SteamTimerNumbers::ShowAnim(Handle<Node> picture) {
  // Also cancels a HideAnim still running on this picture, whose last step would otherwise
  // deactivate it while it is being shown.
  Sequence::KillAll(picture);
  picture->SetActive(true);
  Animate(FadeTo(picture, 1, 0.2f, Ease::OutCirc));
}

void SteamTimerNumbers::HideAnim(Handle<Node> picture) {
  Sequence::KillAll(picture);
  // The picture is deactivated only after the fade has finished, so the outgoing digit overlaps
  // the incoming one for 0.2 s.
  Sequence(picture).Then(FadeTo(picture, 0, 0.2f, Ease::InCirc)).Call({picture, [](Node& gone) {
                                                                         gone.SetActive(false);
                                                                       }});
}

}  // namespace flipper
