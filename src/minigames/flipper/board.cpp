#include "minigames/flipper/board.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tint.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {
namespace {

Handle<BallController> BallOf(Handle<Collider2D> collider) {
  if (!collider) return {};
  if (const auto body = collider->AttachedBody()) return body->node->Get<BallController>();
  return collider->node->Get<BallController>();
}

Handle<BallController> BallOf(const Collision2D& collision) { return BallOf(collision.collider); }

// A push away from what the ball touched, as a force.
void Push(BallController& ball, const Collision2D& collision, float force) {
  ball.body->AddForce(collision.normal * force);
}

void Flash(Handle<Node> node, float up, float down) {
  if (!node) return;
  Sequence::KillAll(node);
  Sequence(node).Then(FadeTo(node, 1, up, Ease::OutCubic)).Then(FadeTo(node, 0, down, Ease::InCubic));
}

}  // namespace

bool SameColor(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

void InterActionObject::ActionEffectPoint() { eventEffectPoint.Raise(Vec2(node->Position())); }

void DetectionZone::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (BallOf(other)) eventDetection.Raise(true);
}
void DetectionZone::OnTriggerExit2D(Handle<Collider2D> other) {
  if (BallOf(other)) eventDetection.Raise(false);
}

// ---- Ball

Vec2 BallController::Position() const { return Vec2(node->Position()); }

void BallController::Start() {
  const DataGameDefines& data = Core::D();
  Model& model = Core::M();
  model.SetListerIndicationValue(
      data.typesIndication.INDICATION_BALL_CURRENT, this,
      [](BallController& self, ValuesIndication*) { self.ApplyMaterial(Core::M().BallCurrent()); });
  if (model.IsNeon()) {
    model.SetListerIndicationValue(data.typesIndication.INDICATION_BOOST_LEFT, this,
                                   [](BallController& self, ValuesIndication* boost) {
                                     // The outline shows exactly while the boost acts: the bricks and lasers read
                                     // the same "use", and a new ball's restore ends it.
                                     self.SetSuperBall(boost->Text() == "use");
                                   });
  }
}

void BallController::OnDestroy() {
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model) {
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_BALL_CURRENT, this);
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_BOOST_LEFT, this);
  }
}

const MaterialPtr& BallLook::PaintMaterial() {
  static const MaterialPtr paint = Material::ForSprites("flipper_ball");
  return paint;
}

void BallLook::Draw(Batcher& batcher) {
  if (!sprite) return;
  const Sprite::Region& region = sprite->GetRegion();
  const float h = diameter / 2;
  const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 c = corners[i];
    quad[i].position = node->TransformPoint({c.x * h, c.y * h, 0});
    quad[i].uv = {c.x < 0 ? region.uvMin.x : region.uvMax.x, c.y < 0 ? region.uvMin.y : region.uvMax.y};
    quad[i].extra = {c.x, c.y, 0, 0};
  }
  batcher.Quads(quad, region.texture, MaterialToDraw());
}

void BallController::ApplyMaterial(int ball) {
  // The ball's dress: its picture, and its own copy of the dress's material, which its paint is then laid on.
  if (!look3D) return;
  if (const SpritePtr picture = Model::GetSpriteBall(ball)) look3D->sprite = picture;
  if (const MaterialPtr material = Core::M().GetMaterialBallCurrent()) {
    look3D->SetMaterial(material->Clone());
    SetPowers(powers_[0], powers_[1], powers_[2]);
  }
}

void BallController::SetPaintBall(bool isPaint) {
  isPaintBall_ = isPaint;
  if (isPaint) return;
  listBolts.clear();
  SetPowers(0, 0, 0);
  if (spriteColor) spriteColor->color = {1, 1, 1, 0};
}

void BallController::SetPowers(float p1, float p2, float p3) {
  powers_ = {p1, p2, p3};
  if (!look3D) return;
  const MaterialPtr paint = look3D->OwnMaterial();
  const char* colors[] = {"_Color_1", "_Color_2", "_Color_3"};
  const char* strengths[] = {"_Color_1_power", "_Color_2_power", "_Color_3_power"};
  for (int i = 0; i < 3; ++i) {
    paint->SetColor(colors[i], slots_[i]);
    paint->SetFloat(strengths[i], powers_[i]);
  }
}

void BallController::AddColorTOBoltBall(Color color) {
  listBolts.push_back(color);
  const size_t n = listBolts.size();
  if (n == 1) {
    slots_[0] = color;
    SetPowers(1, powers_[1], powers_[2]);
  } else if (n == 2) {
    slots_[1] = color;
    SetPowers(powers_[0], 0.6f, powers_[2]);
  } else if (n == 3) {
    slots_[2] = color;
    SetPowers(powers_[0], powers_[1], 0.3f);
  }
}

