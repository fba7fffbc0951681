// The ball, its launch and its paint trail.
#include "minigames/flipper/board.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"

namespace flipper {

// ---- Ball

Vec2 BallController::Position() const { return Vec2(node->Position()); }

void BallController::Start() {
  const DataGameDefines& data = Core::D();
  Model& model = Core::M();
  model.SetListerIndicationValue(data.typesIndication.INDICATION_BALL_CURRENT, this, &BallController::callBackFunction);
  if (model.IsNeon()) {
    model.SetListerIndicationValue(data.typesIndication.INDICATION_BOOST_LEFT, this,
                                   &BallController::callback_LEFT_BOOST);
  }
  // The detector is optional; without one isAreaWall_ stays false and the wall switch is never
  // turned on.
  if (detectionWallSound) {
    detectionWallSound->eventDetection.Add(this, &BallController::DetectionWallSound_eventDetection);
  }
}

// The argument is ignored: the ball to wear is read from the model, so this works for whatever
// change raised it.
void BallController::callBackFunction(ValuesIndication*) { ApplyMaterial(Core::M().BallCurrent()); }

// The outline shows exactly while the boost acts: the bricks and lasers read the same "use", and a new ball's restore
// ends it.
void BallController::callback_LEFT_BOOST(ValuesIndication* boost) { SetSuperBall(boost->Text() == "use"); }

void BallController::SetIsAreaWall(bool isOnWall) {
  // Repeated reports of the same state stop here, so the sound switch is set again only on a real
  // change.
  if (isOnWall == isAreaWall_) return;
  isAreaWall_ = isOnWall;
  CheckStateForSoundOnTheWall();
}

void BallController::CheckStateForSoundOnTheWall() {
  SoundManager::IsPlaySoundBallOnTheWall(!isSlowMotion_ && isAreaWall_ && Core::M().isPlayRound);
}

void BallController::OnDestroy() {
  // The core is looked up here and may be gone, or have no model, when the scene is torn down;
  // there is then nothing to unregister from.
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model) {
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_BALL_CURRENT, this);
    core->model->SetListerIndicationValueRemove(core->data->typesIndication.INDICATION_BOOST_LEFT, this);
  }
}

// Built at the first call and then shared, so paint must go on a look's own copy; writing to this
// one would colour other balls too.
const MaterialPtr& BallLook::PaintMaterial() {
  static const MaterialPtr paint = Material::ForSprites("flipper_ball");
  return paint;
}

void BallLook::Draw(Batcher& batcher) {
  if (!sprite) return;
  const Sprite::Region& region = sprite->GetRegion();
  const float h = diameter / 2;
  // Corners run from -1 to 1 and are scaled by half the diameter, so a diameter of 1 gives a quad
  // from -0.5 to 0.5. The unscaled corner also goes to the shader in extra, giving it a position
  // on the ball that does not depend on size or atlas place.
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
    // The fresh clone knows nothing of the paint already on the ball, so the kept slots and powers
    // are written to it again.
    SetPowers(powers_[0], powers_[1], powers_[2]);
  }
}

// Turning paint on only sets the flag. Turning it off also forgets the colours taken, zeroes the
// three strengths and makes the overlay transparent.
void BallController::SetPaintBall(bool isPaint) {
  isPaintBall_ = isPaint;
  if (isPaint) return;
  listBolts.clear();
  SetPowers(0, 0, 0);
  if (spriteColor) spriteColor->color = {1, 1, 1, 0};
}

void BallController::SetPowers(float p1, float p2, float p3) {
  // Stored before the look is checked, so that ApplyMaterial can still lay them on when it next
  // dresses a ball.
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

// The list's length picks the slot: the first colour gets strength 1, the second 0.6, the third
// 0.3. Later colours are remembered in the list but change no slot.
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
  // A colour already in the list is not added again, so rolling over the same paint twice does not
  // use up a second slot.
  if (std::ranges::none_of(listBolts, [&](Color c) { return SameColor(c, color); })) AddColorTOBoltBall(color);
}

// Called by the trail with its current alpha, so the ball's paint fades together with its line.
// Only the newest used slot is scaled: with two entries in the list and an alpha of 0.5, the
// second strength becomes 0.6 * 0.5 = 0.3.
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

// The flag doubles as "launched": AddActionForce refuses a ball that has it set. Going back to
// kinematic also clears both velocities, because a kinematic body would keep moving with them.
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
  // The collider goes with the picture, so a hidden ball touches nothing on the board.
  if (circle) circle->SetEnabled(isView);
  if (trans3DView) trans3DView->SetActive(isView);
}

