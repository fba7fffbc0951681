/*
 * Runs 3D scenes of balls, boxes and meshes and checks resting places, contact notices, forces,
 * rays and repeatability. The fixture's helpers put colliders under one root and give mesh
 * colliders a prepared cube; a recorder component notes what its node touched and keeps the last
 * collision. Tests that loop over cases remove or disable the previous case's objects, because
 * leftovers would be hit by the next. The numbers expected from forces assume a fixed step of 0.02
 * s.
 */
#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/physics.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Recorder3D : Component, ContactListener {
  std::vector<std::string> heard;
  Collision last;
  std::function<void()> onHit = [] {};

  void OnCollisionEnter(const Collision& collision) override {
    last = collision;
    heard.push_back("hit " + collision.collider->node->name);
    // Called last, because the handler may destroy this recorder.
    onHit();
  }
  void OnTriggerEnter(Handle<Collider> other) override { heard.push_back("enter " + other->node->name); }
  void OnTriggerExit(Handle<Collider> other) override { heard.push_back("exit " + other->node->name); }
};

// A closed cube from -1 to 1, after two triangles without an area and one with a corner that does not exist.
void MakeCube(MeshCollider& collider) {
  std::vector<Vec3> corners;
  std::vector<Vec2> uvs;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the sides: 5 is binary 101, so x is 1, y is -1 and z is 1.
    corners.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.f - 1.f);
    uvs.emplace_back(i & 1, i >> 1 & 1);
  }
  // The three unusable triangles take the numbers 0 to 2, so the first real one is number 3.
  std::vector<uint32_t> triangles{0, 0, 0, 2, 3, 3, 0, 1, 99};
  const uint32_t faces[][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {2, 6, 7, 3}, {4, 0, 1, 5}, {4, 6, 2, 0}, {1, 3, 7, 5}};
  // A face a, b, c, d is split along its diagonal into the triangles a, b, c and a, c, d.
  for (const auto& [a, b, c, d] : faces) triangles.insert(triangles.end(), {a, b, c, a, c, d});
  collider.SetMesh(corners, triangles, uvs);
}

class Physics3DTest : public EngineTest {
 protected:
  template <class Shape>
  Handle<Shape> Solid(const std::string& name, Vec3 at, Vec3 scale = Vec3(1), Handle<Node> parent = {}) {
    const auto node = (parent ? parent : root)->AddChild(name, at);
    node->SetLocalScale(scale);
    const auto collider = node->Add<Shape>();
    // The cube is 2 wide where a box collider is 1, so the same scale makes a mesh twice as large:
    // scale 0.01 gives a plate 0.02 thick.
    if constexpr (std::is_same_v<Shape, MeshCollider>) MakeCube(*collider);
    return collider;
  }
  Handle<Rigidbody> Ball(Vec3 at, float radius = 0.15f) {
    // The scale is the diameter, as an unscaled sphere collider has a radius of 0.5.
    return Solid<SphereCollider>("ball", at, Vec3(2 * radius))->node->Add<Rigidbody>();
  }

  Handle<Node> root = Node::Create("root");
};

TEST_F(Physics3DTest, FastBallStopsOnAThinTurningPlatform) {
  const auto tower = root->AddChild("tower"), part = tower->AddChild("part");
  const auto partBody = part->Add<Rigidbody>();
  partBody->isKinematic = true;
  // The platform has no body of its own and belongs to that of "part", which is why the ball's
  // collision names partBody, and why the recorder on "part" hears of the hit.
  const auto platform = Solid<MeshCollider>("platform", {0, 0.1f, 0}, {3, 0.01f, 3}, part);
  const auto partHears = part->Add<Recorder3D>();
  for (const float speed : {2.f, 17.f, 43.f, 150.f}) {
    SCOPED_TRACE(speed);
    const auto ball = Ball({0, 2, -1.5f});
    // With x and z held, the ball can move up and down alone, so the turning surface and the
    // sideways speed of 1 must not carry it off. At speed 150 it covers 3 units in a step, against
    // a platform 0.02 thick.
    ball->freezePosition = ball->freezeRotation = {true, false, true};
    ball->velocity = {1, -speed, 0};
    const auto recorder = ball->node->Add<Recorder3D>();
    for (int frame = 0; frame < 60; ++frame) {
      tower->Rotate({0, 11, 0});
      RunFrames();
    }
    // The platform's top is at 0.1 + 0.01 = 0.11, and the radius of 0.15 puts the resting centre
    // at 0.26.
    EXPECT_LT(Distance(ball->node->Position(), Vec3(0, 0.26f, -1.5f)), 0.01);
    EXPECT_THAT(recorder->heard, ElementsAre("hit platform"));
    EXPECT_EQ(recorder->last.body, partBody);
    EXPECT_LT(Distance(recorder->last.point, Vec3(0, 0.11f, -1.5f)), 0.02);
    EXPECT_GT(recorder->last.normal.y, 0.95);
    EXPECT_GE(recorder->last.relativeVelocity.y, speed);
    EXPECT_LT(partHears->last.normal.y, -0.95);
    ball->node->DestroyImmediate();
  }
  EXPECT_NEAR(platform->WorldBounds().max.y, 0.11, 1e-4);
}