void BallController::SetColorBall(Color color) {
  SetPaintBall(true);
  colorBall = color;
  if (std::ranges::none_of(listBolts, [&](Color c) { return SameColor(c, color); })) AddColorTOBoltBall(color);
}

void BallController::SetColorByLine(Color color) {
  if (std::ranges::none_of(listBolts, [&](Color c) { return SameColor(c, color); })) AddColorTOBoltBall(color);
  const size_t n = listBolts.size();
  if (n >= 3)
    SetPowers(powers_[0], powers_[1], color.a * 0.3f);
  else if (n == 2)
    SetPowers(powers_[0], color.a * 0.6f, powers_[2]);
  else if (n == 1)
    SetPowers(color.a, powers_[1], powers_[2]);
  if (spriteColor) spriteColor->color = {color.r, color.g, color.b, color.a * 0.8f};
}

void BallController::SetEnableGravitation(bool isEnabled) {
  isEnableGravitation_ = isEnabled;
  if (!body) return;
  body->bodyType = isEnabled ? BodyType2D::Dynamic : BodyType2D::Kinematic;
  if (!isEnabled) {
    body->velocity = {};
    body->angularVelocity = 0;
  }
}

void BallController::SetView(bool isView) {
  if (spriteRenderer) spriteRenderer->SetEnabled(isView);
  if (spriteColor) spriteColor->SetEnabled(isView);
  if (circle) circle->SetEnabled(isView);
  if (trans3DView) trans3DView->SetActive(isView);
}

void BallController::SetSuperBall(bool isSuper) {
  if (isSuper == isSuperBall_) return;
  isSuperBall_ = isSuper;
  if (!spriteOurLine) return;
  const Handle<Node> line = spriteOurLine->node;
  Sequence::KillAll(line);
  if (isSuper) {
    line->SetActive(true);
    Sequence(line).Then(FadeTo(line, 0.9f, 0.5f, Ease::OutCubic)).Then(FadeTo(line, 0.3f, 0.5f, Ease::InCubic)).Loop();
  } else {
    Sequence(line).Then(FadeTo(line, 0, 0.2f, Ease::InCubic)).Call({line, [](Node& self) { self.SetActive(false); }});
  }
}

void BallController::ActionForce(Vec2 direction, float koef) { AddActionForce(-direction * koef * ABS_FORCE); }

void BallController::AddActionForce(Vec2 force) {
  if (isEnableGravitation_) return;
  SetEnableGravitation(true);
  pendingForce_ = force;
  hasPendingForce_ = true;
}

void BallController::AddActionForceSlowMotion(Vec2 force) {
  pendingForce_ += force;
  hasPendingForce_ = true;
}

void BallController::FixedUpdate() {
  if (!hasPendingForce_ || !body) return;
  body->AddForce(pendingForce_);
  pendingForce_ = {};
  hasPendingForce_ = false;
}

void BallController::RestartBall() {
  SetPaintBall(false);
  const OrdersLayers& orders = Core::D().ordersLayers;
  if (spriteRenderer) spriteRenderer->sortingOrder = orders.ORDER_BALL;
  if (spriteColor) {
    spriteColor->sortingOrder = orders.ORDER_BALL + 1;
    spriteColor->color = {1, 1, 1, 0};
  }
  node->layer = kLayerBall;
  hasPendingForce_ = false;
  SetEnableGravitation(false);
  SetView(true);
  isAreaSlowMotion = false;
  eventBallIsAreaSlowMotionBoost.Raise(false);
  isSlowMotion_ = false;
  colorBall = kWhite;
  isAreaBolt = false;
  SetPaintBall(false);
}

void BallController::ShowBall() {
  SetPaintBall(false);
  SetEnableGravitation(false);
  SetView(true);
}

void BallController::HideBall() {
  SetPaintBall(false);
  SetEnableGravitation(false);
  SetView(false);
}

void BallController::PlayEffectWin() {
  if (winEffect) winEffect->SetActive(true);
}

void BallController::StartSlowMotion() {
  body->velocity = body->velocity / Core::D().VALUE_KOEF_SLOWMOTION;
  body->angularVelocity = 0;
  isSlowMotion_ = true;
}

void BallController::EndSlowMotion() { isSlowMotion_ = false; }

void BallController::SetSlowMotionMoment() {
  node->layer = kLayerShot;
  After(0.25f, {this, [](BallController& self) { self.node->layer = kLayerBall; }});
}