void BallController::SetSuperBall(bool isSuper) {
  // Without this, a repeated "on" would start the pulse again from its beginning.
  if (isSuper == isSuperBall_) return;
  isSuperBall_ = isSuper;
  if (!spriteOurLine) return;
  const Handle<Node> line = spriteOurLine->node;
  // Ends the endless pulse, or a fade-out still running, before the new sequence takes over the
  // same alpha; the fade-out would otherwise also switch the node off.
  Sequence::KillAll(line);
  if (isSuper) {
    line->SetActive(true);
    Sequence(line).Then(FadeTo(line, 0.5f, 1, Ease::OutCubic)).Then(FadeTo(line, 0.1f, 1, Ease::InCubic)).Loop();
  } else {
    Sequence(line).Then(FadeTo(line, 0, 0.2f, Ease::InCubic)).Call({line, [](Node& self) { self.SetActive(false); }});
  }
}

// The launch goes against the given direction: (0, -1) with a koef of 0.5 and the default
// ABS_FORCE gives an upward force of 125.
void BallController::ActionForce(Vec2 direction, float koef) { AddActionForce(-direction * koef * ABS_FORCE); }

// Launches a resting ball only; a ball already in play ignores the call. The body turns dynamic
// first, since a kinematic one does not respond to forces, and the force itself waits for
// FixedUpdate.
void BallController::AddActionForce(Vec2 force) {
  if (isEnableGravitation_) return;
  SetEnableGravitation(true);
  pendingForce_ = force;
  hasPendingForce_ = true;
}

// Unlike the launch, this works on a ball in play and adds to a force still waiting, so two calls
// before one physics step act as their sum.
void BallController::AddActionForceSlowMotion(Vec2 force) {
  pendingForce_ += force;
  hasPendingForce_ = true;
}

// Hands the waiting force over once, in the physics step, and clears it so that it does not push
// again in the next step. Without a body the force stays waiting.
void BallController::FixedUpdate() {
  if (!hasPendingForce_ || !body) return;
  body->AddForce(pendingForce_);
  pendingForce_ = {};
  hasPendingForce_ = false;
}

// Makes the ball ready for a new launch: clean, visible, at rest, on its normal layer and out of
// walls, bridges' drawing order and slow motion. A force still waiting is dropped, or it would act
// on the new ball.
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
  if (isAreaWall_) {
    isAreaWall_ = false;
    CheckStateForSoundOnTheWall();
  }
  // Raised even if the ball was in no such area, so listeners are always told that the boost area
  // is left.
  EventColliderBoost(false);
  isSlowMotion_ = false;
  CheckStateForSoundOnTheWall();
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

// Divides the speed once by the slow-motion factor, which must not be zero, and stops the spin.
// EndSlowMotion clears the flag only and does not multiply the speed back.
void BallController::StartSlowMotion() {
  body->velocity = body->velocity / Core::D().VALUE_KOEF_SLOWMOTION;
  body->angularVelocity = 0;
  isSlowMotion_ = true;
  CheckStateForSoundOnTheWall();
}

void BallController::EndSlowMotion() {
  isSlowMotion_ = false;
  CheckStateForSoundOnTheWall();
}

void BallController::StartEffetSlowMotion() {
  seqBoostSlowMotion.Kill();
  seqBoostSlowMotion = Sequence(this);
}

void BallController::EventColliderBoost(bool isArea) {
  // Set before the event is raised, so a listener that asks the ball sees the new state.
  isAreaSlowMotion = isArea;
  eventBallIsAreaSlowMotionBoost.Raise(isArea);
}

// Moves the ball to the shot layer for a quarter of a second, during which collisions follow that
// layer's rules.
void BallController::SetSlowMotionMoment() {
  node->layer = kLayerShot;
  After(0.25f, {this, [](BallController& self) { self.node->layer = kLayerBall; }});
}

void BallController::SetBallBridge(bool isOnBridge) {
  const OrdersLayers& orders = Core::D().ordersLayers;
  // Picture, paint and outline take consecutive orders from one base, so they keep their stacking
  // on the bridge and off it.
  const int base = isOnBridge ? orders.ORDER_BALL_TUNEL : orders.ORDER_BALL;
  if (spriteRenderer) spriteRenderer->sortingOrder = base;
  if (spriteColor) spriteColor->sortingOrder = base + 1;
  if (spriteOurLine) spriteOurLine->sortingOrder = base + 2;
}