TEST_F(Physics3DTest, ForcesActForOneStepInTheRightAxes) {
  const auto body = Ball({0, 0, 0}, 0.5f);
  body->useGravity = false;
  body->angularDrag = 0;
  body->mass = 2;
  // Turned by 90 degrees about y, the body's own z axis points along the world's x. The force
  // therefore gives 100 * 0.02 / 2 = 1 along x, for one step.
  body->node->SetEulerAngles({0, 90, 0});
  body->AddRelativeForce({0, 0, 100});
  body->AddRelativeTorque({0, 0, 10});
  RunSeconds(0.5);
  EXPECT_LT(Distance(body->velocity, Vec3(1, 0, 0)), 1e-3);
  EXPECT_LT(Distance(body->angularVelocity, Vec3(kRadToDeg, 0, 0)), 0.1)
      << "10 * 0.02 / (0.4 * 2 * 0.25) radians a second";

  body->isKinematic = true;
  // A kinematic body ignores the force and must not save it up either: after the release the speed
  // along x is still expected to be 0.
  body->AddForce({1000, 0, 0});
  body->node->SetPosition({0, 1, 0});
  body->node->SetRotation({});
  RunSeconds(0.1);
  EXPECT_EQ(body->node->Position(), Vec3(0, 1, 0));

  body->isKinematic = false;
  // The distance is taken to the ball's surface: its centre is 1 away and its radius is 0.5, so
  // half the force acts. That gives 200 * 0.02 / 2 = 2 upwards.
  body->AddExplosionForce(400, {0, 0, 0}, 1);
  body->AddExplosionForce(400, {5, 1, 0}, 1);
  RunSeconds(0.1);
  EXPECT_LT(Distance(body->velocity, Vec3(0, 2, 0)), 1e-3) << "half the force at half the radius, none beyond it";
}

TEST_F(Physics3DTest, ReleasedPartsFallWithOrWithoutTheirColliders) {
  Solid<BoxCollider>("floor", {0, -0.5f, 0}, {20, 1, 20});
  for (const bool keepsCollider : {true, false}) {
    const auto part = root->AddChild("part", {0, 2, 0});
    const auto body = part->Add<Rigidbody>();
    const auto collider = Solid<MeshCollider>("mesh", {1, 0, 0}, {0.5f, 0.25f, 0.5f}, part);
    body->isKinematic = true;
    // Frames run while the body is still kinematic, so that the release is a change to a body
    // already in the simulation.
    RunFrames(3);
    body->isKinematic = false;
    collider->SetEnabled(keepsCollider);
    RunSeconds(2);
    // With its collider the part lands on the mesh's half height of 0.25. Without it, the part
    // falls for two seconds, 9.81 * 2 units, to about -17.6.
    EXPECT_NEAR(part->Position().y, keepsCollider ? 0.25 : 2 - 9.81 * 2, keepsCollider ? 0.02 : 0.5);
    part->DestroyImmediate();
  }
}

TEST_F(Physics3DTest, BouncinessAndLayersAreHonoured) {
  Physics::Settings().layers.Ignore(0, 5);
  Solid<BoxCollider>("floor", {0, -0.5f, 0}, {20, 1, 20});
  const auto bouncy = Ball({0, 2.15f, 0}), ghost = Ball({2, 2.15f, 0});
  bouncy->node->Get<Collider>()->material.bounciness = 0.8f;
  ghost->node->layer = 5;
  RunSeconds(1.15);
  // The ball falls 2 units and keeps 0.8 of its speed, so it rises to 0.8 * 0.8 = 0.64 of that
  // height. Falling takes about 0.64 s and rising 0.51 s, so 1.15 s catches it near the top.
  EXPECT_NEAR(bouncy->node->Position().y, 0.15 + 2 * 0.64, 0.15);
  EXPECT_LT(ghost->node->Position().y, -2);
}