void BallController::SetBallBridge(bool isOnBridge) {
  const OrdersLayers& orders = Core::D().ordersLayers;
  const int base = isOnBridge ? orders.ORDER_BALL_TUNEL : orders.ORDER_BALL;
  if (spriteRenderer) spriteRenderer->sortingOrder = base;
  if (spriteColor) spriteColor->sortingOrder = base + 1;
  if (spriteOurLine) spriteOurLine->sortingOrder = base + 2;
}

void BallController::Update() {
  if (trans3DView && body) {
    const Vec2 v = body->velocity;
    trans3DView->SetLocalRotation(Euler({0, 0, -v.x * speed_ball_rotate * Time::Delta()}) *
                                  trans3DView->LocalRotation());
  }
  PickUpSplat();
}

void BallController::PickUpSplat() {
  Handle<SpriteRenderer> best;
  int order = -1;
  const auto masks = Physics2D::OverlapPointAll(Position(), 1u << kLayerMask);
  // A splat inside a mask is there for the ball only where the mask is.
  const auto isShown = [&](const Bolt& bolt) {
    return !bolt.clippingGroup || std::ranges::any_of(masks, [&](const auto& mask) {
      return mask->node->template Get<ClippingGroup>() == bolt.clippingGroup;
    });
  };
  for (const auto& hit : Physics2D::OverlapPointAll(Position(), 1u << kLayerBolt)) {
    const auto bolt = hit->node->GetInParents<Bolt>();
    if (!bolt || !bolt->sprite || !isShown(*bolt)) continue;
    if (!best || bolt->sprite->sortingOrder > order) {
      best = bolt->sprite;
      order = bolt->sprite->sortingOrder;
    }
  }
  if (!best || best->color.a <= 0.3f) return;
  colorBall = best->color;
  isAreaBolt = true;
  eventBallInAreaBolt.Raise(true, colorBall);
  SetPaintBall(true);
}

void BallController::OnCollisionEnter2D(const Collision2D& collision) {
  const Handle<Node> other = collision.collider->node;
  if (other->tag == "Dead" && Core::M().isPlayRound) eventBallInAreaDeadPit.Raise();
  if (other->layer == kLayerSolid && Length(collision.relativeVelocity) > 5) eventBallAction.Raise();
  // A ball that comes down dead on top of a round piece would sit or bounce there for ever: it rolls off to the side
  // it leans to, or towards the middle of the board.
  if (body && other->layer == kLayerSolid && other->Get<CircleCollider2D>() && collision.normal.y > 0 &&
      std::abs(collision.normal.x) < 0.02f && std::abs(body->velocity.x) < 0.05f) {
    const float side = collision.normal.x != 0 ? collision.normal.x : -other->Position().x;
    body->velocity.x += side < 0 ? -0.1f : 0.1f;
  }
}

void BallController::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (const auto detection = other->node->Get<ColliderDetectionColorCell>()) {
    if (detection->colorCell && !detection->colorCell->isTake)
      eventBallInAreaColorCell.Raise(detection->colorCell.Peek());
  } else if (other->node->Get<ColliderBoost>()) {
    isAreaSlowMotion = true;
    eventBallIsAreaSlowMotionBoost.Raise(true);
  }
}

void BallController::OnTriggerExit2D(Handle<Collider2D> other) {
  if (!other->node->Get<ColliderBoost>()) return;
  isAreaSlowMotion = false;
  eventBallIsAreaSlowMotionBoost.Raise(false);
}

// ---- Trail

void DrawLine::SetTypeDrawLine(TypeDrawLine type) {
  if (type == TypeDrawLine::None) {
    eventCompleteDrawLine.Raise();
    isNewLineDraw = true;
  } else if (type == TypeDrawLine::Fade) {
    Distance = DISTANCE_FADE_LINE;
    lastFadeLine = 1;
  } else {
    Distance = DISTANCE_LIMIT_CONSTANT_ALPHA_LINE;
  }
  type_ = type;
}

void DrawLine::UpdateStart(BallController& ball) {
  if (!ballController) {
    SetTypeDrawLine(TypeDrawLine::Base);
    ballController = &ball;
    lastPosition = ball.node->Position();
    currentColor = ball.colorBall;
    LineNew();
  }
  if (!SameColor(currentColor, ball.colorBall)) {
    SetTypeDrawLine(TypeDrawLine::Base);
    lastColor = currentColor;
    currentColor = ball.colorBall;
    LineNew();
  }
  if (!IsAreaSmallValues()) LineContinue();
}

void DrawLine::SetDistanceCounter(float travelled) {
  Distance -= travelled;
  EndOfDistance();
}

