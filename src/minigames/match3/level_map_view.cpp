/*
 * Draws and moves the level map, and animates things by their height on the screen.
 * LevelMapDisplayer stacks the locations end to end, but keeps only those near the view as nodes:
 * OnEnable makes the first, and LateUpdate adds and removes the others as the map moves. MapDrag
 * passes pointer drags to it, and drags, inertia and Reveal all go through Move, which keeps the
 * map within its ends. The parallax animators turn a pivot's height into a clip time or a blend
 * between two poses.
 */
#include "minigames/match3/level_map_view.hpp"

#include "engine/core/time.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/board_view.hpp"

namespace match3 {

// Lays a strip of point pairs across the rectangle, one pair at each band's edge, and colours each
// point by its place along the gradient. Two vertical bands give 6 points and the triangles 0 1 2,
// 2 1 3, 2 3 4 and 4 3 5.
void UIGradient::Paint(Batcher& batcher) {
  const Rect rect = LocalRect();
  const bool isVertical = GradientType == Type::Vertical;
  // At least one band, since f divides by the number of rows.
  const int rows = std::max(1, bands);
  std::vector<Vec2> points;
  for (int i = 0; i <= rows; ++i) {
    const float f = static_cast<float>(i) / rows;
    if (isVertical) {
      const float y = Lerp(rect.Min().y, rect.Max().y, f);
      points.insert(points.end(), {Vec2(rect.Min().x, y), Vec2(rect.Max().x, y)});
    } else {
      const float x = Lerp(rect.Min().x, rect.Max().x, f);
      points.insert(points.end(), {Vec2(x, rect.Min().y), Vec2(x, rect.Max().y)});
    }
  }
  std::vector<float> along;
  for (const Vec2& p : points) along.push_back(isVertical ? p.y : p.x);
  const std::vector<Color32> colors = GradientColors(along, StartColor * color, EndColor * color, Offset);
  const Mat4& transform = node->LocalToWorld();
  std::vector<Vertex> vertices(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    vertices[i].position = Vec3(transform * Vec4(points[i], 0, 1));
    vertices[i].color = colors[i];
  }
  std::vector<uint32_t> triangles;
  for (uint32_t i = 0; i < static_cast<uint32_t>(rows); ++i) {
    const uint32_t k = 2 * i;
    triangles.insert(triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
  }
  batcher.Triangles(vertices, triangles, {});
}

namespace {

// Where the pivot stands between the two ends, through the curve unless linear.
float PivotTime(Vec3 pivot, float start, float end, bool linear, const Curve& curve) {
  // The pivot's height goes in as a fraction of the screen's, so start and end are fractions too.
  const float t = ParallaxTime(UIToScreen(pivot).y / kScreenSize.y, start, end);
  return linear ? t : curve.Evaluate(t);
}

}  // namespace

void ParallaxAnimator::Update() {
  const auto animator = node->Get<Animator>();
  const auto clip = animator ? animator->Clip(clipName) : nullptr;
  if (!clip) return;
  time_ = PivotTime((pivot ? pivot : node)->Position(), start, end, linear, curve);
  // The clip has to be playing for its time to be set, yet stand still by itself: at time 0.25 a
  // clip of 2 s is held at 0.5 s.
  if (!animator->IsPlaying(clipName)) animator->Play(clipName);
  animator->speed = 0;  // the pivot's height moves it, not the clock
  animator->SetClipTime(time_ * clip->length);
}

void ParallaxTweenAnimator::Inverse() {
  std::swap(positionStart, positionEnd);
  std::swap(rotationStart, rotationEnd);
  std::swap(scaleStart, scaleEnd);
}

void ParallaxTweenAnimator::SetStart() {
  node->SetLocalPosition(positionStart);
  node->SetLocalEulerAngles({0, 0, rotationStart});
  node->SetLocalScale(scaleStart);
}

void ParallaxTweenAnimator::SetEnd() {
  node->SetLocalPosition(positionEnd);
  node->SetLocalEulerAngles({0, 0, rotationEnd});
  node->SetLocalScale(scaleEnd);
}

void ParallaxTweenAnimator::GetStartFromCurrent() {
  positionStart = node->LocalPosition();
  rotationStart = node->LocalEulerAngles().z;
  scaleStart = node->LocalScale();
}

void ParallaxTweenAnimator::GetEndFromCurrent() {
  positionEnd = node->LocalPosition();
  rotationEnd = node->LocalEulerAngles().z;
  scaleEnd = node->LocalScale();
}

void ParallaxTweenAnimator::LateUpdate() {
  const Handle<Node> at = pivot ? pivot : node;
  const Vec3 now = at->Position();
  const float t = Clamp(PivotTime(now, start, end, linear, curve), 0.f, 1.f);
  // Nothing is written while the pivot rests or the blend stays the same, as it does beyond either
  // end once clamped.
  if (glm::dot(now - lastPivot_, now - lastPivot_) < 1e-10f || t == lastTime_) return;
  lastPivot_ = now;
  lastTime_ = t;
  if (position) node->SetLocalPosition(Lerp(positionStart, positionEnd, t));
  if (rotation) {
    // the shorter way round
    const float turn = std::remainder(rotationEnd - rotationStart, 360.f);
    // From 350 to 10 degrees the turn is 20, not -340, so halfway stands at 360.
    node->SetLocalEulerAngles({0, 0, rotationStart + turn * t});
  }
  if (scale) node->SetLocalScale(Lerp(scaleStart, scaleEnd, t));
  if (color) {
    if (const auto sprite = node->Get<UISprite>()) sprite->color = Lerp(colorStart, colorEnd, t);
  }
}

void LevelMapDisplayer::OnEnable() {
  if (!scroll) return;
  infos_ = BuildLocationsInfo(locationProtoforms);
  origins_.clear();
  // Each origin puts a location's previous connector on the next connector of the one before; the
  // first one's lies at the map's zero. With connectors at -500 and 500 in two locations, the
  // origins are 500 and 1500, and the top is 2000.
  for (int i = 0; i < std::ssize(locationProtoforms); ++i) {
    const MapLocationTemplate& t = locationProtoforms[i];
    origins_.push_back(i == 0 ? -t.previousConnector
                              : origins_[i - 1] + locationProtoforms[i - 1].nextConnector - t.previousConnector);
  }
  if (origins_.empty()) return;
  const float top = top_ = origins_.back().y + locationProtoforms.back().nextConnector.y;
  // The scroll outlasts a Refresh, so the drag handler is added just once.
  if (!scroll->node->Get<MapDrag>()) scroll->node->Add<MapDrag>()->map = node->Get<LevelMapDisplayer>();
  scroll->revealer = [self = node->Get<LevelMapDisplayer>()](Handle<Node> item) {
    if (self) self->Reveal(item);
  };
  ground_ = scroll->Content()->AddChild("map");
  ground_->Add<Widget>([&](Widget& spine) {
    spine.size = {kScreenSize.x, top};
    spine.pivot = {0.5f, 0};
    spine.ignoresPointer = true;
  });
  // Create finds "backs" and "buttons" by name, so both must exist before the first location is
  // made.
  ground_->AddChild("backs");
  line_ = ground_->AddChild("path")->Add<LineView>([&](LineView& line) {
    line.size = {kScreenSize.x, top};  // the whole map: a line is drawn wherever its widget shows
    line.pivot = {0.5f, 0};
    line.material = Material::ForSprites("match3_line");
    line.color = Color(1, 1, 1, 0.8f);
    line.ignoresPointer = true;
  });
  ground_->AddChild("buttons");
  const int order = LocationOrderForLevel(infos_, levelToShow ? levelToShow() : 1);
  const Handle<MapLocation> location = Create(order);
  // The view midway between the location's two connectors, as near as the map's ends allow.
  const float middle = (location->previousConnector.y + location->nextConnector.y) / 2;
  // The offset is minus the map height at the view's middle. With a view of 1000 and a top of 2000
  // it stays between -1500 and -500: a middle of 300 gives -500. On a map shorter than the view,
  // the outer max decides, which aligns the top.
  const float half = scroll->size.y / 2;
  scroll->SetOffset(std::max(half - top, std::min(-half, -middle)));
  UpdateLine();
}

// Everything built on the ground goes with it, so the handles and the list of locations are
// emptied too; OnEnable builds them anew.
void LevelMapDisplayer::OnDisable() {
  inertion = Vec2(0);
  drag = false;
  if (ground_) ground_->Destroy();
  ground_ = {};
  line_ = {};
  locations_.clear();
}

// Rebuilds the map from the protoforms, which also brings the view back to the location of the
// level to show.
void LevelMapDisplayer::Refresh() {
  if (!node->IsActiveInScene()) return;
  OnDisable();
  OnEnable();
}

// Needs ground_, which callers check first.
float LevelMapDisplayer::ScreenY(Vec2 contentPoint) {
  return UIToScreen(Vec3(ground_->LocalToWorld() * Vec4(contentPoint, 0, 1))).y;
}

// The order must be within the protoforms and not yet in locations_. The location gets two nodes,
// its back under "backs" and its buttons under "buttons", both at the same origin.
Handle<MapLocation> LevelMapDisplayer::Create(int order) {
  const MapLocationTemplate& protoform = locationProtoforms[order];
  const MapLocationInfo& info = infos_[order];
  const Vec2 origin = origins_[order];
  const Handle<Node> back = ground_->Find("backs")->AddChild(fmt::format("{} {}", protoform.name, order));
  back->SetLocalPosition(Vec3(origin, 0));
  const float height = protoform.nextConnector.y - protoform.previousConnector.y;
  back->AddChild("ground")->Add<UIGradient>([&](UIGradient& ground) {
    ground.size = {kScreenSize.x, height + 2};  // a seam's width over the next
    ground.pivot = {0.5f, 0};
    // One unit lower and two taller than the location, so it reaches one unit past each end.
    ground.node->SetLocalPosition(Vec3(0, protoform.previousConnector.y - 1, 0));
    ground.StartColor = protoform.bottom;
    ground.EndColor = protoform.top;
    ground.ignoresPointer = true;
  });
  if (decorate) decorate(back, protoform, order);
  const Handle<Node> front = ground_->Find("buttons")->AddChild(fmt::format("{} {}", protoform.name, order));
  front->SetLocalPosition(Vec3(origin, 0));
  const Handle<MapLocation> location = front->Add<MapLocation>([&](MapLocation& l) {
    l.order = order;
    l.previousConnector = origin + protoform.previousConnector;
    l.nextConnector = origin + protoform.nextConnector;
  });
  const Handle<Node> buttons = front->AddChild("Buttons");
  // Stops at the shorter of the level count and the anchors. With a first level of 11, anchor 2
  // gets level 13.
  for (int i = 0; i < info.levelCount && i < std::ssize(protoform.anchors); ++i) {
    const Handle<Node> anchor = buttons->AddChild(fmt::format("anchor {}", i));
    anchor->SetLocalPosition(Vec3(protoform.anchors[i], 0));
    if (buildButton) buildButton(anchor, info.firstLevel + i);
    // A drag that starts on a button moves the map as well.
    for (const Handle<Button>& button : anchor->GetAllInChildren<Button>(Inactive::Include)) {
      button->node->Add<MapDrag>()->map = node->Get<LevelMapDisplayer>();
    }
    location->waypoints.push_back(origin + protoform.anchors[i]);
  }
  // The back hangs under another parent, so destroying the location's own node would leave it
  // behind.
  location->onDestroyed = [back] {
    if (back) back->Destroy();
  };
  locations_[order] = location;
  return location;
}

// The line runs through the waypoints of the standing locations alone, so it has to be built again
// whenever one is made or removed.
void LevelMapDisplayer::UpdateLine() {
  if (!line_) return;
  std::vector<Vec2> points;
  for (const auto& [order, location] : locations_) {
    if (location) points.insert(points.end(), location->waypoints.begin(), location->waypoints.end());
  }
  line_->mesh = BuildLine(points, {.type = ConnectionType::Thread, .smooth = 8, .thickness = 16});
}

void MapDrag::OnDragStart(const PointerEvent&) {
  if (map) map->BeginDrag();
}

void MapDrag::OnDrag(const PointerEvent& pointer) {
  if (map) map->DragStep(pointer.delta);
}

void MapDrag::OnDragEnd(const PointerEvent&) {
  if (map) map->EndDrag();
}

void LevelMapDisplayer::BeginDrag() {
  if (!control) return;
  inertion = Vec2(0);
  drag = true;
}

void LevelMapDisplayer::DragStep(Vec2 delta) {
  if (!control || !drag) return;
  // The last step of the drag is kept, and LateUpdate carries on with it after the release.
  inertion = delta;
  Move(delta);
}

void LevelMapDisplayer::EndDrag() { drag = false; }

// Takes a step in screen height and cuts it so that the map's ends, with topMargin above the upper
// one, keep to their limits. Reaching a limit also ends the inertia, which would otherwise go on
// pushing against it.
void LevelMapDisplayer::Move(Vec2 delta) {
  if (!ground_ || SqrLength(delta) < 1e-10f) return;
  bool atLimit = false;
  // The map does not zoom, so it has no room to move sideways.
  const float dy = LimitMapMove(delta.y, ScreenY(Vec2(0)), ScreenY(Vec2(0, top_)) + topMargin, kScreenSize.y, &atLimit);
  if (atLimit) inertion = Vec2(0);
  scroll->SetOffset(scroll->Offset() + dy);
}

// Brings a widget into the band between the two margins by the shortest move: with its lower edge
// at 100, the map moves up by 70. For a widget taller than the band the upper edge decides, as it
// is tested last.
void LevelMapDisplayer::Reveal(Handle<Node> item) {
  const auto widget = item ? item->Get<Widget>() : nullptr;
  if (!widget || !ground_) return;
  constexpr float kBelow = 170;                    // the close button's row
  const float above = std::max(topMargin, 230.f);  // and the title band's
  const Rect rect = widget->ScreenRect();
  float dy = 0;
  if (rect.Min().y < kBelow) dy = kBelow - rect.Min().y;
  if (rect.Max().y > kScreenSize.y - above) dy = kScreenSize.y - above - rect.Max().y;
  // Leftover inertia would carry the item away again.
  inertion = Vec2(0);
  Move({0, dy});
}

void LevelMapDisplayer::LateUpdate() {
  if (!ground_) return;
  // While dragging, DragStep has already moved the map, so inertia waits for the release.
  if (control && !drag) {
    Move(inertion);
    inertion = SlowDown(inertion, friction, Time::UnscaledDelta());
  }
  bool isChanged = false;
  const float height = kScreenSize.y;
  for (auto it = locations_.begin(); it != locations_.end();) {
    const Handle<MapLocation> location = it->second;
    const int order = it->first;
    // Both connectors are measured after this frame's move, so the check sees where the map now
    // stands.
    const int previous = IsVisible(ScreenY(location->previousConnector), height, spawnOffset);
    const int next = IsVisible(ScreenY(location->nextConnector), height, spawnOffset);
    const LocationCheck check =
        CheckLocation(previous, next, locations_.contains(order + 1), locations_.contains(order - 1));
    if (check.destroy) {
      location->node->Destroy();
      it = locations_.erase(it);
      isChanged = true;
      continue;
    }
    ++it;
    // Made after the walk: the map is not changed under it.
    if (check.showNext && order + 1 < LocationCount()) pending_.push_back(order + 1);
    // The bounds here and above keep Create from indexing past either end of the protoforms.
    if (check.showPrevious && order > 0) pending_.push_back(order - 1);
  }
  // Two locations can ask for the same one between them: if 1 and 3 both ask for 2, the first
  // request makes it and the second finds it there. The exchange leaves the list empty for the
  // next frame.
  for (const int order : std::exchange(pending_, {})) {
    if (!locations_.contains(order)) Create(order), isChanged = true;
  }
  if (isChanged) UpdateLine();
}

}  // namespace match3