TEST_F(Physics3DTest, TriggersFireBetweenCollidersThatOnlyTheirNodesMove) {
  const auto jelly = Solid<MeshCollider>("jelly", {0, 0, -3});
  const auto jellyHears = jelly->node->Add<Recorder3D>();
  // The coin is wholly inside the jelly for a while; the gate is a mesh too.
  const Handle<Collider> triggers[] = {Solid<SphereCollider>("coin", {0, 0, 0}, Vec3(0.2f)),
                                       Solid<MeshCollider>("gate", {0, 0, 4}, {2, 2, 0.1f}),
                                       Solid<BoxCollider>("missed", {1.7f, 1.7f, 0})};
  for (const auto& trigger : triggers) trigger->isTrigger = true;
  const auto coinHears = triggers[0]->node->Add<Recorder3D>();
  // None of these nodes has a body; the jelly is moved by hand, 0.1 a frame. While the coin is
  // wholly inside, no surfaces cross, yet no "exit" may come. The jelly reaches 1 to the side and
  // "missed" starts at 1.2, so it is not heard of. The loop ends with the jelly still in the gate.
  while (jelly->node->Position().z < 4) {
    jelly->node->Translate({0, 0, 0.1f});
    RunFrames();
  }
  EXPECT_THAT(coinHears->heard, ElementsAre("enter jelly", "exit jelly"));
  EXPECT_THAT(jellyHears->heard, ElementsAre("enter coin", "exit coin", "enter gate"));
  triggers[1]->SetEnabled(false);
  RunFrames(3);
  EXPECT_EQ(jellyHears->heard.back(), "exit gate");
}

TEST_F(Physics3DTest, HandlerMayDestroyOrStopAnything) {
  const std::function<void(Handle<Rigidbody>)> acts[] = {
      [](auto ball) { ball->node->DestroyImmediate(); },
      [](auto ball) { ball->DestroyImmediate(); },
      [](auto ball) { ball->isKinematic = true; },
      [&](auto) { root->Find("floor")->DestroyImmediate(); },
      [&](auto) { root->DestroyChildren(); },
  };
  for (const auto& act : acts) {
    root->DestroyChildren();
    Solid<MeshCollider>("floor", {0, -1, 0})->node->Add<Recorder3D>();
    const auto ball = Ball({0, 0.3f, 0});
    int hits = 0;
    // The hit is counted before act runs, because act may destroy the recorder that holds this
    // lambda, and its captures with it.
    ball->node->Add<Recorder3D>()->onHit = [&] { ++hits, act(ball); };
    RunSeconds(0.5);
    EXPECT_EQ(hits, 1);
  }
}

TEST_F(Physics3DTest, RaysSeeEachShapeWhereItIsNow) {
  // The direction has length 3, but distances are expected in world units. The ray passes 0.25
  // beside the centre, so it meets a sphere of radius 1 at z -0.968, a distance of about 9.03.
  const Ray ray{{0.25f, 0, -10}, {0, 0, 3}};
  const float chord = std::sqrt(1 - 0.25f * 0.25f);
  const struct {
    Handle<Collider> collider;
    float distance;
    Vec3 normal;
  } cases[] = {
      {Solid<BoxCollider>("box", {50, 0, 0}, {4, 1, 1}), 8, {0, 0, -1}},
      {Solid<SphereCollider>("sphere", {50, 0, 0}, {1, 2, 1}), 10 - chord, {0.25f, 0, -chord}},
      {Solid<CapsuleCollider>("capsule", {50, 0, 0}, Vec3(2)), 10 - chord, {0.25f, 0, -chord}},
      {Solid<MeshCollider>("mesh", {50, 0, 0}, {-3, 1, 1}), 7, {0, 0, -1}},
  };
  // The shapes wait at x 50, out of the ray's way. After the quarter turn the box's length of 4
  // lies along the ray, giving 10 - 2 = 8, and the mesh's half length of 3 gives 7. The sphere
  // scaled {1, 2, 1} takes its radius from the largest axis.
  for (const auto& [collider, distance, normal] : cases) {
    SCOPED_TRACE(collider->node->name);
    EXPECT_FALSE(Physics::Raycast(ray));
    collider->node->SetPosition({});
    collider->node->SetEulerAngles({0, 90, 0});
    // No frame has run since the move, so the query has to pick up the new pose by itself.
    const RaycastHit hit = Physics::Raycast(ray);
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.distance, distance, 1e-3);
    EXPECT_LT(Distance(hit.normal, normal), 1e-3);
    EXPECT_FALSE(Physics::Raycast(ray, distance - 0.01f));
    EXPECT_FALSE(Physics::Raycast(ray, 100, MaskOfLayer(3)));
    // The tiny sphere lies inside and touches no surface, so a mesh has to count as solid here.
    EXPECT_TRUE(Physics::CheckSphere({0.1f, 0, 0}, 0.001f));
    EXPECT_FALSE(Physics::CheckSphere({1.2f, 0, 0}, 0.1f));
    // Clears the way for the next shape, whose round begins by expecting no hit.
    collider->SetEnabled(false);
  }
}