void DrawLine::EndOfDistance() {
  if (Distance > 0) return;
  if (type_ == TypeDrawLine::Fade) {
    eventCompleteDrawLine.Raise();
    isNewLineDraw = true;
    type_ = TypeDrawLine::None;
  } else if (type_ == TypeDrawLine::Base) {
    Distance = DISTANCE_FADE_LINE;
    lastFadeLine = 1;
    type_ = TypeDrawLine::Fade;
  }
}

bool DrawLine::IsAreaSmallValues() {
  const Vec3 position = ballController->node->Position();
  const float step = engine::Distance(lastPosition, position);
  lastPosition = position;
  Distance -= step;
  if (Distance <= 0) {
    Distance = 0;
    EndOfDistance();
  }
  if (step < 0.00001f) {
    if (!isSumEpsilonDistance) checkDistanceEpsilon = 0;
    isSumEpsilonDistance = true;
    checkDistanceEpsilon += step;
    if (checkDistanceEpsilon < 0.00001f) return true;
    isSumEpsilonDistance = false;
    checkDistanceEpsilon = 0;
    return false;
  }
  isSumEpsilonDistance = false;
  return false;
}

void DrawLine::LineContinue() {
  if (type_ != TypeDrawLine::Base) return SetFadeLine();
  if (!lines.empty() && lines.back()->points.size() > 200) return LineNew();
  const Vec3 cursor{Vec2(ballController->node->Position()), 0};
  if (!pointsList.empty() && pointsList.back() == cursor) return;
  AddSegmentLine(cursor);
}

void DrawLine::AddSegmentLine(Vec3 point) {
  pointsList.push_back(point);
  if (!lines.empty()) lines.back()->points.push_back(point);
}

void DrawLine::LineNew() {
  if (!lines.empty() && !isNewLineDraw) lines.back()->points.push_back({Vec2(ballController->node->Position()), 0});
  SetNewLine();
}

Handle<LineRenderer> DrawLine::CreateLineRenderer(bool caps) {
  const Handle<Node> strip = node->AddChild(fmt::format("line_{}", lines.size()));
  return strip->Add<LineRenderer>([&](LineRenderer& line) {
    line.roundCaps = caps;
    line.useWorldSpace = true;
    line.SetWidth(width);
    line.sortingOrder = Core::M().current_order_color_paint;
  });
}

void DrawLine::SetCurrentColorLine(Color color) {
  if (ballController) ballController->SetColorByLine(color);
}

void DrawLine::SetNewLine() {
  isNewLineDraw = false;
  const Handle<LineRenderer> line = CreateLineRenderer(true);
  const Vec3 cursor{Vec2(ballController->node->Position()), 0};
  line->points = {cursor};
  if (type_ == TypeDrawLine::Fade) {
    const Color start = currentColor.WithAlpha(Distance * 0.25f);
    SetCurrentColorLine(start);
    line->startColor = start;
    line->endColor = currentColor.WithAlpha(0);
  } else {
    SetCurrentColorLine(currentColor);
    line->SetColor(currentColor);
  }
  lines.push_back(line);
  pointsList = {cursor};
}

void DrawLine::SetFadeLine() {
  const Handle<LineRenderer> line = CreateLineRenderer(false);
  const Vec3 from = !lines.empty() && !lines.back()->points.empty() ? lines.back()->points.back() : lastPosition;
  const Vec3 cursor{Vec2(ballController->node->Position()), 0};
  line->points = {from, cursor};
  const Color start = currentColor.WithAlpha(lastFadeLine);
  SetCurrentColorLine(start);
  // The line is drawn from its newest point, so the older end keeps the higher alpha.
  line->startColor = currentColor.WithAlpha(Distance * 0.25f);
  line->endColor = start;
  lastFadeLine = Distance * 0.25f;
  lines.push_back(line);
  pointsList = {from, cursor};
}

void DrawLine::NewPaintOnBall() {
  if (!ballController) return;
  if (SameColor(currentColor, ballController->colorBall)) {
    Distance = DISTANCE_LIMIT_CONSTANT_ALPHA_LINE;
    const bool wasBase = type_ == TypeDrawLine::Base;
    type_ = TypeDrawLine::Base;
    if (wasBase) return;
    lastColor = currentColor;
    currentColor = ballController->colorBall;
    LineNew();
    return;
  }
  Distance = DISTANCE_LIMIT_CONSTANT_ALPHA_LINE;
  type_ = TypeDrawLine::Base;
  Core::M().current_order_color_paint += 1;
  lastColor = currentColor;
  currentColor = ballController->colorBall;
  LineNew();
}

void DrawLine::ActionOnEventUpperOrderPaint() { Core::M().current_order_color_paint += 1; }

void DrawLine::ResetDrawLine() {
  eventCompleteDrawLine.Raise();
  isNewLineDraw = true;
  type_ = TypeDrawLine::None;
}

// ---- Flippers