void BallController::Update() {
  if (trans3DView && body) {
    const Vec2 v = body->velocity;
    // The turn follows sideways speed only: at 2 units per second to the right, a frame of 0.02 s
    // and the default 300, it is -12 degrees, which is clockwise.
    trans3DView->SetLocalRotation(Euler({0, 0, -v.x * speed_ball_rotate * Time::Delta()}) *
                                  trans3DView->LocalRotation());
  }
  PickUpSplat();
}

// Looks for paint under the ball's centre each frame and takes the colour of the topmost splat.
// While the ball stays over a splat, the colour is set and the event raised again every frame.
void BallController::PickUpSplat() {
  Handle<SpriteRenderer> best;
  int order = -1;
  // Asked once for all the splats below, since the ball's position does not change during the
  // search.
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
    // The first splat found is taken whatever its order; after that only a strictly higher one
    // replaces it, so on a tie the earlier hit stays.
    if (!best || bolt->sprite->sortingOrder > order) {
      best = bolt->sprite;
      order = bolt->sprite->sortingOrder;
    }
  }
  // Tested on the topmost splat only: if that one is too faint, nothing is picked up, even with a
  // stronger splat beneath it.
  if (!best || best->color.a <= 0.3f) return;
  // Must come before EventAreaBolt, which sends colorBall along with the event.
  colorBall = best->color;
  isAreaBolt = true;
  EventAreaBolt(true);
  SetPaintBall(true);
}

void BallController::OnCollisionEnter2D(const Collision2D& collision) {
  const Handle<Node> other = collision.collider->node;
  if (other->tag == "Dead" && Core::M().isPlayRound) EventBallInAreaDeadPit();
  if (other->layer == kLayerSolid && Length(collision.relativeVelocity) > 5) EventBallAction();
  // A ball that comes down dead on top of a round piece would sit or bounce there for ever: it rolls off to the side
  // it leans to, or towards the middle of the board.
  if (body && other->layer == kLayerSolid && other->Get<CircleCollider2D>() && collision.normal.y > 0 &&
      std::abs(collision.normal.x) < 0.02f && std::abs(body->velocity.x) < 0.05f) {
    // With a perfectly upright normal the piece's own place decides: a piece at x = 2 gives -2, so
    // the ball gets -0.1 and heads for the middle at x = 0.
    const float side = collision.normal.x != 0 ? collision.normal.x : -other->Position().x;
    body->velocity.x += side < 0 ? -0.1f : 0.1f;
  }
}

void BallController::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (const auto detection = other->node->Get<ColliderDetectionColorCell>()) {
    // A cell already burst is passed over without an event.
    if (detection->colorCell && !detection->colorCell->isTake)
      eventBallInAreaColorCell.Raise(detection->colorCell.Peek());
  } else if (other->node->Get<ColliderBoost>()) {
    EventColliderBoost(true);
  }
}

void BallController::OnTriggerExit2D(Handle<Collider2D> other) {
  if (other->node->Get<ColliderBoost>()) EventColliderBoost(false);
}

// ---- Trail