TEST_F(Physics3DTest, RayGivesTheTriangleAndTextureCoordinateOfAMesh) {
  Solid<MeshCollider>("mesh", {0, 0, 0}, {2, 1, 1});
  // Undoing the x scale of 2, the ray meets the cube at (0.5, -0.5). The texture coordinate is
  // (0.5 + 1) / 2 = 0.75 and (-0.5 + 1) / 2 = 0.25. The point lies in the second half of the first
  // face, number 4.
  const RaycastHit hit = Physics::Raycast({{1, -0.5f, -5}, kForward});
  EXPECT_EQ(hit.triangleIndex, 4) << "counted with the three that are passed over";
  EXPECT_LT(Distance(hit.textureCoord, Vec2(0.75f, 0.25f)), 1e-4);
}

TEST_F(Physics3DTest, StiffSpringSettlesOnItsAnchor) {
  const auto leader = root->AddChild("leader", {3, 0, 0})->Add<Rigidbody>();
  leader->isKinematic = true;
  const auto follower = Ball({0, 0, 0});
  const auto joint = follower->node->Add<SpringJoint>();
  joint->connectedBody = leader;
  // With so strong a pull from 3 units away, the ball must neither overshoot further and further
  // nor still be swinging after one second.
  joint->spring = 1e5f;
  RunSeconds(1);
  EXPECT_LT(Distance(follower->node->Position(), Vec3(3, 0, 0)), 0.01);
}

TEST_F(Physics3DTest, SameSeedGivesSamePosesWhateverWasPlayedBefore) {
  const auto play = [&](int seed, int count) {
    root->DestroyChildren();
    Random::Seed(seed);
    Solid<MeshCollider>("floor", {0, -2, 0}, {9, 1, 9});
    std::vector<Handle<Rigidbody>> bodies;
    // Boxes start 0.5 apart in height with random offsets, so they collide on the way down and
    // small differences would grow.
    for (int i = 0; i < count; ++i)
      bodies.push_back(
          Solid<BoxCollider>("box", Random::InsideUnitSphere() + kUp * (i * 0.5f))->node->Add<Rigidbody>());
    for (int i = 0; i < 100; ++i) engine->Tick(Time::FixedStep());
    std::vector<Vec3> poses;
    for (const auto& body : bodies) poses.push_back(body->node->Position());
    return poses;
  };
  const auto first = play(7, 10);
  play(8, 4);
  EXPECT_TRUE(first == play(7, 10));
}

TEST_F(Physics3DTest, BadInputIsRefusedOnce) {
  const std::function<void(Handle<Node>)> spoilers[] = {
      [](Handle<Node> n) {
        n->Add<BoxCollider>(), n->SetLocalScale({1, 0, 1});
      },
      [](Handle<Node> n) {
        n->Add<BoxCollider>(), n->SetLocalPosition({0, NAN, 0});
      },
      [](Handle<Node> n) {
        n->Add<BoxCollider>()->size = {1, 0, 0};
      },
      [](Handle<Node> n) { n->Add<SphereCollider>()->radius = -1; },
      [](Handle<Node> n) {
        // Three corners at the same point make a triangle without an area, which leaves the mesh
        // with nothing to collide with.
        n->Add<MeshCollider>()->SetMesh(std::vector<Vec3>(3), std::vector<uint32_t>{0, 1, 2});
      },
  };
  for (const auto& spoil : spoilers) {
    SCOPED_TRACE(&spoil - spoilers);
    const auto node = root->AddChild("bad");
    node->Add<Rigidbody>();
    spoil(node);
    RunFrames(4);
    EXPECT_EQ(TakeLogged("Collider of"), 1);
    // The body exists but has no shape, so even a very large sphere finds nothing.
    EXPECT_FALSE(Physics::CheckSphere({}, 100));
    node->DestroyImmediate();
  }
}

}  // namespace
}  // namespace engine