void Force::FixedUpdate() {
  if (!hinge) return;
  const float side = flipperType == SideFlipper::Left ? -1.f : 1.f;
  Model& model = Core::M();
  hinge->useMotor = true;
  hinge->maxMotorTorque = 125000;
  bool& flag = flipperType == SideFlipper::Left ? model.isLeftFlipperProcess : model.isRightFlipperProcess;
  if (isPressKey) {
    hinge->motorSpeed = AbsForce * side;
    flag = std::abs(hinge->JointSpeed()) > 0.001f;
  } else {
    flag = false;
    hinge->motorSpeed = -AbsForce * side;
  }
}

void Flipper::Start() {
  const int order = Core::D().ordersLayers.ORDER_FLIPPERS;
  if (spriteRendererBase) spriteRendererBase->sortingOrder = order;
  if (spriteRendererAdd) spriteRendererAdd->sortingOrder = order + 1;
  if (!polygonCollider2D) return;
  basePointsCollider = polygonCollider2D->Points();
  scalePointsCollider.clear();
  for (const Vec2& p : basePointsCollider) {
    const bool grows = sideType == SideFlipper::Left ? p.x > 1 : p.x < -1;
    scalePointsCollider.push_back(grows ? Vec2(p.x * scaleKoefCollider, p.y) : p);
  }
}

void Flipper::PressedKey(bool isPressed) {
  if (isPressed == isPressKey) return;
  isPressKey = isPressed;
  if (force) force->isPressKey = isPressed;
}

void Flipper::SetScale() {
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
    Sequence::KillAll(nodeScale);
    const Vec3 scale = nodeScale->LocalScale();
    Animate(ScaleTo(nodeScale, Vec3(1, scale.y, scale.z), 0.4f, Ease::Linear));
  }
}

void Flipper::SetColor(Color color) {
  for (const auto& sprite : {spriteRendererBase, spriteRendererAdd}) {
    if (!sprite) continue;
    Sequence::KillAll(sprite->node);
    Animate(TintTo(sprite->node, color, 0.4f));
  }
}

void FlipperZone::Start() {
  listRightFlipper.push_back(rightFlipper);
  listLeftFlipper.push_back(leftFlipper);
}

void FlipperZone::AddFlippers(const std::vector<Handle<Flipper>>& flippers) {
  for (const auto& flipper : flippers) {
    (flipper->sideType == SideFlipper::Right ? listRightFlipper : listLeftFlipper).push_back(flipper);
  }
}

void FlipperZone::PressedKeyLeft(bool isPressed) {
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
    for (const auto& flipper : *list) isSetOn ? flipper->SetScale() : flipper->SetNormal();
  }
}

void FlipperZone::SetSlowMotionBoost(bool isSetOn) {
  const float g = isSetOn ? 0 : 1;
  for (const auto* list : {&listLeftFlipper, &listRightFlipper}) {
    for (const auto& flipper : *list) flipper->SetColor({1, g, g, 1});
  }
}

void FlipperZone::IsSetOnSlowMotionBoostProcess(bool isSetOn, Vec3 positionBall, Vec3 direction) {
  if (!targetLine) return;
  const Handle<Node> line = targetLine->node;
  if (!isSetOn) {
    line->SetPosition({0, 20, 0});
    return;
  }
  const float angle = Length(direction) > 0 ? (std::atan2(-direction.x, direction.y) * kRadToDeg) : 0;
  line->SetRotation(Euler({0, 0, angle}));
  line->SetPosition(positionBall);
}

void FlipperZone::ShowZoneBoost() {
  if (!zoneBoost) return;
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
  body->simulated = false;
  After(2, {body, [](Rigidbody2D& self) { self.simulated = true; }});
}

// ---- Slopes and bumpers

