#include "engine/physics2d/world2d.hpp"

#include <map>

#include "engine/core/time.hpp"
#include "engine/physics/body_index.hpp"
#include "engine/physics/sane_values.hpp"

namespace engine {
namespace {

// Box2D finds no direction in which to part bodies that lie at exactly one point, and parts those on one line only
// along it. So the n-th body that is put at a point goes a hair's breadth out along a sunflower's spiral.
b2Vec2 Nudge(int n) {
  constexpr float kGoldenAngle = 137.508f, kSpacing = 1e-3f;
  return ToBox2D(Rotated({kSpacing * std::sqrt(static_cast<float>(n)), 0}, n * kGoldenAngle));
}

template <class T>
void Erase(std::vector<std::unique_ptr<T>>& list, T*& entry) {
  std::erase_if(list, [gone = std::exchange(entry, nullptr)](const auto& each) { return each.get() == gone; });
}

bool IsTrigger(b2Contact* contact) { return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(); }

Touch::Side SideOf(b2Fixture* fixture) {
  Shape2D& shape = Shape2D::Of(fixture);
  return {&shape.collider, shape.body->component};
}

void Tell(const Touch& touch, bool isEnter) {
  const auto other = Handle<Collider2D>::FromId(touch.other.collider.Id());
  touch.TellOwn<ContactListener2D>([&](ContactListener2D& listener) {
    if (touch.isTrigger) return isEnter ? listener.OnTriggerEnter2D(other) : listener.OnTriggerExit2D(other);
    if (!isEnter) return listener.OnCollisionExit2D(other);
    listener.OnCollisionEnter2D(
        {other, touch.other.body.As<Rigidbody2D>(), touch.point, touch.normal, touch.relativeVelocity});
  });
}

// What a body's solid parts could pass through in one step and still be pushed back the way they came: half the
// thinnest of them. A wall may be a line with no thickness at all.
float SafeTravel(const b2Body& body) {
  float thinnest = INFINITY;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    const b2Shape& shape = *fixture->GetShape();
    float thickness = 0;
    if (shape.GetType() == b2Shape::e_circle) thickness = shape.m_radius;
    if (shape.GetType() == b2Shape::e_polygon) {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      thickness = INFINITY;
      for (int i = 0; i < polygon.m_count; ++i)
        thickness = std::min(thickness, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
      thickness += polygon.m_radius;
    }
    thinnest = std::min(thinnest, thickness);
  }
  return thinnest / 2;
}

// The farthest that any point of the body's solid parts lies from its centre of mass.
float Reach(const b2Body& body) {
  float farthest = 0;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    const b2AABB& box = fixture->GetAABB(0);
    const b2Vec2 from = body.GetWorldCenter();
    const b2Vec2 away{std::max(std::abs(box.lowerBound.x - from.x), std::abs(box.upperBound.x - from.x)),
                      std::max(std::abs(box.lowerBound.y - from.y), std::abs(box.upperBound.y - from.y))};
    farthest = std::max(farthest, away.Length());
  }
  return farthest;
}

}  // namespace

b2World& World2D::Box2D() {
  if (!world_) {
    world_ = std::make_unique<b2World>(b2Vec2_zero);
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    const b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
  }
  return *world_;
}

// Box2D's order of work depends on what it has held before, so each game gets a fresh one and plays out the same.
void World2D::CloseIfEmpty() {
  if (bodies_.empty() && shapes_.empty()) world_.reset();
}

void World2D::Add(Rigidbody2D& component) {
  b2World& world = Box2D();
  *component.body_ = bodies_.emplace_back(std::make_unique<Body2D>(world, *component.node, &component, ground_)).get();
  linkedTree_.reset();
}

void World2D::Add(Collider2D& collider) {
  Box2D();
  *collider.shape_ = shapes_.emplace_back(std::make_unique<Shape2D>(collider)).get();
  shapes_.back()->serial = nextSerial_++;
  linkedTree_.reset();
}

void World2D::Add(HingeJoint2D& component) {
  *component.hinge_ = hinges_.emplace_back(std::make_unique<Hinge2D>(component)).get();
}

void World2D::Remove(Rigidbody2D& component) {
  for (const auto& hinge : hinges_) hinge->Forget(**component.body_);
  for (const auto& shape : shapes_) {
    if (shape->body == *component.body_) shape->AttachTo(nullptr);
  }
  Erase(bodies_, *component.body_);
  linkedTree_.reset();
  CloseIfEmpty();
}

void World2D::Remove(Collider2D& collider) {
  MarkStale((*collider.shape_)->composite);
  Erase(shapes_, *collider.shape_);
  CloseIfEmpty();
}

void World2D::Remove(HingeJoint2D& component) { Erase(hinges_, *component.hinge_); }

b2World* World2D::Read() {
  if (!world_) return nullptr;
  if (linkedTree_ != Node::TreeVersion()) Relink();
  ReadBodies();
  ReadShapes();
  for (const auto& body : bodies_) body->ReadMotion();
  ReadHinges();
  return world_.get();
}

void World2D::Relink() {
  linkedTree_ = Node::TreeVersion();
  const BodyIndex<Body2D> index(bodies_);
  for (const auto& shape : shapes_) {
    Body2D* body = index.Nearest(&shape->node);
    if (!body && !shape->carrier) shape->carrier = std::make_unique<Body2D>(*world_, shape->node, nullptr);
    shape->AttachTo(body ? body : shape->carrier.get());
  }
}

