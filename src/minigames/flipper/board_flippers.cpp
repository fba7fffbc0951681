// The flippers, slopes and bumpers: what the ball is struck by.
#include "minigames/flipper/board.hpp"

#include <cmath>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/flipper/board_contacts.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {

// ---- Flippers

void Force::FixedUpdate() {
  if (!hinge) return;
  // Left and right flippers are mirror images, so one positive AbsForce serves both: a pressed
  // left flipper runs at -AbsForce and a pressed right one at +AbsForce.
  const float side = flipperType == SideFlipper::Left ? -1.f : 1.f;
  Model& model = Core::M();
  // Motor settings are written again on every physics step, so changes made to them elsewhere do
  // not last.
  hinge->useMotor = true;
  hinge->maxMotorTorque = 125000;
  // A reference to the model's flag for this side, so the assignments below write straight into
  // the model.
  bool& flag = flipperType == SideFlipper::Left ? model.isLeftFlipperProcess : model.isRightFlipperProcess;
  if (isPressKey) {
    hinge->motorSpeed = AbsForce * side;
    // True only while the key is held and the joint is really turning. A flipper held against its
    // stop has almost no joint speed and reads as false.
    flag = std::abs(hinge->JointSpeed()) > 0.001f;
  } else {
    flag = false;
    // Releasing the key does not switch the motor off; it drives the flipper back at the same
    // speed.
    hinge->motorSpeed = -AbsForce * side;
  }
}

void Flipper::Start() {
  const int order = Core::D().ordersLayers.ORDER_FLIPPERS;
  if (spriteRendererBase) spriteRendererBase->sortingOrder = order;
  if (spriteRendererAdd) spriteRendererAdd->sortingOrder = order + 1;
  if (!polygonCollider2D) return;
  // The original outline is kept and the enlarged one is worked out once here, so SetScale and
  // SetNormal merely swap point lists and repeated boosts cannot accumulate.
  basePointsCollider = polygonCollider2D->Points();
  scalePointsCollider.clear();
  for (const Vec2& p : basePointsCollider) {
    // Only points more than 1 from the pivot side are stretched, toward positive x on the left
    // flipper and negative x on the right. With a factor of 1.5, a left point at x = 2 moves to 3
    // while one at 0.5 stays, so the base keeps its shape.
    const bool grows = sideType == SideFlipper::Left ? p.x > 1 : p.x < -1;
    scalePointsCollider.push_back(grows ? Vec2(p.x * scaleKoefCollider, p.y) : p);
  }
}

void Flipper::PressedKey(bool isPressed) {
  // Only changes are passed on. The motor itself is driven by Force::FixedUpdate, which reads the
  // flag set below.
  if (isPressed == isPressKey) return;
  isPressKey = isPressed;
  if (force) force->isPressKey = isPressed;
}

void Flipper::SetScale() {
  // The collider takes its new outline at once, while the picture needs 0.4 s to grow. The empty
  // check covers a call made before Start has filled the list.
  if (polygonCollider2D && !scalePointsCollider.empty()) polygonCollider2D->SetPoints(scalePointsCollider);
  if (nodeScale) {
    Sequence::KillAll(nodeScale);
    const Vec3 scale = nodeScale->LocalScale();
    Animate(ScaleTo(nodeScale, Vec3(scaleKoef, scale.y, scale.z), 0.4f, Ease::OutBack));
  }
}

void Flipper::SetNormal() {
  if (polygonCollider2D && !basePointsCollider.empty()) polygonCollider2D->SetPoints(basePointsCollider);
  if (nodeScale) {
    // Ends a growth tween still under way, which would otherwise compete with the return to a
    // scale of 1.
    Sequence::KillAll(nodeScale);
    const Vec3 scale = nodeScale->LocalScale();
    Animate(ScaleTo(nodeScale, Vec3(1, scale.y, scale.z), 0.4f, Ease::Linear));
  }
}