void Sloper::OnCollisionEnter2D(const Collision2D& collision) {
  const auto ball = BallOf(collision);
  if (!ball) return;
  if (sloperActionPartNodeScale) {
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
  Push(*ball, collision, -force);
}

void Sloper::Off() {
  for (const auto& collider : node->GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
  node->SetActive(false);
}

void BumperCircle::Start() {
  const OrdersLayers& orders = Core::D().ordersLayers;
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
    seq_ = nodeScale ? seq_.With(glow) : seq_.Then(glow);
  }
}

void BumperCircle::StartAnimation_Type2() {
  seq_.Kill();
  if (!spriterendererViewAction) return;
  const Handle<Node> flash = spriterendererViewAction->node;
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
  Sequence(ring).Then(grow).With(fade).Call({ring, [](Node& self) { self.SetLocalScale(Vec3(0)); }});
}

void DetectionCollider::OnCollisionEnter2D(const Collision2D& collision) {
  const auto ball = BallOf(collision);
  if (!ball) return;
  Push(*ball, collision, -force);
  eventDetection.Raise();
}

// ---- Colour cells

void ColorCell::SetBurstsColorCell(int orderLayerBoom) {
  if (spriteRendererBoom) {
    spriteRendererBoom->sortingOrder = orderLayerBoom;
    const Handle<SpriteRenderer> splat = spriteRendererBoom;
    Animate(ValueTo(splat, 0, 1, 0.1f, {splat, [](SpriteRenderer& self, float alpha) { self.color.a = alpha; }},
                    Ease::InCubic));
    // The splat's area is on the holder above its picture.
    if (const auto collider = splat->node->GetInParents<Collider2D>()) collider->SetEnabled(true);
  }
  BurstsColorCell();
}

void ColorCell::BurstsColorCell() {
  if (isTake) return;
  isTake = true;
  if (viewAction) viewAction->SetActive(true);
  if (viewNormal) viewNormal->SetActive(false);
  eventColorBurst.Raise(this);
  ActionEffectPoint();
}

void ColorCell::TempAttachBolts(Handle<Node> engine) {
  if (!transBolts) return;
  transBolts->SetParent(engine);
  if (clippingGroup) clippingGroup->node->SetParent(engine);
}

void ColorCell::TempAttachBoltsGroup(Handle<Node> engine) {
  tempEngineTransform = engine;
  Log::Info("TempAttachBoltsGroup");
  if (transBolts) transBolts->SetParent(engine);
}

void ColorCell::RecoveryAttachBolts() {
  if (!transBolts) return;
  transBolts->SetParent(nodeDetection);
  transBolts->SetPosition(node->Position());
}

void ColorCell::RecoveryAttachBoltsGroup() {
  Log::Info("RecoveryAttachBoltsGroup");
  if (!transBolts) return;
  transBolts->SetPosition(node->Position());
  if (clippingGroup && tempEngineTransform) clippingGroup->node->SetParent(tempEngineTransform);
}

// ---- Bridges

void Bridge::Start() {
  if (enter1) enter1->eventDetection.Add(this, &Bridge::LogicBridge_enter1);
  if (enter2) enter2->eventDetection.Add(this, &Bridge::LogicBridge_enter2);
  if (exit1) exit1->eventDetection.Add(this, &Bridge::LogicBridge_exit1);
  if (exit2) exit2->eventDetection.Add(this, &Bridge::LogicBridge_exit2);
  if (!spriteRendererBridge) spriteRendererBridge = node->Get<SpriteRenderer>();
  if (spriteRendererBridge) spriteRendererBridge->sortingOrder = Core::D().ordersLayers.ORDER_BRIDGE;
  SetWalls(false);
}

void Bridge::LogicBridge_enter1(bool isInside) {
  if (isInside && !isEnter1) {
    isEnter1 = true;
    if (!isEnter2) InBall();
  } else if (!isInside && isEnter1) {
    isEnter1 = false;
    if (!isEnter2) OutBall();
  } else {
    isEnter1 = isInside;
  }
}

void Bridge::LogicBridge_exit2(bool isInside) {
  if (isInside && !isExit2) {
    isExit2 = true;
    if (!isExit1 && isAvaiableReturnMove) InBall();
  } else if (!isInside && isExit2) {
    isExit2 = false;
    if (!isExit1) {
      Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_BRIDGE_COMPLETE);
      OutBall();
    }
  } else {
    isExit2 = isInside;
  }
}

void Bridge::SetWalls(bool isOn) {
  for (const auto& wall : listPolygonCollider2D_wallBungs) wall->isTrigger = isOn;
  for (const auto& rail : listPolygonCollider2D_wallGhosts) rail->isTrigger = !isOn;
}

void Bridge::InBall() {
  Log::Info("InBall");
  SetWalls(true);
  isInBridge = true;
  EventBallInAreaBridge(true);
}

void Bridge::OutBall() {
  Log::Info("OutBall");
  SetWalls(false);
  isInBridge = false;
  EventBallInAreaBridge(false);
}

// ---- Masks

int ClippingGroup::RemapId(int id) {
  switch (id) {
    case 1: return 7;
    case 2: return 8;
    case 3: return 6;
    default: return id;
  }
}

void ClippingGroup::SetMask() {
  if (isSetMask) return;
  isSetMask = true;
  clippingGroupId = RemapId(clippingGroupId);
  if (!sprite) sprite = node->Get<SpriteRenderer>();
  if (sprite) sprite->SetMaterial(ObjectLoader::Q()->GetMaterialStencil(clippingGroupId));
}

