/*
 * Runs the fixed 3D step: ties shapes to bodies, reads what game code changed, lets Bullet move
 * the dynamic bodies among the obstacles in their reach, and then looks for trigger overlaps.
 * Touches gather in a ledger and are told to listeners last. Bullet's world is made at first use
 * and dropped once no body and no shape is left. Components enter and leave through OnEnable and
 * OnDisable, and each such change empties linkedTree_, which forces a relink in the next step that
 * simulates.
 */
#include "engine/physics3d/world3d.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/body_index.hpp"

namespace engine {
namespace {

constexpr int kMostSubsteps = 128;
constexpr float kTouchingDistance = 2e-3f;

Touch::Side SideOf(Shape3D& shape) { return {&shape.collider, shape.body ? &shape.body->component : nullptr}; }

Vec3 VelocityOf(const Shape3D& shape) { return shape.body ? shape.body->component.velocity : Vec3(0); }

// A rigid body's user pointer is a Body3D, a plain object's a Shape3D, so the kind must be known
// before the cast. The child index picks the collider within a body.
Shape3D& ShapeOf(const btCollisionObject& object, int childIndex) {
  if (btRigidBody::upcast(&object)) return static_cast<Body3D*>(object.getUserPointer())->Solid(childIndex);
  return *static_cast<Shape3D*>(object.getUserPointer());
}

bool IsHeard(const Shape3D& shape) {
  return shape.node.Get<ContactListener>() || (shape.body && shape.body->node.Get<ContactListener>());
}

// The ledger calls this for each touch it delivers. Only the start of a solid contact carries
// point, normal and velocity; the other three notices name just the other collider.
void Tell(const Touch& touch, bool isEnter) {
  const auto other = Handle<Collider>::FromId(touch.other.collider.Id());
  touch.TellOwn<ContactListener>([&](ContactListener& listener) {
    if (touch.isTrigger) return isEnter ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
    if (!isEnter) return listener.OnCollisionExit(other);
    listener.OnCollisionEnter(
        {other, touch.other.body.As<Rigidbody>(), touch.point, touch.normal, touch.relativeVelocity});
  });
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize =
      256;  // they overflow safely
  return info;
}

}  // namespace

struct World3D::Simulation {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  Simulation() {
    // Overlap is pushed out without being turned into speed, however shallow it is.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Contacts that close slower than this do not bounce, whatever their bounciness, so that
    // bodies come to rest.
    world.getSolverInfo().m_restitutionVelocityThreshold = 1;
  }
};

World3D::World3D() {
  // The bouncier side decides: 0.2 against 0.8 gives 0.8, where Bullet's own rule multiplies them
  // to 0.16. The callback is global to Bullet, not part of one simulation.
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
  };
}

World3D::~World3D() = default;

btDiscreteDynamicsWorld& World3D::Bullet() {
  if (!simulation_) simulation_ = std::make_unique<Simulation>();
  return simulation_->world;
}

// Bullet's order of work depends on what it has held before, so each game gets a fresh one and plays out the same.
void World3D::CloseIfEmpty() {
  if (bodies_.empty() && shapes_.empty()) simulation_.reset();
}

void World3D::Add(Rigidbody& component) {
  bodies_.push_back(std::make_unique<Body3D>(component));
  linkedTree_.reset();
}

void World3D::Add(Collider& collider) {
  shapes_.push_back(std::make_unique<Shape3D>(collider));
  linkedTree_.reset();
}

void World3D::Remove(Rigidbody& component) {
  // Shapes forget the body before it is destroyed, or their Discard would later dissolve a dead
  // one.
  for (const auto& shape : shapes_) {
    if (shape->body && &shape->body->component == &component) shape->body = nullptr;
  }
  std::erase_if(bodies_, [&](const auto& body) { return &body->component == &component; });
  linkedTree_.reset();
  CloseIfEmpty();
}

void World3D::Remove(Collider& collider) {
  std::erase_if(shapes_, [&](const auto& shape) { return &shape->collider == &collider; });
  // The body's list names the erased shape until Relink fills the lists anew, hence the reset.
  linkedTree_.reset();
  CloseIfEmpty();
}

void World3D::Relink() {
  linkedTree_ = Node::TreeVersion();
  const BodyIndex<Body3D> index(bodies_);
  for (const auto& body : bodies_) body->shapes.clear();
  for (const auto& shape : shapes_) {
    Body3D* body = index.Nearest(&shape->node);
    if (body) body->shapes.push_back(shape.get());
    // Every list is refilled, but only a body that gains or loses a shape is dissolved, so a
    // change elsewhere in the tree leaves built bodies alone.
    if (body == shape->body) continue;
    if (body) body->Dissolve();
    if (shape->body) shape->body->Dissolve();
    shape->body = body;
  }
}