void Flipper::SetColor(Color color) {
  for (const auto& sprite : {spriteRendererBase, spriteRendererAdd}) {
    if (!sprite) continue;
    // Each sprite drops its running tweens first, so that switching a boost on and off quickly
    // ends at the colour asked for last.
    Sequence::KillAll(sprite->node);
    Animate(TintTo(sprite->node, color, 0.4f));
  }
}

Vec3 Flipper::GetStartAngel() const { return {0, 0, sideType == SideFlipper::Left ? -kBladeRest : kBladeRest}; }

Vec3 Flipper::GetEndAngel() const { return {0, 0, sideType == SideFlipper::Left ? kBladeRaised : -kBladeRaised}; }

void Flipper::AnimationUp() {
  // Up and down share seqRotate, so a new movement replaces the opposite one instead of fighting
  // over the rotation.
  seqRotate.Kill();
  seqRotate = Animate(RotateTo(node, GetEndAngel(), 0.1f));
}

void Flipper::AnimationDown() {
  seqRotate.Kill();
  seqRotate = Animate(RotateTo(node, GetStartAngel(), 0.1f));
}

void Flipper::SetPositionFlipper(PositionFlipper position) {
  // The remembered position is changed only by this method; AnimationUp and AnimationDown do not
  // touch it. The angle is set directly, with no tween.
  if (position == positionFlipper_) return;
  positionFlipper_ = position;
  node->SetEulerAngles(position == PositionFlipper::End ? GetEndAngel() : GetStartAngel());
}

void FlipperZone::Start() {
  // The zone's own pair goes into the same lists as flippers added later, so keys and boosts reach
  // all of them through one loop.
  listRightFlipper.push_back(rightFlipper);
  listLeftFlipper.push_back(leftFlipper);
}

// Each flipper is sorted by its sideType, and anything that is not Right goes to the left list. A
// key already held or a boost already on is not applied to newcomers; they follow from the next
// change.
void FlipperZone::AddFlippers(const std::vector<Handle<Flipper>>& flippers) {
  for (const auto& flipper : flippers) {
    (flipper->sideType == SideFlipper::Right ? listRightFlipper : listLeftFlipper).push_back(flipper);
  }
}

void FlipperZone::PressedKeyLeft(bool isPressed) {
  // Repeated reports of the same state stop here, so holding the key plays the sound once and not
  // for every call.
  if (isPressed == isPressKeyLeft) return;
  isPressKeyLeft = isPressed;
  for (const auto& flipper : listLeftFlipper) flipper->PressedKey(isPressed);
  if (isPressed) SoundManager::Play("flipperDown1");
}

void FlipperZone::PressedKeyRight(bool isPressed) {
  if (isPressed == isPressKeyRight) return;
  isPressKeyRight = isPressed;
  for (const auto& flipper : listRightFlipper) flipper->PressedKey(isPressed);
  if (isPressed) SoundManager::Play("flipperDown");
}

void FlipperZone::SetFlippersBoost(bool isSetOn) {
  for (const auto* list : {&listLeftFlipper, &listRightFlipper}) {
    // Turning the boost off uses SetNormal, which returns to the stored outline and a scale of 1
    // whatever the flipper's state was.
    for (const auto& flipper : *list) isSetOn ? flipper->SetScale() : flipper->SetNormal();
  }
}

void FlipperZone::SetSlowMotionBoost(bool isSetOn) {
  // Green and blue share this value: 0 tints the flippers pure red, 1 gives white.
  const float g = isSetOn ? 0 : 1;
  for (const auto* list : {&listLeftFlipper, &listRightFlipper}) {
    for (const auto& flipper : *list) flipper->SetColor({1, g, g, 1});
  }
}