void ColorCellGroup::Init(const std::vector<Handle<ColorCell>>& cells) {
  listColorCell.insert(listColorCell.end(), cells.begin(), cells.end());
}

void ColorCellGroup::BurstsColorCell(ColorCell& cell) {
  Model& model = Core::M();
  SoundManager::Play("paint");
  model.AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_COLOR_CELL);
  int order = model.current_order_color_paint;
  if (model.IsBallOnBridge()) order = model.current_order_color_paint_save_under_bridge++;
  cell.SetBurstsColorCell(order);
  if (const auto it = std::ranges::find(listColorCell, Handle<ColorCell>(&cell)); it != listColorCell.end()) {
    listColorCell.erase(it);
    if (listColorCell.empty()) eventCompleteBurstsColorCells.Raise();
  }
}

// ---- Bricks

void Brick::OnCollisionEnter2D(const Collision2D& collision) {
  if (isComplete || !BallOf(collision)) return;
  // The left boost in use breaks a brick at once on every style: the super ball on neon, slow motion elsewhere.
  if (Core::M().valueLeftBoost().Text() == "use") {
    count_step_fade = 0;
    isBallImbaDestruct = true;
  } else {
    --count_step_fade;
    eventStepDestruct.Raise(STEPS - count_step_fade);
  }
  SwitchStateBrick();
  CheckComplete();
  AnimationWave(collision.point);
}

void Brick::SwitchStateBrick() {
  const auto show = [](const Handle<Node>& look, bool isShown) {
    if (look) look->SetActive(isShown);
  };
  if (count_step_fade >= STEPS) return;
  show(spriteRenderer_view1, false);
  show(spriteRenderer_view2, count_step_fade == 2);
  show(spriteRenderer_view3, count_step_fade == 1);
}

void Brick::CheckComplete() {
  if (count_step_fade > 0) return;
  isComplete = true;
  if (boxCollider2D) boxCollider2D->isTrigger = true;
  eventCompleteDestruct.Raise();
  ActionEffectPoint();
  if (isBallImbaDestruct) eventImbaBallDestruct.Raise();
}

void Brick::AnimationWave(Vec2 point) {
  if (!effectWave) return;
  SoundManager::Play("techno_kick");
  const Handle<Node> wave = effectWave->node;
  wave->SetPosition({point, 0});
  seq_.Kill();
  Sequence::KillAll(wave);
  wave->SetLocalScale(Vec3(0));
  const Sequence flash =
      Sequence(wave).Then(FadeTo(wave, 1, 0.1f, Ease::Linear)).Then(FadeTo(wave, 0, 0.1f, Ease::Linear));
  seq_ = Sequence(wave).Then(ScaleTo(wave, 1, 0.2f, Ease::Linear)).With(flash).Call({wave, [](Node& self) {
                                                                                       self.SetLocalScale(Vec3(0));
                                                                                     }});
}

void BrickGlass::Start() {
  const int order = Core::D().ordersLayers.ORDER_BRICK_PARTICELS;
  const float r = glass1 ? 2.5f * std::max(glass1->shapeScale.x, glass1->shapeScale.y) : 0;
  RandomSource sizes(reinterpret_cast<uintptr_t>(this));
  for (const Handle<ParticleSystem>& glass : {glass_base, glass1, glass2, glass3, glass4}) {
    if (!glass) continue;
    glass->sortingOrder = order;
    if (glass == glass_base) continue;
    glass->rate = r;
    const float size = sizes.Range(0.1f, 0.4f);
    glass->startSize = {size * 0.5f, size};
  }
}

void BrickGlass::StartGlass() {
  for (const Handle<ParticleSystem>& glass : {glass1, glass2, glass3, glass4}) {
    if (glass) glass->Play();
  }
}

// ---- Lasers

void LazerDetection::EventDetection(bool) { eventDetection.Raise(); }

void LazerDetection::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (BallOf(other)) EventDetection(true);
}

void Lazer::Start() {
  if (lazerDetection) lazerDetection->eventDetection.Add(this, &Lazer::EventLacer);
  isEnableLazer = true;
  StartAnimation();
  const OrdersLayers& orders = Core::D().ordersLayers;
  if (lazer_view_1) lazer_view_1->sortingOrder = orders.ORDER_LAZER_BASE;
  if (lazer_view_2) lazer_view_2->sortingOrder = orders.ORDER_LAZER_ADD;
  if (start_laser) start_laser->sortingOrder = orders.ORDER_LAZER_PARTICAL;
  if (end_laser) end_laser->sortingOrder = orders.ORDER_LAZER_PARTICAL;
}

void Lazer::OnDestroy() { seq_.Kill(); }

