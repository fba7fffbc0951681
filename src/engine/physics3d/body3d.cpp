/*
 * Carries a rigid body through one physics step. BeginStep spends the force and torque gathered so
 * far, has Compose rebuild the Bullet body when IsCurrent finds it out of date, and gives Bullet
 * the pose and velocities; EndStep copies the result back. Bullet places a body by its centre of
 * mass, so both convert through centerOfMass_. EndStep uses rigid_ unchecked and must run only
 * while the body is dynamic.
 */
#include "engine/physics3d/body3d.hpp"

#include <algorithm>

#include "engine/physics/sane_values.hpp"

namespace engine {
namespace {

// The share of its thinnest half extent that a body may travel between two looks for contacts.
constexpr float kSafeTravel = 0.4f;

// Gives a factor of 1 for a free axis and 0 for a frozen one: freezing y alone yields (1, 0, 1).
Vec3 FreeAxes(glm::bvec3 frozen) { return Vec3(glm::not_(frozen)); }

// Two rows of a rotation settle the third, so comparing two is enough.
bool AreAlike(const btTransform& a, const btTransform& b, float slack) {
  return a.getOrigin().distance(b.getOrigin()) < slack && a.getBasis()[0].distance(b.getBasis()[0]) < 1e-3f &&
         a.getBasis()[1].distance(b.getBasis()[1]) < 1e-3f;
}

}  // namespace

void Body3D::BeginStep(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings, float step) {
  Rigidbody& c = component;
  // Taken before any return, so that a kinematic or refused body does not save up force and
  // release it later.
  Vec3 force = std::exchange(*c.force_, {});
  const Vec3 torque = std::exchange(*c.torque_, {});
  const bool hasPose = c.isKinematic || sane::InRange(node.LocalToWorld());
  // The exchange remembers the last state, so the error is logged when the pose turns bad and not
  // again at each step.
  if (std::exchange(hadPose_, hasPose) && !hasPose) Log::Error("Body of {} refused: {}", node.Path(), sane::kBadPose);
  if (c.isKinematic || !hasPose) {
    c.velocity = c.angularVelocity = {};
    return Dissolve();
  }

  if (!IsCurrent(settings.layers)) Compose(world, settings.layers);
  // Compose leaves poseVersion_ empty, which equals no version: a new body is therefore placed
  // here too.
  if (poseVersion_ != node.PoseVersion()) {
    rigid_->setCenterOfMassTransform(ToBullet(node.Position() + node.Rotation() * centerOfMass_, node.Rotation()));
    // What it touched where it was must not hold it where it is put.
    world.getPairCache()->cleanProxyFromPairs(rigid_->getBroadphaseHandle(), world.getDispatcher());
  }
  // The whole body takes the friction and restitution of its first solid.
  if (HasSolids()) {
    const btCollisionObject& surface = Solid(0).Object();
    rigid_->setFriction(surface.getFriction());
    rigid_->setRestitution(surface.getRestitution());
  }
  // Accelerate divides by the mass, so gravity is multiplied by it here.
  if (c.useGravity) force += settings.gravity * mass_;
  Accelerate(force, torque, step);

  // At speed 3 and a step of 0.02 the travel is 0.06. With a radius of 0.5 the reach is 0.61, and
  // with a thinnest half extent of 0.05 the step needs 0.06 / (0.4 * 0.05) = 3 parts.
  const float travel = Length(c.velocity) * step;
  const Vec3 center = FromBullet(rigid_->getCenterOfMassPosition());
  const float reach = radius_ * 1.1f + travel;
  reach_ = {center - reach, center + reach};
  substepsNeeded_ = travel / (kSafeTravel * thinnest_);
}

void Body3D::Accelerate(Vec3 force, Vec3 torque, float step) {
  Rigidbody& c = component;
  c.velocity += force * (step / mass_);
  c.angularVelocity += FromBullet(rigid_->getInvInertiaTensorWorld() * ToBullet(torque)) * (step * kRadToDeg);
  // Dividing, where subtracting could overshoot, keeps drag from reversing the motion: a drag of
  // 50 at a step of 0.02 halves the velocity.
  c.velocity *= FreeAxes(c.freezePosition) / (1 + step * sane::Within(c.drag, 0));
  c.angularVelocity *= FreeAxes(c.freezeRotation) / (1 + step * sane::Within(c.angularDrag, 0));
  c.angularVelocity = ClampLength(c.angularVelocity, sane::Within(c.maxAngularVelocity, 0));
  sane::Motion(c.velocity, node);
  sane::Motion(c.angularVelocity, node);

  // Zeroing the velocity is not enough: contacts could still push along a frozen axis during the
  // step, and these factors stop that. The component counts angular velocity in degrees, Bullet in
  // radians.
  rigid_->setLinearFactor(ToBullet(FreeAxes(c.freezePosition)));
  rigid_->setAngularFactor(ToBullet(FreeAxes(c.freezeRotation)));
  rigid_->setLinearVelocity(ToBullet(c.velocity));
  rigid_->setAngularVelocity(ToBullet(c.angularVelocity * kDegToRad));
}

void Body3D::EndStep() {
  const btTransform& pose = rigid_->getCenterOfMassTransform();
  const btQuaternion q = pose.getRotation();
  node.SetRotation({q.w(), q.x(), q.y(), q.z()});
  node.SetPosition(FromBullet(pose(ToBullet(-centerOfMass_))));
  // Noted after the two writes above, so that the next BeginStep moves the body only if something
  // else has moved the node.
  poseVersion_ = node.PoseVersion();
  component.velocity = FromBullet(rigid_->getLinearVelocity());
  component.angularVelocity = FromBullet(rigid_->getAngularVelocity()) * kRadToDeg;
}

// The body must leave the world before it is destroyed, and goes before the shape it points to.
// Without a body this does nothing, so repeated calls are harmless.
void Body3D::Dissolve() {
  if (!rigid_) return;
  world_->removeRigidBody(rigid_.get());
  rigid_.reset();
  shape_.reset();
  solids_.clear();
  poseVersion_.reset();
}

btTransform Body3D::PoseOf(Shape3D& shape) const {
  const Quat unturn = glm::conjugate(node.Rotation()), turn = unturn * shape.node.Rotation();
  return ToBullet(unturn * (shape.node.Position() - node.Position()) + turn * shape.form.center, turn);
}

// Without solids both masks are 0, and the body meets nothing.
std::pair<int, int> Body3D::Filter(const CollisionLayers& layers) const {
  uint32_t group = 0, mask = 0;
  for (const Member& solid : solids_) {
    group |= MaskOfLayer(solid.shape->node.layer);
    mask |= layers.Partners(solid.shape->node.layer);
  }
  return {static_cast<int>(group), static_cast<int>(mask)};
}

// A shape that comes, goes or changes dissolves the body itself; this looks for the rest.
bool Body3D::IsCurrent(const CollisionLayers& layers) const {
  if (!rigid_ || mass_ != sane::Mass(component.mass)) return false;
  const btBroadphaseProxy& proxy = *rigid_->getBroadphaseHandle();
  // Floats get coarser far from the origin, so the slack grows: at a distance of 10000 it is
  // 0.011.
  const float slack = 1e-3f + 1e-6f * Length(node.Position());
  return Filter(layers) == std::pair(proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask) &&
         std::ranges::all_of(solids_, [&](const Member& m) { return AreAlike(m.pose, PoseOf(*m.shape), slack); });
}

void Body3D::Compose(btDiscreteDynamicsWorld& world, const CollisionLayers& layers) {
  Dissolve();
  float volume = 0;
  Vec3 moment;
  thinnest_ = INFINITY;
  for (Shape3D* shape : shapes) {
    if (!shape->IsSolid()) continue;
    shape->SetObstacle(nullptr);
    solids_.push_back({shape, PoseOf(*shape)});
    const Bounds box = shape->form.BoundsAt(-shape->form.center, Quat());
    // The floor gives a flat box some volume and keeps thinnest_, a divisor in BeginStep, above
    // zero.
    const Vec3 half = glm::max(box.Extents(), 1e-3f);
    thinnest_ = std::min({thinnest_, half.x, half.y, half.z});
    volume += half.x * half.y * half.z;
    moment += half.x * half.y * half.z * FromBullet(solids_.back().pose(ToBullet(box.Center())));
  }

  mass_ = sane::Mass(component.mass);
  // Solids weigh by the volume of their boxes. Half extents of 1 at x = 0 and of 0.5 at x = 9
  // weigh 1 and 0.125, which puts the centre at 1.125 / 1.125 = 1.
  centerOfMass_ = HasSolids() ? moment / volume : Vec3(0);
  btVector3 inertia(mass_, mass_, mass_);
  if (HasSolids()) {
    auto compound = std::make_unique<btCompoundShape>();
    for (const Member& solid : solids_) {
      // The compound only points to the child shapes, so they must outlive it. Shifting them puts
      // the centre of mass at its origin.
      compound->addChildShape(ToBullet(-centerOfMass_, Quat()) * solid.pose, solid.shape->Object().getCollisionShape());
    }
    // A compound weighs like the box around it, which would make a ball roll too sluggishly.
    const bool isBall = solids_.size() == 1 && compound->getChildShape(0)->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    (isBall ? compound->getChildShape(0) : compound.get())->calculateLocalInertia(mass_, inertia);
    radius_ = compound->getAngularMotionDisc();
    shape_ = std::move(compound);
  } else {
    shape_ = std::make_unique<btEmptyShape>();
  }

  rigid_ = std::make_unique<btRigidBody>(mass_, nullptr, shape_.get(), inertia);
  rigid_->setUserPointer(this);
  // A sleeping body would ignore the velocities that BeginStep sets.
  rigid_->setActivationState(DISABLE_DEACTIVATION);
  // BeginStep has already added gravity; Bullet's own would count it twice.
  rigid_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  const auto [group, mask] = Filter(layers);
  world.addRigidBody(rigid_.get(), group, mask);
  world_ = &world;
}

}  // namespace engine