void FlipperZone::IsSetOnSlowMotionBoostProcess(bool isSetOn, Vec3 positionBall, Vec3 direction) {
  if (!targetLine) return;
  const Handle<Node> line = targetLine->node;
  if (!isSetOn) {
    // The line is put away by moving it to y = 20; its node stays active.
    line->SetPosition({0, 20, 0});
    return;
  }
  // The angle is measured from straight up, counterclockwise: (0, 1) gives 0, (1, 0) gives -90 and
  // (-1, 0) gives 90. A direction of zero length has no angle and uses 0.
  const float angle = Length(direction) > 0 ? (std::atan2(-direction.x, direction.y) * kRadToDeg) : 0;
  line->SetRotation(Euler({0, 0, angle}));
  line->SetPosition(positionBall);
}

void FlipperZone::ShowZoneBoost() {
  if (!zoneBoost) return;
  // Showing and hiding work on the same alpha, so each cancels the other before starting its own
  // fade. Shown means half transparent, at 0.5.
  Sequence::KillAll(zoneBoost->node);
  Animate(FadeTo(zoneBoost->node, 0.5f, 0.4f, Ease::InCubic));
}

void FlipperZone::HideZoneBoost() {
  if (!zoneBoost) return;
  Sequence::KillAll(zoneBoost->node);
  Animate(FadeTo(zoneBoost->node, 0, 0.4f, Ease::OutCubic));
}

void TargetLine::Start() {
  if (const auto sprite = node->GetInChildren<SpriteRenderer>()) {
    // One below the ball's order, so the line is drawn beneath it.
    sprite->sortingOrder = Core::D().ordersLayers.ORDER_BALL - 1;
  }
}

void DetectionWallSound::EventDetection(bool) { (void)Core::M().isRightFlipperProcess; }

void DetectionWallSound::OnTriggerExit2D(Handle<Collider2D> other) {
  if (other->node->layer == kLayerWall) EventDetection(false);
}

void Flipper::SetSlowMotionRigidBody() {
  Log::Info("sequnce SetSlowMotionRigidBody");
  const auto body = node->GetInParents<Rigidbody2D>();
  if (!body) return;
  // The body found on the node or above it leaves the physics simulation for 2 s. The callback
  // holds the body's handle, not the flipper's.
  body->simulated = false;
  After(2, {body, [](Rigidbody2D& self) { self.simulated = true; }});
}

// ---- Slopes and bumpers

void Sloper::OnCollisionEnter2D(const Collision2D& collision) {
  const auto ball = BallOf(collision);
  if (!ball) return;
  if (sloperActionPartNodeScale) {
    // Stops an earlier bounce so that two hits in quick succession do not pull the part both ways.
    // The part stretches to 1.6 in y and returns to exactly 1, so nothing builds up.
    Sequence::KillAll(sloperActionPartNodeScale);
    const Vec3 scale = sloperActionPartNodeScale->LocalScale();
    Sequence(sloperActionPartNodeScale)
        .Then(ScaleTo(sloperActionPartNodeScale, Vec3(scale.x, 1.6f, 1), 0.1f, Ease::OutCubic))
        .Then(ScaleTo(sloperActionPartNodeScale, Vec3(scale.x, 1, 1), 0.1f, Ease::InCubic));
  }
  if (glow) Flash(glow->node, 0.1f, 0.1f);
  ActionEffectPoint();
  Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_SLOPPERS);
  SoundManager::Play("bass");
  // The field is negated for Push, as it is in BumperCircle and DetectionCollider, so all three
  // have to keep the same sign convention.
  Push(*ball, collision, -force);
}