void Lazer::StartAnimation() {
  if (!isEnableLazer) return;
  seq_.Kill();
  if (!startNode || !lazer_view_2) return;
  const Handle<Node> beam = startNode;
  Sequence::KillAll(beam);
  const Vec3 scale = beam->LocalScale();
  Animate(ScaleTo(beam, Vec3(scale.x, 1, scale.z), 0.4f, Ease::InBack));
  const Handle<Node> glow = lazer_view_2->node;
  const Vec3 glowScale = glow->LocalScale();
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
  seq_ = Animate(ScaleTo(beam, Vec3(scale.x, 0, scale.z), 0.4f, Ease::OutBack));
}

void Lazer::OffLazer() {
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
  seqAuto_ = Sequence(this)
                 .Wait(3)
                 .Call({this, [](LazerAuto& self) { self.Step(false); }})
                 .Wait(5)
                 .Call({this, [](LazerAuto& self) { self.Step(true); }})
                 .Loop();
}

void LazerAuto::Step(bool isShow) {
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
  if (!BallOf(other) || (circleCollider2 && !circleCollider2->IsEnabled())) return;
  DisableButton();
  StartAnimation();
  const DataGameDefines& data = Core::D();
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
    seq_ = Animate(ValueTo(action, action->color.a, 0, 0.1f,
                           {action, [](SpriteRenderer& self, float alpha) { self.color.a = alpha; }}, Ease::InCubic));
  }
  ActionEffectPoint();
  if (isButtonWork) {
    isButtonWork = false;
    eventPressed.Raise(this);
  }
}

void ButtonCircle::ButtonOff() {
  DisableButton();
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
    Sequence::KillAll(sprite);
    Animate(ValueTo(sprite, sprite->color.a, isShow ? 1.f : 0.f, 0.4f,
                    {sprite, [](SpriteRenderer& self, float alpha) { self.color.a = alpha; }},
                    isShow ? Ease::OutCubic : Ease::InCubic));
  }
}

void Clock::SetClock(int second) {
  if (!transformNodeClockArrow) return;
  Animate(RotateTo(transformNodeClockArrow, {0, 0, -6.f * second}, 1, Ease::Linear));
}

// ---- Steam clock

void SteamTimer::Start() {
  Model& model = Core::M();
  if (const auto group = node->Get<SortingGroup>()) group->sortingOrder = Core::D().ordersLayers.ORDER_STEAM_TIMER;
  if (detectionCollider) detectionCollider->eventDetection.Add(this, &SteamTimer::AnimTolkushka);
  model.eventTimeSecondUpdate.Add(this, &SteamTimer::SetClock);
  SetClock(model._timer_number1_last, model._timer_number2_last);
}

void SteamTimer::OnDestroy() {
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model)
    core->model->eventTimeSecondUpdate.RemoveAll(this);
}

void SteamTimer::AnimTolkushka() {
  SoundManager::Play("bass");
  Core::M().AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_STEAM_TOLKUSHKA_ACTION);
  if (!nodeTolkushka) return;
  const Handle<Node> plunger = nodeTolkushka;
  Sequence::KillAll(plunger);
  const Vec3 at = plunger->LocalPosition();
  Sequence(plunger).Then(MoveTo(plunger, {at.x, 0.91f, at.z}, 0.1f)).Then(MoveTo(plunger, {at.x, 0, at.z}, 0.1f));
}

void SteamTimer::SetClock(int number2, int number1) {
  if (!timerNumbers_0 || !timerNumbers_1) return;
  // A time of 100 s or more shows 99.
  timerNumbers_0->SetNumber(std::clamp(number1, 0, 9));
  timerNumbers_1->SetNumber(std::clamp(number2, 0, 9));
}

void SteamTimerNumbers::SetNumber(int number) {
  if (number == index_active || number < 0 || number >= std::ssize(listNumbers)) return;
  const bool isFirst = index_active < 0;
  if (active) HideAnim(active);
  index_active = number;
  active = listNumbers[number];
  if (!isFirst) return ShowAnim(active);
  for (const Handle<Node>& picture : listNumbers) {
    picture->SetActive(picture == active);
    SetAlpha(picture, picture == active ? 1.f : 0.f);
  }
}

void SteamTimerNumbers::ShowAnim(Handle<Node> picture) {
  Sequence::KillAll(picture);
  picture->SetActive(true);
  Animate(FadeTo(picture, 1, 0.2f, Ease::OutCirc));
}

void SteamTimerNumbers::HideAnim(Handle<Node> picture) {
  Sequence::KillAll(picture);
  Sequence(picture).Then(FadeTo(picture, 0, 0.2f, Ease::InCirc)).Call({picture, [](Node& gone) {
                                                                         gone.SetActive(false);
                                                                       }});
}

}  // namespace flipper
