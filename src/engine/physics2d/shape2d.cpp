/*
 * Keeps the Box2D fixtures of one collider in step with its settings and its place on the body
 * that carries it. AttachTo() sets the body, and Read() rebuilds all fixtures when the state or
 * the frame differs from that of the last build. Build() turns the described geometry into
 * circles, polygons and edges in the body's space.
 */
#include <algorithm>

#include "engine/mesh/outline.hpp"
#include "engine/physics/sane_values.hpp"
#include "engine/physics2d/body2d.hpp"

namespace engine {
namespace {

constexpr float kSmallestArea = 1e-6f;
constexpr float kShortestSide = 1e-4f;

}  // namespace

void Shape2D::AttachTo(Body2D* newBody) {
  if (body == newBody) return;
  // Must come before the switch, because the fixtures belong to the old body. The carrier goes
  // last, as it may be that old body.
  Clear();
  body = newBody;
  isBuilt_ = false;
  if (body != carrier.get()) carrier.reset();
}

bool Shape2D::Read(const CollisionLayers& layers) {
  const State now{collider.ShapeKey(),         collider.offset,    collider.material,        node.layer,
                  layers.Partners(node.layer), collider.isTrigger, collider.usedByComposite, body->hasPose};
  if (!HasMovedOnBody() && isBuilt_ && now == state_) return false;
  state_ = now;
  isBuilt_ = true;
  frame_ = body->FrameOf(node);
  Clear();
  if (!state_.isMember) Build();
  // Clear() has already marked the mass stale if there were fixtures before. The result is still
  // true, since World2D renews composites on it.
  if (fixtures_.empty()) return true;
  body->isMassStale = true;
  body->WakeNeighbours();
  return true;
}

bool Shape2D::HasMovedOnBody() {
  const uint32_t version = &node == &body->node ? body->placements : node.PoseVersion();
  if (std::exchange(poseVersion_, version) == version) return false;
  // Less than this is the rounding of a node that is only being carried along.
  const float slack = 5e-4f + 1e-6f * Length(Vec2(node.Position()));
  const glm::mat3x2 change = body->FrameOf(node) - frame_;
  // Compared with the frame of the last build, so small drifts add up until they count. At 1000
  // units out the slack is 0.0015. Put as a negation so that NaN counts as moved.
  return !(Length(change[0]) <= 1e-4f * Length(frame_[0]) && Length(change[1]) <= 1e-4f * Length(frame_[1]) &&
           Length(change[2]) <= slack);
}

void Shape2D::Build() {
  const auto geometry = collider.Describe();
  if (!geometry) return;
  if (!body->hasPose || !sane::InRange(node.LocalToWorld())) return collider.Refuse(sane::kBadPose);
  const Vec2 scale{Length(frame_[0]), Length(frame_[1])};
  if (std::min(scale.x, scale.y) < sane::kSmallestScale) return collider.Refuse(sane::kZeroScale);

  const auto placed = [&](Path2D points) {
    for (Vec2& point : points) point = frame_ * Vec3(point + collider.offset, 1);
    // One point out of range empties the whole list, which the code below takes as nothing to add.
    if (!std::ranges::all_of(points, [](Vec2 point) { return sane::InRange(point); })) points.clear();
    return points;
  };
  if (geometry->radius) {
    b2CircleShape circle;
    // A Box2D circle cannot be stretched, so the larger scale wins: radius 0.5 under a scale of 2
    // by 3 becomes 1.5.
    circle.m_radius = *geometry->radius * std::max(scale.x, scale.y);
    const Path2D center = placed({Vec2(0)});
    if (!center.empty() && circle.m_radius >= kShortestSide && sane::InRange(circle.m_radius)) {
      circle.m_p = ToBox2D(center[0]);
      AddFixture(circle);
    }
  }
  for (const Path2D& piece : geometry->pieces) AddPolygon(placed(piece));
  const Path2D line = placed(geometry->line);
  for (size_t i = 1; i < line.size(); ++i) {
    if (Distance(line[i - 1], line[i]) < kShortestSide) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(line[i - 1]), ToBox2D(line[i]));
    AddFixture(edge);
  }
  if (fixtures_.empty()) collider.Refuse(sane::kBadShape);
}

// Filled in by hand: b2PolygonShape::Set welds corners by a rule of its own and asserts on what is left.
void Shape2D::AddPolygon(Path2D corners) {
  const auto areOne = [](Vec2 a, Vec2 b) { return Distance(a, b) < kShortestSide; };
  corners.erase(std::unique(corners.begin(), corners.end(), areOne), corners.end());
  while (corners.size() > 1 && areOne(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() < 3) return;
  // Measured from a corner, as Box2D will measure it.
  Path2D fromCorner = corners;
  // Subtracts from the untouched `corners`, because fromCorner[0] becomes zero in the first pass.
  for (Vec2& corner : fromCorner) corner -= corners[0];
  const float area = Outline::SignedArea(fromCorner);
  if (std::abs(area) < kSmallestArea) return;
  // Box2D wants anticlockwise corners, and a mirrored frame turns them round. The normals below
  // rely on it too: a bottom side along (1, 0) gets (0, -1), which points outwards only in this
  // order.
  if (area < 0) std::reverse(corners.begin() + 1, corners.end());

  b2PolygonShape polygon;
  // Box2D's arrays have a fixed size, so a piece must not have more than b2_maxPolygonVertices
  // corners.
  polygon.m_count = static_cast<int>(corners.size());
  for (int i = 0; i < polygon.m_count; ++i) {
    const Vec2 side = Normalized(corners[(i + 1) % polygon.m_count] - corners[i]);
    polygon.m_vertices[i] = ToBox2D(corners[i]);
    polygon.m_normals[i] = {side.y, -side.x};
    polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(polygon.m_count));
  }
  AddFixture(polygon);
}

void Shape2D::AddFixture(const b2Shape& shape) {
  const PhysicsMaterial surface = sane::Surface(state_.material);
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.isSensor = state_.isTrigger;
  definition.friction = surface.friction;
  definition.restitution = surface.bounciness;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // CreateFixture() copies the shape, so the caller's local one may go out of scope.
  fixtures_.push_back(body->b2->CreateFixture(&definition));
}

void Shape2D::Clear() {
  if (fixtures_.empty()) return;
  body->WakeNeighbours();
  // Destroying a touching fixture calls World2D::EndContact() at once, which finds its way back to
  // this shape, so the shape must still be whole here.
  for (b2Fixture* fixture : std::exchange(fixtures_, {})) body->b2->DestroyFixture(fixture);
  body->isMassStale = true;
}

// The fixtures of a disabled body still exist and would pass TestPoint(), hence the check on the
// body.
bool Shape2D::Contains(Vec2 point) const {
  return std::ranges::any_of(fixtures_, [&](b2Fixture* fixture) { return fixture->TestPoint(ToBox2D(point)); }) &&
         body->b2->IsEnabled();
}

}  // namespace engine