void Sloper::Off() {
  // Every collider below the node is switched off one by one before the node itself is
  // deactivated.
  for (const auto& collider : node->GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
  node->SetActive(false);
}

void BumperCircle::Start() {
  const OrdersLayers& orders = Core::D().ordersLayers;
  // The flag swaps the two layers: when set, the base view takes the action order and the action
  // view the normal one. Rim and cap follow the base, one below and one above, whichever layer it
  // is given.
  const int base = isViewActionUpper ? orders.ORDER_CIRCLES_ACTION : orders.ORDER_CIRCLES_NORMAL;
  if (spriterendererViewBase) spriterendererViewBase->sortingOrder = base;
  if (rim) rim->sortingOrder = base - 1;
  if (cap) cap->sortingOrder = base + 1;
  if (spriterendererViewAction) {
    spriterendererViewAction->sortingOrder =
        isViewActionUpper ? orders.ORDER_CIRCLES_NORMAL : orders.ORDER_CIRCLES_ACTION;
  }
  if (spriterendererWave) spriterendererWave->sortingOrder = orders.ORDER_CIRCLES_WAVE;
}

void BumperCircle::OnCollisionEnter2D(const Collision2D& collision) {
  const auto ball = BallOf(collision);
  if (!ball) return;
  if (isViewActionUpper) {
    StartAnimation_Type2();
    // AnimationWave uses the wave renderer without testing it, so the check has to be made here.
    if (spriterendererWave) AnimationWave();
  } else {
    StartAnimation_Type1();
  }
  SoundManager::Play("pop");
  Push(*ball, collision, -force);
  Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_CIRCLE);
  ActionEffectPoint();
}

void BumperCircle::StartAnimation_Type1() {
  seq_.Kill();
  const Handle<Node> flash = spriterendererViewAction ? spriterendererViewAction->node : Handle<Node>();
  // With neither part present, there is nothing to play and seq_ stays killed.
  if (!nodeScale && !flash) return;
  seq_ = Sequence(this);
  if (nodeScale) {
    Sequence::KillAll(nodeScale);
    const Sequence pulse = Sequence(nodeScale)
                               .Then(ScaleTo(nodeScale, 1.2f, 0.1f, Ease::OutCubic))
                               .Then(ScaleTo(nodeScale, 1, 0.1f, Ease::InCubic));
    seq_ = seq_.Then(pulse);
  }
  if (flash) {
    Sequence::KillAll(flash);
    const Sequence glow =
        Sequence(flash).Then(FadeTo(flash, 1, 0.1f, Ease::OutCubic)).Then(FadeTo(flash, 0, 0.1f, Ease::InCubic));
    // Glow runs beside the pulse when there is one. Without a pulse the sequence is still empty,
    // so the glow becomes its first step; either way it lasts 0.2 s.
    seq_ = nodeScale ? seq_.With(glow) : seq_.Then(glow);
  }
}

void BumperCircle::StartAnimation_Type2() {
  seq_.Kill();
  if (!spriterendererViewAction) return;
  const Handle<Node> flash = spriterendererViewAction->node;
  // The kill above ends only this bumper's own sequence; this one also clears tweens started on
  // the flash node from elsewhere.
  Sequence::KillAll(flash);
  seq_ = Sequence(flash).Then(FadeTo(flash, 1, 0.1f, Ease::OutCubic)).Then(FadeTo(flash, 0, 0.1f, Ease::InCubic));
}

void BumperCircle::AnimationWave() {
  const Handle<Node> ring = spriterendererWave->node;
  Sequence::KillAll(ring);
  const Sequence fade =
      Sequence(ring).Then(FadeTo(ring, 1, 0.4f, Ease::InCirc)).Then(FadeTo(ring, 0, 0.4f, Ease::OutCirc));
  const Sequence grow =
      Sequence(ring).Then(ScaleTo(ring, 0.5f, 0.4f, Ease::InCirc)).Then(ScaleTo(ring, 1, 0.4f, Ease::OutCirc));
  // Growth and fade run side by side for 0.8 s: the ring reaches half size at full alpha after 0.4
  // s, then full size as it vanishes. The last step sets the scale to zero, so the next wave grows
  // from nothing.
  Sequence(ring).Then(grow).With(fade).Call({ring, [](Node& self) { self.SetLocalScale(Vec3(0)); }});
}

void DetectionCollider::OnCollisionEnter2D(const Collision2D& collision) {
  const auto ball = BallOf(collision);
  if (!ball) return;
  // The ball is pushed before listeners hear of the hit, so they run with the force already
  // applied.
  Push(*ball, collision, -force);
  eventDetection.Raise();
}

}  // namespace flipper