void World2D::ReadBodies() {
  std::map<std::pair<float, float>, int> placedAt;
  for (const auto& body : bodies_) {
    if (!body->Read() || body->b2->GetType() != b2_dynamicBody) continue;
    const b2Vec2 point = body->b2->GetPosition();
    const int earlier = placedAt[{point.x, point.y}]++;
    if (earlier > 0) body->b2->SetTransform(point + Nudge(earlier), body->b2->GetAngle());
  }
}

void World2D::ReadShapes() {
  for (const auto& shape : shapes_) {
    if (shape->carrier) shape->carrier->Read();
    if (!shape->Read(settings.layers)) continue;
    MarkStale(shape->composite);
    shape->composite = shape->collider.usedByComposite ? shape->node.GetInParents<CompositeCollider2D>() : nullptr;
    MarkStale(shape->composite);
  }
  for (const auto& composite : std::exchange(staleComposites_, {})) {
    if (!composite) continue;
    composite->GenerateGeometry();
    if (Shape2D* shape = *composite->shape_) shape->Read(settings.layers);
  }
}

void World2D::MarkStale(Handle<CompositeCollider2D> composite) {
  if (!composite || composite->generateOnRequest) return;
  if (std::ranges::find(staleComposites_, composite) == staleComposites_.end()) staleComposites_.push_back(composite);
}

void World2D::ReadHinges() {
  for (const auto& hinge : hinges_) {
    const auto own = hinge->component.node->Get<Rigidbody2D>();
    b2Body* other = ground_;
    if (const auto connected = hinge->component.connectedBody)
      other = *connected->body_ ? (*connected->body_)->b2 : nullptr;
    hinge->Read(own ? *own->body_ : nullptr, other);
  }
}

void World2D::FixedStep() {
  if (Read()) {
    const b2Vec2 gravity = ToBox2D(sane::InRange(settings.gravity) ? settings.gravity : Vec2(0));
    if (world_->GetGravity() != gravity) {
      world_->SetGravity(gravity);
      for (const auto& body : bodies_) body->b2->SetAwake(true);
    }
    forces_.clear();
    for (const auto& body : bodies_) forces_.push_back(body->ApplyForce());
    world_->SetContinuousPhysics(NeedsSweeps());
    world_->Step(Time::FixedStep(), std::max(settings.velocityIterations, 1), std::max(settings.positionIterations, 1));
    for (const auto& body : bodies_) body->Write();
  }
  ledger_.Deliver(settings.callbacksOnDisable, Tell);
}

// Box2D's search for the moment of impact walks every contact in the world once for each impact it finds, and takes
// a quarter of the step of a slow pile of drops, which needs none: where nothing moves a good part of its own
// thickness in one step, the step alone keeps every body on its side of every wall.
bool World2D::NeedsSweeps() const {
  const float step = Time::FixedStep();
  const auto travel = [&](const b2Body& body, Vec2 force) {
    const float reach = body.IsFixedRotation() ? 0 : Reach(body);
    float turning = std::abs(body.GetAngularVelocity());
    // A motor may bring a hinged body up to its speed within the step.
    for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
      const auto* hinge =
          edge->joint->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(edge->joint) : nullptr;
      if (hinge && hinge->IsMotorEnabled()) turning = std::max(turning, std::abs(hinge->GetMotorSpeed()));
    }
    float speed = body.GetLinearVelocity().Length() + turning * reach;
    if (body.GetType() == b2_dynamicBody)
      speed +=
          (world_->GetGravity().Length() * std::abs(body.GetGravityScale()) + Length(force) / body.GetMass()) * step;
    return speed * step;
  };
  float kinematicTravel = 0;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    const b2Body& body = *bodies_[i]->b2;
    if (body.GetType() == b2_kinematicBody && body.IsEnabled() && body.IsAwake())
      kinematicTravel = std::max(kinematicTravel, travel(body, forces_[i]));
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    const b2Body& body = *bodies_[i]->b2;
    if (body.GetType() != b2_dynamicBody || !body.IsEnabled() || !body.IsAwake()) continue;
    if (body.IsBullet() || travel(body, forces_[i]) + kinematicTravel >= SafeTravel(body)) return true;
  }
  return false;
}

void World2D::BeginContact(b2Contact* contact) {
  b2Fixture *a = contact->GetFixtureA(), *b = contact->GetFixtureB();
  Touch touch{SideOf(a), SideOf(b), IsTrigger(contact)};
  if (!touch.isTrigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 closing =
        b->GetBody()->GetLinearVelocityFromWorldPoint(point) - a->GetBody()->GetLinearVelocityFromWorldPoint(point);
    touch.point = Vec3(FromBox2D(point), 0);
    touch.normal = Vec3(-FromBox2D(manifold.normal), 0);
    touch.relativeVelocity = Vec3(FromBox2D(closing), 0);
  }
  ledger_.Begin(touch);
}

void World2D::EndContact(b2Contact* contact) {
  ledger_.End(Shape2D::Of(contact->GetFixtureA()).collider.Id(), Shape2D::Of(contact->GetFixtureB()).collider.Id(),
              IsTrigger(contact));
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) { return Shape2D::Of(a).Meets(Shape2D::Of(b)); }

}  // namespace engine