void DrawLine::SetTypeDrawLine(TypeDrawLine type) {
  // Listeners hear of the end before type_ changes, so they still see the old mode. The flag makes
  // the next LineNew start apart from the last strip.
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

// Advances the trail by one step. The first call binds the ball and sets position and colour
// before LineNew, which reads them; a changed ball colour then begins a new full-strength stretch,
// and any real movement extends the line.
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

// At most one mode ends per call and the excess is not carried over: with 3 left in the base mode,
// taking off 5 starts the fade with its full 4 units.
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

// Charges the movement since the last call to the distance left, and tells whether it is too small
// to draw. It must run once per step even when nothing is drawn, since it also moves lastPosition
// on.
bool DrawLine::IsAreaSmallValues() {
  const Vec3 position = ballController->node->Position();
  // The engine's function needs its full name here, because the member Distance hides it.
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
    // Tiny steps are summed so that a slow crawl still gets drawn: three steps of 0.000004 give
    // true, true and then false, as 0.000012 passes the limit.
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
  // A strip has just a start and an end colour, so a fade over many steps is built from short
  // strips, one for each step.
  if (type_ != TypeDrawLine::Base) return SetFadeLine();
  // Keeps a strip from growing without bound; LineNew carries the line on from the same point.
  if (!lines.empty() && lines.back()->points.size() > 200) return LineNew();
  const Vec3 cursor{Vec2(ballController->node->Position()), 0};
  if (!pointsList.empty() && pointsList.back() == cursor) return;
  AddSegmentLine(cursor);
}

void DrawLine::AddSegmentLine(Vec3 point) {
  pointsList.push_back(point);
  const Handle<LineRenderer> strip = GetLastLine();
  if (!strip) return;
  // The strip and pointsList must describe the same points: the resize opens one new slot at the
  // end, and the next call fills it.
  strip->points.resize(pointsList.size());
  SetPositionLastPointLine(*strip);
}

Handle<LineRenderer> DrawLine::GetLastLine() const {
  return lines.empty() ? Handle<LineRenderer>() : lines[GetLastLineIndex()];
}

Vec3 DrawLine::GetLastPointLine(const LineRenderer& strip) const {
  return strip.points.empty() ? lastPosition : strip.points.back();
}

Vec3 DrawLine::GetLastPointLastLine() const {
  const Handle<LineRenderer> strip = GetLastLine();
  return strip ? GetLastPointLine(*strip) : lastPosition;
}

void DrawLine::SetPositionLastPointLine(LineRenderer& strip) const {
  if (!strip.points.empty() && !pointsList.empty()) strip.points.back() = pointsList.back();
}

void DrawLine::SetAddSegmentLastLine() {
  if (const Handle<LineRenderer> strip = GetLastLine()) {
    // pointsList is left alone, as SetNewLine, which follows, starts it afresh for the new strip.
    strip->points.push_back({Vec2(ballController->node->Position()), 0});
  }
}

void DrawLine::LineNew() {
  if (!lines.empty() && !isNewLineDraw) SetAddSegmentLastLine();
  SetNewLine();
}

Handle<LineRenderer> DrawLine::CreateLineRenderer(int, int numCapVertices) {
  // Named by the count of strips so far, so this has to run before the new strip is pushed: the
  // first is line_0.
  const Handle<Node> strip = node->AddChild(fmt::format("line_{}", lines.size()));
  return strip->Add<LineRenderer>([&](LineRenderer& line) {
    line.roundCaps = numCapVertices > 0;
    line.useWorldSpace = true;
    line.SetWidth(width);
    // Taken at creation, so raising the paint order later lifts new strips above this one.
    line.sortingOrder = Core::M().current_order_color_paint;
  });
}

void DrawLine::SetCurrentColorLine(Color color) {
  if (ballController) ballController->SetColorByLine(color);
}

void DrawLine::SetNewLine() {
  isNewLineDraw = false;
  const Handle<LineRenderer> line = CreateLineRenderer(4, 4);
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
  // No caps here: round ends of neighbouring translucent strips would overlap at every joint.
  const Handle<LineRenderer> line = CreateLineRenderer(4, 0);
  const Vec3 from = GetLastPointLastLine();
  const Vec3 cursor{Vec2(ballController->node->Position()), 0};
  line->points = {from, cursor};
  const Color start = currentColor.WithAlpha(lastFadeLine);
  SetCurrentColorLine(start);
  // The line is drawn from its newest point, so the older end keeps the higher alpha.
  line->startColor = currentColor.WithAlpha(Distance * 0.25f);
  line->endColor = start;
  // Becomes the older end of the next strip, so alphas meet at the joint: with 3 units left this
  // strip ends at 0.75, and with 2 left the next runs from 0.75 to 0.5.
  lastFadeLine = Distance * 0.25f;
  lines.push_back(line);
  pointsList = {from, cursor};
}

void DrawLine::NewPaintOnBall() {
  if (!ballController) return;
  // The same colour only refills the distance to 8. A strip still at full strength simply goes on,
  // while a fading or finished one needs a new strip to return to full alpha.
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
  // Raised before LineNew, which reads it, so the new colour is drawn over the paint already
  // there.
  Core::M().current_order_color_paint += 1;
  lastColor = currentColor;
  currentColor = ballController->colorBall;
  LineNew();
}

void DrawLine::ActionOnEventUpperOrderPaint() { Core::M().current_order_color_paint += 1; }

// Ends the trail at once without removing the strips already drawn; they stay on the board.
void DrawLine::ResetDrawLine() {
  eventCompleteDrawLine.Raise();
  isNewLineDraw = true;
  type_ = TypeDrawLine::None;
}

}  // namespace flipper
