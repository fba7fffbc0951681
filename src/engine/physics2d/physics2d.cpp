/*
 * Answers point, circle and ray queries from the Box2D world. World2D::Read() runs before the
 * search, so that fixtures match the nodes' present poses, and nothing is found while there is no
 * world. Box2D reports fixtures, of which one collider may have several, so results are filtered
 * by layer and trigger setting and merged into one entry per Shape2D. CollidersUnder() walks the
 * shapes itself and ignores the trigger setting.
 */
#include "engine/physics2d/physics2d.hpp"

#include <algorithm>

#include "engine/physics/sane_values.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine::Physics2D {
namespace {

// Stands in for "no limit": beyond it Box2D's hit points would lose their precision.
constexpr float kLongestRay = 1e4f;
constexpr float kShortestRay = 1e-4f;

bool IsSought(b2Fixture* fixture, uint32_t mask) {
  return (mask & MaskOfLayer(Shape2D::Of(fixture).node.layer)) &&
         (!fixture->IsSensor() || Settings().queriesHitTriggers);
}

// The shapes near a circle that have a fixture which passes `test`.
template <class Test>
std::vector<Shape2D*> ShapesNear(Vec2 center, float radius, uint32_t mask, const Test& test) {
  struct Collector : b2QueryCallback {
    std::vector<b2Fixture*> near;
    bool ReportFixture(b2Fixture* fixture) override {
      near.push_back(fixture);
      return true;
    }
  } collector;
  b2World* world = World2D::Get().Read();
  if (!world || !sane::InRange(center) || !(radius >= 0)) return {};
  // Box2D compares enlarged boxes here, so fixtures that the circle does not touch may be reported
  // too; `test` settles it.
  world->QueryAABB(&collector, {ToBox2D(center - radius), ToBox2D(center + radius)});

  std::vector<Shape2D*> shapes;
  for (b2Fixture* fixture : collector.near) {
    if (IsSought(fixture, mask) && test(fixture)) shapes.push_back(&Shape2D::Of(fixture));
  }
  // A shape is listed once for each fixture that passes. Sorting by serial puts the copies side by
  // side for unique() and leaves the result in order of enabling.
  std::ranges::sort(shapes, {}, &Shape2D::serial);
  shapes.erase(std::unique(shapes.begin(), shapes.end()), shapes.end());
  return shapes;
}

std::vector<Shape2D*> ShapesAround(Vec2 point, uint32_t mask) {
  return ShapesNear(point, 0, mask, [&](b2Fixture* fixture) { return fixture->TestPoint(ToBox2D(point)); });
}

std::vector<Handle<Collider2D>> CollidersOf(const std::vector<Shape2D*>& shapes) {
  std::vector<Handle<Collider2D>> colliders;
  for (Shape2D* shape : shapes) colliders.push_back(&shape->collider);
  return colliders;
}

struct RayCollector : b2RayCastCallback {
  struct Crossing {
    b2Fixture* fixture;
    b2Vec2 point, normal;
    float fraction;
  };
  std::vector<Crossing> crossings;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    crossings.push_back({fixture, point, normal, fraction});
    // Returning 1 keeps the ray at full length, so that every crossing is gathered; they come in
    // no order of distance.
    return 1;
  }
};

}  // namespace

Physics2DSettings& Settings() { return World2D::Get().settings; }

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  const auto hits = RaycastAll(origin, direction, distance, mask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  b2World* world = World2D::Get().Read();
  if (!world || !sane::InRange(origin) || !sane::InRange(direction)) return {};
  direction = Normalized(direction);
  distance = sane::Within(distance, 0, kLongestRay);

  std::vector<RaycastHit2D> hits;
  std::vector<Shape2D*> seen = ShapesAround(origin, mask);
  if (Settings().queriesStartInColliders) {
    for (Shape2D* shape : seen) hits.push_back({&shape->collider, origin, -direction, 0});
  }
  const Vec2 end = origin + direction * distance;
  // Measured after rounding, since Box2D asserts on a ray without length: near x = 4096 floats lie
  // about 0.0005 apart, so a distance of 0.0002 would leave `end` equal to `origin`.
  if (Distance(origin, end) < kShortestRay) return hits;

  RayCollector collector;
  world->RayCast(&collector, ToBox2D(origin), ToBox2D(end));
  std::ranges::sort(collector.crossings, {},
                    [](const auto& c) { return std::pair(c.fraction, Shape2D::Of(c.fixture).serial); });
  for (const auto& crossing : collector.crossings) {
    Shape2D* shape = &Shape2D::Of(crossing.fixture);
    // `seen` begins with the shapes around the origin, so their outlines give no second hit, even
    // when the settings leave them unreported. For other shapes the sort makes the first crossing
    // the nearest, and later ones are dropped.
    if (!IsSought(crossing.fixture, mask) || std::ranges::count(seen, shape) > 0) continue;
    seen.push_back(shape);
    hits.push_back(
        {&shape->collider, FromBox2D(crossing.point), FromBox2D(crossing.normal), crossing.fraction * distance});
  }
  return hits;
}

std::vector<Handle<Collider2D>> OverlapPointAll(Vec2 point, uint32_t mask) {
  return CollidersOf(ShapesAround(point, mask));
}

std::vector<Handle<Collider2D>> OverlapCircleAll(Vec2 center, float radius, uint32_t mask) {
  b2CircleShape circle;
  circle.m_radius = sane::Within(radius, 0);
  return CollidersOf(ShapesNear(center, circle.m_radius, mask, [&](b2Fixture* fixture) {
    return b2TestOverlap(&circle, 0, fixture->GetShape(), 0, {ToBox2D(center), b2Rot(0)},
                         fixture->GetBody()->GetTransform());
  }));
}

std::vector<Handle<Collider2D>> CollidersUnder(const Ray& ray, uint32_t mask) {
  World2D& world = World2D::Get();
  if (!world.Read() || ray.direction.z == 0) return {};
  std::vector<Handle<Collider2D>> colliders;
  for (const auto& shape : world.Shapes()) {
    // How far along the ray the node's plane lies: from z = -10 with direction z 0.5, the plane z
    // = 0 is met at 20. A negative value lies behind the origin.
    const float along = (shape->node.Position().z - ray.origin.z) / ray.direction.z;
    if (along >= 0 && (mask & MaskOfLayer(shape->node.layer)) && shape->Contains(ray.At(along)))
      colliders.push_back(&shape->collider);
  }
  return colliders;
}

}  // namespace engine::Physics2D
