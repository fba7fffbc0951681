#include "engine/physics2d/body2d.hpp"

#include "engine/physics/sane_values.hpp"

namespace engine {
namespace {

Quat TurnAboutZ(float radians) { return {std::cos(radians / 2), 0, 0, std::sin(radians / 2)}; }

b2BodyType ToBox2D(BodyType2D type) {
  if (type == BodyType2D::Dynamic) return b2_dynamicBody;
  return type == BodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Body* CreateBody(b2World& world) {
  const b2BodyDef definition;
  return world.CreateBody(&definition);
}

struct Waker : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

Body2D::Body2D(b2World& world, Node& node, Rigidbody2D* component, b2Body* ground)
    : node(node), component(component), b2(CreateBody(world)), ground_(ground) {}

Body2D::~Body2D() { b2->GetWorld()->DestroyBody(b2); }

bool Body2D::Read() {
  const bool isPlaced = poseVersion_ != node.PoseVersion() && ReadPose();
  if (component) ReadSettings();
  return isPlaced;
}

bool Body2D::ReadPose() {
  const bool isFirst = !poseVersion_;
  poseVersion_ = node.PoseVersion();
  if (matrix_ == node.LocalToWorld()) return false;
  matrix_ = node.LocalToWorld();
  ++placements;

  const bool hadPose = std::exchange(hasPose, sane::InRange(matrix_));
  if (!hasPose) {
    if (component && (hadPose || isFirst)) Log::Error("Body of {} refused: {}", node.Path(), sane::kBadPose);
    return false;
  }
  const Vec3 position = node.Position(), right = node.Right();
  const float angle = std::atan2(right.y, right.x);
  tilt_ = TurnAboutZ(-angle) * node.Rotation();
  depth_ = position.z;
  // Hinges count whole turns, so the angle stays near the one before.
  const float turns = std::round((b2->GetAngle() - angle) / (2 * kPi));
  b2->SetTransform(engine::ToBox2D(Vec2(position)), angle + turns * 2 * kPi);
  if (settings_) Hold();
  WakeNeighbours();
  return true;
}

void Body2D::ReadSettings() {
  const Rigidbody2D& c = *component;
  const Settings now{c.bodyType,         c.simulated && hasPose,
                     c.freezePosition.x, c.freezePosition.y,
                     c.freezeRotation,   c.continuous,
                     c.canSleep,         c.mass,
                     c.gravityScale,     c.drag,
                     c.angularDrag};
  if (settings_ == now) return;
  settings_ = now;
  b2->SetType(ToBox2D(now.type));
  b2->SetEnabled(now.isSimulated);
  b2->SetFixedRotation(now.freezeRotation);
  b2->SetBullet(now.continuous);
  b2->SetSleepingAllowed(now.canSleep);
  b2->SetGravityScale(sane::InRange(now.gravityScale) ? now.gravityScale : 0);
  b2->SetLinearDamping(sane::Within(now.drag, 0));
  b2->SetAngularDamping(sane::Within(now.angularDrag, 0));
  // A new type drops the contacts. This has them found again before the next step instead of after it.
  b2->SetTransform(b2->GetPosition(), b2->GetAngle());
  Hold();
  WakeNeighbours();
  isMassStale = true;
}

// The solver treats a frozen axis as a joint, so what pushes the body is stopped as by a wall, and whatever the joint
// lets slip in a step is put back after it.
void Body2D::Hold() {
  if (hold_) b2->GetWorld()->DestroyJoint(std::exchange(hold_, nullptr));
  const Settings& now = *settings_;
  heldAt_ = FromBox2D(b2->GetPosition());
  if (!ground_ || now.type != BodyType2D::Dynamic || !(now.freezeX || now.freezeY)) return;
  if (now.freezeX && now.freezeY) {
    b2RevoluteJointDef pin;
    pin.Initialize(ground_, b2, b2->GetPosition());
    hold_ = b2->GetWorld()->CreateJoint(&pin);
  } else {
    b2WheelJointDef line;  // without a spring it is a rail that lets the body turn
    line.Initialize(ground_, b2, b2->GetPosition(), now.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
    hold_ = b2->GetWorld()->CreateJoint(&line);
  }
}

Vec2 Body2D::Frozen(Vec2 motion) const {
  if (!settings_) return motion;
  return {settings_->freezeX ? 0 : motion.x, settings_->freezeY ? 0 : motion.y};
}

void Body2D::KeepHeld() {
  if (!settings_ || !(settings_->freezeX || settings_->freezeY)) return;
  const Vec2 position = FromBox2D(b2->GetPosition());
  const Vec2 held(settings_->freezeX ? heldAt_.x : position.x, settings_->freezeY ? heldAt_.y : position.y);
  if (held != position) b2->SetTransform(engine::ToBox2D(held), b2->GetAngle());
  b2->SetLinearVelocity(engine::ToBox2D(Frozen(FromBox2D(b2->GetLinearVelocity()))));
}

void Body2D::ReadMotion() {
  Rigidbody2D& c = *component;
  if (!isMassStale && c.velocity == velocity_ && c.angularVelocity == angularVelocity_) return;
  if (std::exchange(isMassStale, false)) SpreadMass();
  sane::Motion(c.velocity, node);
  sane::Motion(c.angularVelocity, node);
  c.velocity = Frozen(c.velocity);
  b2->SetLinearVelocity(engine::ToBox2D(c.velocity));
  b2->SetAngularVelocity(c.freezeRotation ? 0 : c.angularVelocity * kDegToRad);
  velocity_ = c.velocity;
  angularVelocity_ = c.angularVelocity;
}

// Evenly over the solid fixtures. They have no density, so Box2D never sums them itself: it would assert on a small
// shape far from its body's origin, whose inertia drowns in rounding.
void Body2D::SpreadMass() {
  float area = 0, inertia = 0;
  Vec2 moment;
  for (b2Fixture* fixture = b2->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    moment += piece.mass * FromBox2D(piece.center);
    inertia += piece.I;
  }
  const float mass = sane::Mass(component->mass);
  const Vec2 center = area > 0 ? moment / area : Vec2(0);
  const float spread = area > 0 ? std::max(inertia / area, SqrLength(center) * 1.0001f + 1e-8f) : 1;
  const b2MassData whole{mass, engine::ToBox2D(center), mass * spread};
  b2->SetMassData(&whole);
}

Vec2 Body2D::ApplyForce() {
  Vec2 force = std::exchange(*component->force_, {});
  if (force == Vec2(0) || !b2->IsEnabled()) return {};
  sane::Motion(force, node);
  b2->ApplyForceToCenter(engine::ToBox2D(force), true);
  return force;
}

void Body2D::Write() {
  if (!b2->IsEnabled()) return;
  KeepHeld();
  const Vec2 velocity = FromBox2D(b2->GetLinearVelocity());
  const float angularVelocity = b2->GetAngularVelocity() * kRadToDeg;
  const bool wasMoving = velocity_ != Vec2(0) || angularVelocity_ != 0;
  component->velocity = velocity_ = velocity;
  component->angularVelocity = angularVelocity_ = angularVelocity;

  // A dynamic body stays where it is, even asleep, when a body above it has just carried its node away.
  const bool ownsPose = b2->GetType() == b2_dynamicBody
                            ? b2->IsAwake() || wasMoving || poseVersion_ != node.PoseVersion()
                            : b2->GetType() == b2_kinematicBody && wasMoving;
  if (!ownsPose) return;
  node.SetPosition(Vec3(FromBox2D(b2->GetPosition()), depth_));
  node.SetRotation(TurnAboutZ(b2->GetAngle()) * tilt_);
  poseVersion_ = node.PoseVersion();
  matrix_ = node.LocalToWorld();
}

glm::mat3x2 Body2D::FrameOf(const Node& inner) const {
  const Mat4& world = inner.LocalToWorld();
  const auto unturned = [&](Vec2 v) { return FromBox2D(b2MulT(b2->GetTransform().q, engine::ToBox2D(v))); };
  return {unturned(world[0]), unturned(world[1]), unturned(world[3] - node.LocalToWorld()[3])};
}

void Body2D::WakeNeighbours() {
  if (!b2->IsEnabled()) return;
  b2->SetAwake(true);
  for (b2ContactEdge* edge = b2->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  if (b2->GetType() == b2_dynamicBody) return;  // awake itself, it wakes whatever it meets
  Waker waker;
  for (b2Fixture* fixture = b2->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2->GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
  }
}

}  // namespace engine