void World3D::FixedStep() {
  ledger_.EndAll();
  const auto isTrigger = [](const auto& shape) { return shape->collider.isTrigger; };
  // Asks the collider itself, since the shape's own copy of the flag is as old as the last Read.
  // EndAll and Deliver run in any case, so that old touches can still end.
  if (!bodies_.empty() || std::ranges::any_of(shapes_, isTrigger)) {
    if (linkedTree_ != Node::TreeVersion()) Relink();
    for (const auto& shape : shapes_) shape->Read();
    MoveBodies();
    RecordTriggers();
  }
  // Listeners may add or remove colliders, so they are called when no loop over shapes_ is
  // running.
  ledger_.Deliver(true, Tell);
}

void World3D::MoveBodies() {
  const float step = Time::FixedStep();
  std::vector<Body3D*> movers;
  for (const auto& body : bodies_) {
    body->BeginStep(Bullet(), settings, step);
    if (body->IsDynamic()) movers.push_back(body.get());
  }
  if (movers.empty()) return;

  const int substeps = PlaceObstacles(movers);
  Bullet().getSolverInfo().m_numIterations = std::max(settings.solverIterations, 1);
  for (int i = 0; i < substeps; ++i) {
    // With 0 as its limit Bullet takes exactly the time given, in one go; this loop does the
    // dividing.
    Bullet().stepSimulation(step / substeps, 0);
    // Read after each part, since a fast body can touch and part again within one step.
    RecordCollisions();
  }
  for (Body3D* body : movers) body->EndStep();
  // Read again after every mover has ended its step, so that RecordTriggers tests the bounds of
  // the new poses.
  for (Body3D* body : movers) {
    for (Shape3D* shape : body->shapes) shape->Read();
  }
}

// Gives Bullet only the solids that a dynamic body could reach, and answers in how many parts to take the step.
// Bullet's own continuous test does not cover compound shapes; debris that flies far from everything asks for none.
int World3D::PlaceObstacles(const std::vector<Body3D*>& movers) {
  float substeps = 1;
  for (const auto& shape : shapes_) {
    if (!shape->IsSolid()) continue;
    // A dynamic body's shapes are in Bullet through the body, so they never become obstacles, yet
    // they still raise the number of substeps for a mover that can reach them.
    const bool isMoving = shape->body && shape->body->IsDynamic();
    bool isInReach = false;
    for (const Body3D* mover : movers) {
      if (!mover->HasSolids() || mover == shape->body) continue;
      if (!Overlap(mover->Reach(), isMoving ? shape->body->Reach() : shape->bounds)) continue;
      isInReach = true;
      substeps = std::max(substeps, mover->SubstepsNeeded());
    }
    shape->SetObstacle(isInReach && !isMoving ? &Bullet() : nullptr, settings.layers.Partners(shape->node.layer));
  }
  return std::min(CeilToInt(substeps), kMostSubsteps);
}

void World3D::RecordCollisions() {
  const btCollisionDispatcher& dispatcher = simulation_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // A small gap counts as touching; a wider one only if the contact pushed. At a gap of 0.005,
      // a ball that has just bounced is recorded and one merely passing is not.
      if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
      Shape3D &a = ShapeOf(*manifold.getBody0(), point.m_index0), &b = ShapeOf(*manifold.getBody1(), point.m_index1);
      const Vec3 onObstacle =
          FromBullet(manifold.getBody0()->isStaticObject() ? point.m_positionWorldOnA : point.m_positionWorldOnB);
      ledger_.Begin(
          {SideOf(a), SideOf(b), false, onObstacle, FromBullet(point.m_normalWorldOnB), VelocityOf(b) - VelocityOf(a)});
    }
  }
}

void World3D::RecordTriggers() {
  for (size_t i = 0; i < shapes_.size(); ++i) {
    Shape3D& trigger = *shapes_[i];
    if (!trigger.Exists() || trigger.IsSolid()) continue;
    const uint32_t partners = settings.layers.Partners(trigger.node.layer);
    for (size_t j = 0; j < shapes_.size(); ++j) {
      Shape3D& other = *shapes_[j];
      if (!Overlap(trigger.bounds, other.bounds) || !other.Exists()) continue;
      // Triggers 2 and 5 are thus tested once, from 2; a solid is tested whatever its place.
      if (!other.IsSolid() && j <= i) continue;  // two triggers are one pair
      if (&trigger.node == &other.node || (trigger.body && trigger.body == other.body)) continue;
      if (!(partners & MaskOfLayer(other.node.layer)) || !(IsHeard(trigger) || IsHeard(other))) continue;
      // Comes after all the cheap tests, because it may have to build Bullet shapes for both.
      if (other.Overlaps(Bullet(), trigger.Object())) ledger_.Begin({SideOf(trigger), SideOf(other), true});
    }
  }
}

// Here rather than with their classes, which then need nothing of Bullet.
void Collider::OnEnable() { World3D::Get().Add(*this); }
void Collider::OnDisable() { World3D::Get().Remove(*this); }
void Rigidbody::OnEnable() { World3D::Get().Add(*this); }

// Forces gathered for a step that never came must not act when the body is enabled again.
void Rigidbody::OnDisable() {
  *force_ = *torque_ = {};
  World3D::Get().Remove(*this);
}

}  // namespace engine
