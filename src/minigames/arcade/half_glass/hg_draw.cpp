/*
 * Turns the pointer into chalk lines. Each frame UpdateDraw begins, extends or ends a stroke; each
 * accepted point adds a box segment and takes its length from the ink. EndCurve then discards an
 * empty stroke, merges the stroke into an earlier line it touches, or makes it a falling body of
 * its own. The first stroke with a segment also tells HG_Controller to start the attempt.
 */
#include "minigames/arcade/half_glass/hg_draw.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/arcade/half_glass/hg_controller.hpp"
#include "minigames/arcade/half_glass/hg_mel.hpp"
#include "minigames/pouring/level_scene.hpp"

namespace half_glass {
namespace {

constexpr float kStill = 1e-10f;  // squared
constexpr int kSoundCheckFrames = 20;
constexpr float kShortestSegment = 0.1f;
constexpr float kThickness = 0.08f;
constexpr float kOverlap = 0.03f;    // of neighbouring segments
constexpr float kClearance = 0.07f;  // from solids, to each side
constexpr float kLookAhead = 0.05f;
constexpr float kMassPerUnit = 1.5f;  // a long scribble is a weight

}  // namespace

Vec2 PointerInWorld(Vec2 worldSize) {
  // Both axes are divided by the screen's height, so a unit is equally long across and up. At the
  // top edge of a view of 10, y is 0.5 * 10 = 5.
  return (Input::PointerPosition() - kScreenSize / 2.f) / kScreenHeight * worldSize;
}

void HG_Draw::Update() {
  if (isDrawEnabled) {
    UpdateDraw();
  } else if (soundMel->IsPlaying()) {
    soundMel->Stop();
  }
}

void HG_Draw::UpdateDraw() {
  mouse = PointerInWorld(worldSize);
  const bool hasMoved = SqrLength(mouse - oldMouse) >= kStill;
  // Checked only every 20 frames, so that brief stops of the hand do not chop up the sound.
  if (Time::FrameCount() % kSoundCheckFrames == 0) UpdateSound(hasMoved);

  // A stroke that enters the margin ends there, and only a new press begins another.
  if (mouse.y > kTopOfPaper || !Input::PointerHeld()) {
    EndCurve();
  } else if (Input::PointerPressed()) {
    EndCurve();  // one finger may land in the very frame in which another lifts
    if (!UIInput::IsPointerOver()) NewCurve();
  } else if (curCurve) {
    UpdatePen(Vec3(mouse, 0), Distance(mouse, oldMouse));
    if (oldMouse == Vec2(0) || hasMoved) TryAddNewPoint(mouse);
  }
  oldMouse = mouse;
}

void HG_Draw::UpdateSound(bool hasMoved) {
  if (!hasMoved || !Input::PointerHeld() || !curCurve) {
    soundMel->Pause();
  } else if (!soundMel->IsPlaying()) {
    soundMel->Play();
  }
}

void HG_Draw::UpdatePen(Vec3 newPos, float deltaRotation) {
  tempRotation += deltaRotation;
  pen->SetPosition(newPos);
  // The pen swings between -45 and -15 degrees with the distance drawn, one full swing per 2 pi
  // units, so it rests when the hand does.
  pen->SetEulerAngles({0, 0, std::sin(tempRotation) * 15 - 30});
}

// ---- A stroke

void HG_Draw::NewCurve() {
  if (curDistance <= 0) return onOutOfInk();
  curPoints.clear();
  boxColliders.clear();
  curCurve = curves.emplace_back(Instantiate(colliderProtoform, node));
  curColl = curCurve->Get<CompositeCollider2D>();
}

void HG_Draw::TryAddNewPoint(Vec2 vec) {
  if (curPoints.empty()) {
    // A start inside something solid is refused, but the stroke stays open and later moves try
    // again. The pen appears with the first point accepted.
    if (IsInsideSolid(vec)) return;
    curPoints.push_back(vec);
    pen->SetActive(true);
    return;
  }
  const Vec2 last = curPoints.back();
  // A refused point leaves `last` in place, so the player can steer round an obstacle and go on
  // from there.
  if (Distance(last, vec) < kShortestSegment || CheckGrayLine(last, vec)) return;
  Add2DCollider(last, vec);
  curPoints.push_back(vec);
  // Must come after the point is stored: it may run out of ink and end the stroke, and
  // CheckEndCurve walks over curPoints.
  ReduceDistance(Distance(last, vec));
}

bool HG_Draw::IsInsideSolid(Vec2 point) const {
  constexpr float kReach = 10;
  // The ray comes down from 10 units above and ends at the point, gathering every collider on its
  // way; OverlapPoint then keeps those that really contain it.
  return std::ranges::any_of(Physics2D::RaycastAll(point + Vec2(0, kReach), {0, -1}, kReach, raycastMask),
                             [&](const RaycastHit2D& hit) { return hit.collider->OverlapPoint(point); });
}

bool HG_Draw::RayCast(Vec2 from, Vec2 to) {
  // The hit is kept in a field because CheckEndCurve reads which collider it was.
  raycastHit2D = Physics2D::Raycast(from, to - from, Distance(from, to) + kLookAhead, raycastMask);
  return static_cast<bool>(raycastHit2D);
}

bool HG_Draw::CheckGrayLine(Vec2 from, Vec2 to) {
  // A vector 0.07 long, square to the segment. From (0, 0) to (1, 0) the rays run at y = 0, -0.07
  // and 0.07, while the chalk reaches only 0.04 to each side. The two points must differ, which
  // kShortestSegment ensures.
  const Vec2 aside = kClearance * Normalized(Vec2(to.y - from.y, from.x - to.x));
  const bool isBlocked = RayCast(from, to) || RayCast(from + aside, to + aside) || RayCast(from - aside, to - aside);
  if (isBlocked) {
    UpdateGrayLine(from, to);
  } else {
    SetActiveGrayLine(false);
  }
  return isBlocked;
}

void HG_Draw::UpdateGrayLine(Vec2 from, Vec2 to) {
  SetActiveGrayLine(true);
  pouring::PlaceBetween(*grayLine, from, to, {Distance(from, to), kThickness});
}

void HG_Draw::Add2DCollider(Vec2 from, Vec2 to) {
  const Handle<Node> segment = boxColliders.emplace_back(Instantiate(boxcColliderProtoform, curCurve));
  pouring::PlaceBetween(*segment, from, to, {Distance(from, to) + kOverlap, kThickness});
  // Init reads the segment's scale, so it has to follow PlaceBetween.
  segment->Get<HG_Mel>()->Init(GetNextColor());
}

void HG_Draw::EndCurve() {
  if (!curCurve) return;
  if (boxColliders.empty()) {
    std::erase(curves, curCurve);
    curCurve->Destroy();
  } else {
    // Empty strokes are taken out of `curves` above, so a mere tap does not start the attempt.
    // Merged strokes stay in the list, so the count reaches 1 only once per attempt.
    if (const auto game = HG_Controller::Instance; game && curves.size() == 1) game->FirstCurveWasCreated();
    if (!CheckEndCurve()) ActivateCollider();
  }
  PutPenAway();
}

void HG_Draw::PutPenAway() {
  curCurve = {};
  pen->SetActive(false);
  SetActiveGrayLine(false);
}

bool HG_Draw::CheckEndCurve() {
  for (size_t i = 1; i < curPoints.size(); ++i) {
    if (!RayCast(curPoints[i - 1], curPoints[i]) || !raycastHit2D.collider->HasTag(kCurveTag)) continue;
    const Handle<Node> earlier = raycastHit2D.collider->node;
    // The segments move to the earlier line and the new composite goes, so that both strokes fall
    // as one body. Pointing curColl at the earlier line makes ActivateCollider rebuild that one.
    for (const Handle<Node>& segment : boxColliders) segment->SetParent(earlier);
    curColl->Destroy();
    curColl = earlier->Get<CompositeCollider2D>();
    ActivateCollider();
    return true;
  }
  return false;
}

void HG_Draw::ActivateCollider() {
  const Handle<Node> line = curColl->node;
  // A copy, since the SetParent calls below change the line's children.
  const std::vector<Handle<Node>> segments = line->Children();
  const auto body = line->Get<Rigidbody2D>();
  curColl->isTrigger = false;
  body->bodyType = BodyType2D::Dynamic;
  // Summed afresh, as a merged line has old segments too. Two segments of 0.53 give 1.5 * 1.06 =
  // 1.59.
  body->mass = 0;
  for (const Handle<Node>& segment : segments) body->mass += kMassPerUnit * segment->LocalScale().x;
  // The centre of mass is known only once there is a shape. The second call below is needed
  // because the segments' places relative to the line have changed.
  curColl->GenerateGeometry();

  // The node moves to the centre of mass, and leaves its segments where they are.
  const Vec2 center = body->WorldCenterOfMass();
  for (const Handle<Node>& segment : segments) segment->SetParent(node);
  line->SetPosition(Vec3(center, 0));
  for (const Handle<Node>& segment : segments) segment->SetParent(line);
  curColl->GenerateGeometry();
}

// ---- The attempt

void HG_Draw::ResetDraw() {
  isDrawEnabled = true;
  // Not EndCurve, which would turn an unfinished stroke into a body and might start the water.
  PutPenAway();
  curDistance = maxDistance;
  UpdateDistance();
  for (const Handle<Node>& line : std::exchange(curves, {})) line->DestroyImmediate();
}

void HG_Draw::DrawSetEnable(bool isEnable) {
  isDrawEnabled = isEnable;
  if (!isEnable) oldMouse = {};
}

// ---- The ink

void HG_Draw::SetColor(int index) {
  curColors = colorsPresets.at(index).colors;
  pen->Get<SpriteRenderer>()->color = curColors.front();
}

Color HG_Draw::GetNextColor() {
  // Steps before it reads, and wraps at the end, so a switch to a shorter palette cannot leave the
  // index out of range.
  if (++currentColorNum >= std::ssize(curColors)) currentColorNum = 0;
  return curColors.at(currentColorNum);
}

void HG_Draw::ReduceDistance(float value) {
  // The last segment may cost more than is left: 0.05 less 0.1 is -0.05, which the bar shows as 0.
  curDistance -= value;
  UpdateDistance();
  if (curDistance > 0) return;
  EndCurve();
  onOutOfInk();
}

void HG_Draw::UpdateDistance() {
  distanceBar->fillAmount = Clamp01(curDistance / maxDistance);
  percentLabel->SetText(fmt::format("{}%", GetPercent()));
}

// Read from the bar, so UpdateDistance must have set it first. It rounds down: 15.99 of 20 is
// 79.95 percent and counts as 79.
int HG_Draw::GetPercent() const { return TruncateToInt(distanceBar->fillAmount * 100); }

}  // namespace half_glass
