/*
 * Runs small 2D scenes for a set time and checks where bodies end up, which contacts are reported
 * and what queries return. The fixture builds boxes, drops, a cup and composite lines under one
 * root, and shortens the fixed step to 0.005 s, which the worked numbers depend on; the two hinge
 * tests lengthen it to 0.02 s. A recorder component keeps the names of what it touched and can run
 * a test's function from inside the notice. Tests with several cases clear the root's children
 * between them.
 */
#include "engine/physics2d/physics2d.hpp"

#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/mesh/outline.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder2D : Component, ContactListener2D {
  std::vector<std::string> heard;
  Collision2D last;
  // Does nothing by default, so the notices can call it without checking for an empty function.
  std::function<void(Handle<Collider2D>)> onEnter = [](auto) {};

  void OnCollisionEnter2D(const Collision2D& collision) override {
    last = collision;
    // The name is read and stored before onEnter runs, since the handler may destroy the other
    // node and leave the handle empty.
    heard.push_back("hit " + collision.collider->node->name);
    onEnter(collision.collider);
  }
  void OnTriggerEnter2D(Handle<Collider2D> other) override {
    heard.push_back("enter " + other->node->name);
    onEnter(other);
  }
  void OnTriggerExit2D(Handle<Collider2D> other) override { heard.push_back("exit " + other->node->name); }
};

class Physics2DTest : public EngineTest {
 protected:
  Physics2DTest() { Time::SetFixedStep(0.005f); }

  // The size goes into the node's scale and the collider keeps its own default of one unit, so a
  // box at y -0.5 with height 1 has its top at y 0.
  Handle<BoxCollider2D> Box(const std::string& name, Vec2 at, Vec2 size, Handle<Node> parent = {}) {
    const auto node = (parent ? parent : root)->AddChild(name, Vec3(at, 0));
    node->SetLocalScale(Vec3(size, 1));
    return node->Add<BoxCollider2D>();
  }
  Handle<Rigidbody2D> Drop(Vec2 at, float radius = 0.1f) {
    const auto node = root->AddChild("drop", Vec3(at, 0));
    node->Add<CircleCollider2D>()->radius = radius;
    return node->Add<Rigidbody2D>();
  }
  // Concave, with thin walls; its inside is x in -1.5..1.5, y above 0.
  void Cup() {
    root->AddChild("cup")->Add<PolygonCollider2D>()->SetPoints(
        {{-1.6f, 4}, {-1.5f, 4}, {-1.5f, 0}, {1.5f, 0}, {1.5f, 4}, {1.6f, 4}, {1.6f, -0.1f}, {-1.6f, -0.1f}});
  }
  // Segments stand 1 apart but are 1.03 long, so neighbours overlap by 0.03 and can merge into one
  // outline without gaps.
  void Segment(Handle<Node> line, Vec2 at) { Box("segment", at, {1.03f, 0.08f}, line)->usedByComposite = true; }
  Handle<CompositeCollider2D> Line(float firstX, float y) {
    const auto line = root->AddChild("line");
    // Kinematic, so that gravity leaves the line where it was built until a test changes the type.
    line->Add<Rigidbody2D>()->bodyType = BodyType2D::Kinematic;
    for (int i = 0; i < 3; ++i) Segment(line, {firstX + i, y});
    return line->Add<CompositeCollider2D>([](auto& composite) { composite.generateOnRequest = true; });
  }

  Handle<Node> root = Node::Create("root");
};

TEST_F(Physics2DTest, ForceLastsOneStepAndSettingsApplyAtOnce) {
  Physics2D::Settings().gravity = {0, 0};
  const auto drop = Drop({0, 0});
  drop->mass = 2;
  // The force lasts a single step and gives 400 * 0.005 / 2 = 1 along x. The impulse gives 6 / 2 =
  // 3 along y at once, which carries the drop 3 units in the second that follows.
  drop->AddForce({400, 0});
  drop->AddForce({0, 6}, ForceMode::Impulse);
  RunSeconds(1);
  EXPECT_NEAR(drop->velocity.x, 400 * 0.005 / 2, 1e-4);
  EXPECT_NEAR(drop->Position().y, 3, 0.03);

  drop->velocity = {};
  RunSeconds(1);
  // The body has to be asleep here, because the point is that new gravity wakes it: one second at
  // -14 gives a speed of about -14.
  ASSERT_TRUE(drop->IsSleeping());
  Physics2D::Settings().gravity = {0, -14};
  RunSeconds(1);
  EXPECT_NEAR(drop->velocity.y, -14, 0.1);
}

TEST_F(Physics2DTest, DropsMadeAtOnePointSpreadInsideTheirContainer) {
  Physics2D::Settings() = {.gravity = {0, -14}, .velocityIterations = 1, .positionIterations = 1};
  Cup();
  std::vector<Handle<Rigidbody2D>> drops;
  // Circles with the same centre offer no direction in which to push them apart, so the solver has
  // to find one for 150 of them, and with one iteration per step.
  for (int i = 0; i < 150; ++i) drops.push_back(Drop({0, 0.6f}));
  RunSeconds(3);
  for (const auto& drop : drops) {
    // The rectangle is the inside of the cup: from x -1.5, 3 wide, and from y 0, 4 high. The extra
    // parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_TRUE((Rect{-1.5f, 0, 3, 4}.Contains(drop->Position())));
    // The one collider expected at a drop's centre is the drop itself.
    EXPECT_EQ(Physics2D::OverlapPointAll(drop->Position()).size(), 1u) << "its centre is inside another drop";
  }
}

TEST_F(Physics2DTest, SameSeedGivesSamePosesWhateverWasPlayedBefore) {
  // Rebuilds the scene from a seed and runs exactly 200 fixed steps, one second in all. Ticking by
  // the fixed step keeps the number of steps the same in each run, on which equal results depend.
  const auto play = [&](int seed, int count) {
    root->DestroyChildren();
    Random::Seed(seed);
    Cup();
    std::vector<Handle<Rigidbody2D>> drops;
    for (int i = 0; i < count; ++i) drops.push_back(Drop({Random::Range(-1.f, 1.f), Random::Range(0.5f, 2.f)}));
    for (int i = 0; i < 200; ++i) engine->Tick(Time::FixedStep());
    std::vector<Vec2> poses;
    for (const auto& drop : drops) poses.push_back(drop->Position());
    return poses;
  };
  const auto first = play(7, 40);
  // A run with another seed and count comes in between, to show that nothing left over from it
  // reaches the next. The poses are compared exactly, without a tolerance.
  play(8, 23);
  EXPECT_TRUE(first == play(7, 40));
}

TEST_F(Physics2DTest, BothSidesHearOfAContactOnceWithTheirOwnNormal) {
  const auto floor = root->AddChild("floor");
  floor->Add<EdgeCollider2D>()->SetPoints({{-2, 0}, {0, 0}, {2, 0}});  // the drop lands on both pieces
  const auto below = floor->Add<Recorder2D>(), above = Drop({0, 1.1f})->node->Add<Recorder2D>();
  RunSeconds(1);
  EXPECT_THAT(below->heard, ElementsAre("hit drop"));
  EXPECT_THAT(above->heard, ElementsAre("hit floor"));
  // The normal points towards the side that hears of the contact: down for the floor, up for the
  // drop. The drop's lower edge starts at 1.1 - 0.1 = 1 above the floor, so it arrives at sqrt(2 *
  // 9.81), about 4.43, and the floor sees that speed as negative.
  EXPECT_NEAR(below->last.normal.y, -1, 1e-3);
  EXPECT_NEAR(above->last.normal.y, 1, 1e-3);
  EXPECT_NEAR(below->last.relativeVelocity.y, -std::sqrt(2 * 9.81), 0.1);
  EXPECT_NEAR(above->last.point.y, 0, 0.03);
  // The collision names the other side's body; the floor has none, so the drop is given an empty
  // handle.
  EXPECT_TRUE(below->last.body && !above->last.body);
}

TEST_F(Physics2DTest, HandlerMaySwitchOrDestroyWhatItHearsOf) {
  // A drop that is switched off or made static inside the notice still brings an exit. Scaling it
  // leaves it inside the gate, and destroying it brings no exit.
  const struct {
    std::function<void(Handle<Node>)> act;
    std::vector<std::string> heard;
  } cases[] = {
      {[](Handle<Node> drop) { drop->Get<Rigidbody2D>()->simulated = false; }, {"enter drop", "exit drop"}},
      {[](Handle<Node> drop) { drop->Get<Rigidbody2D>()->bodyType = BodyType2D::Static; }, {"enter drop", "exit drop"}},
      {[](Handle<Node> drop) { drop->Get<Collider2D>()->SetEnabled(false); }, {"enter drop", "exit drop"}},
      {[](auto drop) { drop->SetActive(false); }, {"enter drop", "exit drop"}},
      {[](auto drop) { drop->SetLocalScale(2); }, {"enter drop"}},
      {[](auto drop) { drop->Destroy(); }, {"enter drop"}},
      {[](auto drop) { drop->DestroyImmediate(); }, {"enter drop"}},
  };
  for (const auto& [act, heard] : cases) {
    SCOPED_TRACE(&act - &cases[0].act);
    root->DestroyChildren();
    // The top of the gate is at y 0, just under the drop. In 0.5 s the drop falls about 1.2 of the
    // gate's 10 units, so an exit cannot come from leaving at the bottom.
    const auto gate = Box("gate", {0, -5}, {10, 10});
    gate->isTrigger = true;
    const auto recorder = gate->node->Add<Recorder2D>();
    recorder->onEnter = [&](auto other) { act(other->node); };
    Drop({0, 0.2f});
    RunSeconds(0.5);
    EXPECT_EQ(recorder->heard, heard);
  }
}

TEST_F(Physics2DTest, WholeSceneMayGoInsideItsOwnContactNotice) {
  Cup();
  for (const float x : {-1.f, 0.f, 1.f}) {
    // Whichever drop lands first takes the cup, the other drops and its own recorder with it while
    // the contact is still being reported.
    Drop({x, 0.2f})->node->Add<Recorder2D>()->onEnter = [&](auto) { root->DestroyImmediate(); };
  }
  RunSeconds(0.5);
  EXPECT_FALSE(root);
}

TEST_F(Physics2DTest, ChangingTheTypeOfATriggersBodyDoesNotCountItsContentsAgain) {
  // Without gravity the drop stays in the middle of the gate, so a second "enter" or an "exit"
  // could come from nothing but the change of type.
  Physics2D::Settings().gravity = {};
  const auto gate = Box("gate", {0, 0}, {2, 2});
  gate->isTrigger = true;
  const auto body = gate->node->Add<Rigidbody2D>();
  const auto recorder = gate->node->Add<Recorder2D>();
  Drop({0, 0});
  for (const auto type : {BodyType2D::Static, BodyType2D::Dynamic, BodyType2D::Kinematic}) {
    body->bodyType = type;
    RunSeconds(0.7);
  }
  EXPECT_THAT(recorder->heard, ElementsAre("enter drop"));

  // With this setting off, disabling the gate ends the contact without an "exit".
  Physics2D::Settings().callbacksOnDisable = false;
  gate->SetEnabled(false);
  RunFrames(2);
  EXPECT_THAT(recorder->heard, ElementsAre("enter drop"));
}

TEST_F(Physics2DTest, DrawnLineExistsOnRequestAndMergesIntoAnother) {
  const auto rayDown = [](float x) { return Physics2D::Raycast({x, 5}, {0, -1}); };
  const auto first = Line(1, 2), second = Line(4, 2);
  // The segments have given up their own shapes to the composite, so the ray finds nothing before
  // the geometry is asked for.
  EXPECT_FALSE(rayDown(2));
  first->GenerateGeometry();
  EXPECT_EQ(rayDown(2).collider, first);
  // The top is at 2 + 0.08 / 2 = 2.04.
  EXPECT_NEAR(rayDown(2).point.y, 2.04, 1e-3);
  EXPECT_EQ(Physics2D::RaycastAll({-1, 2}, {1, 0}).size(), 1u);
  EXPECT_TRUE(first->OverlapPoint({3, 2}));

  for (const auto& segment : second->node->Children()) segment->SetParent(first->node);
  second->DestroyImmediate();
  // The moved segments are not part of the first line yet; it has to be generated again before
  // they can be hit.
  EXPECT_FALSE(rayDown(5));
  const auto body = first->AttachedBody();
  body->bodyType = BodyType2D::Dynamic;
  first->GenerateGeometry();
  EXPECT_EQ(rayDown(5).collider, first);
  // The six segments are centred on x 1 to 6, whose mean is 3.5.
  EXPECT_LT(Distance(body->WorldCenterOfMass(), Vec2(3.5f, 2)), 1e-3);

  // The table reaches from x 3 to 4 with its top at y 0, right under the centre of mass at 3.5.
  // Lying flat, the line would have its centre near 0.04, half its thickness, which the tolerance
  // allows for.
  Box("table", {3.5f, -0.5f}, {1, 1});
  RunSeconds(2);
  EXPECT_NEAR(body->WorldCenterOfMass().y, 0.055, 0.02) << "it balances on the table";
}

TEST_F(Physics2DTest, AutomaticCompositeFollowsItsMembers) {
  const auto line = Line(0, 0);
  line->generateOnRequest = false;
  // No frame runs in this test, so the queries themselves must see the members as they are now:
  // first in place, then with one switched off and another moved up.
  EXPECT_TRUE(line->OverlapPoint({2, 0}));
  line->node->Child(2)->SetActive(false);
  line->node->Child(0)->SetLocalPosition({0, 1, 0});
  EXPECT_FALSE(line->OverlapPoint({2, 0}));
  EXPECT_TRUE(line->OverlapPoint({0, 1}));
}

TEST_F(Physics2DTest, PinWithoutABodyWakesPushesAndReleasesDrops) {
  Box("floor", {0, -0.5f}, {20, 1});
  const auto pins = root->AddChild("pins");
  Box("pusher", {-1, 0.2f}, {1, 0.4f}, pins);
  Box("shelf", {-1, 2}, {1, 0.2f}, pins);
  const auto ahead = Drop({0, 0.11f}), onTop = Drop({-1, 2.21f});
  RunSeconds(1.5);
  ASSERT_TRUE(ahead->IsSleeping() && onTop->IsSleeping());
  // The pins have no body and are moved through their parent node, 60 * 0.05 = 3 units in all. The
  // pusher's right edge goes from -0.5 to 2.5, so a drop of radius 0.1 ahead of it ends near 2.6.
  // The shelf slides out from under the other drop, which comes to rest on the floor at its
  // radius, 0.1.
  for (int frame = 0; frame < 60; ++frame) {
    pins->Translate({0.05f, 0, 0});
    RunFrames();
  }
  EXPECT_GT(ahead->Position().x, 2.55);
  EXPECT_NEAR(onTop->Position().y, 0.1, 0.03);
}

// Steps in which everything is slow skip the search for moments of impact; these are not slow.
TEST_F(Physics2DTest, NothingFastPassesThroughAThinWall) {
  struct Case {
    const char* what;
    Vec2 dropVelocity, wallVelocity;
    bool withSlowPile;
  };
  // At speed 90 a body covers 0.45 in a step of 0.005 s, far more than the wall's 0.02 plus the
  // drop's 0.1, so comparing positions at the ends of steps would miss the hit. In 0.05 s it
  // travels 4.5, enough to reach the other body in each case.
  for (const Case& c :
       {Case{"a drop thrown at the wall", {0, -90}, {}, false}, Case{"the same beside a slow pile", {0, -90}, {}, true},
        Case{"a wall swept through a drop", {}, {0, 90}, false}}) {
    SCOPED_TRACE(c.what);
    root->DestroyChildren();
    Physics2D::Settings().gravity = {0, 0};
    const auto wall = Box("wall", {0, c.wallVelocity.y > 0 ? -1.f : 0.f}, {4, 0.02f});
    const auto wallBody = wall->node->Add<Rigidbody2D>();
    wallBody->bodyType = BodyType2D::Kinematic;
    wallBody->velocity = c.wallVelocity;
    const auto drop = Drop({0, c.dropVelocity.y < 0 ? 1.5f : 0.f}, 0.05f);
    drop->velocity = c.dropVelocity;
    if (c.withSlowPile) {
      // The pile lies at x 5 and beyond, past the wall's end at x 2. It touches neither, but
      // shares the steps with the fast drop.
      for (int i = 0; i < 5; ++i) Drop({5 + 0.2f * i, 0})->velocity = {0, 0.1f};
    }
    RunSeconds(0.05);
    EXPECT_GT(drop->Position().y, wall->node->Position().y);
  }
}

TEST_F(Physics2DTest, QueriesFollowTheSwitchesAndTheMask) {
  const auto around = Box("around", {0, 0}, {1, 1}), trigger = Box("trigger", {2, 0}, {1, 1}),
             far = Box("far", {4, 0}, {1, 1});
  trigger->isTrigger = true;
  far->node->layer = 9;
  // The rays start inside "around". Their direction need not have length 1, and a zero direction
  // finds just what contains the starting point.
  const auto along = [](Vec2 direction, uint32_t mask = ~0u) {
    std::vector<std::string> names;
    for (const auto& hit : Physics2D::RaycastAll({0, 0}, direction, 10, mask))
      names.push_back(hit.collider->node->name);
    return names;
  };
  EXPECT_THAT(along({3, 0}), ElementsAre("around", "trigger", "far"));
  EXPECT_THAT(along({0, 0}), ElementsAre("around"));
  EXPECT_THAT(along({1, 0}, MaskOfLayer(9)), ElementsAre("far"));
  // The trigger begins at x 1.5, within 1.6 of the origin, while "far" begins at 3.5.
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1.6f), ElementsAre(around, trigger));
  // The nearest box corners, (0.5, 0.5) and (1.5, 0.5), are about 0.707 away from the centre,
  // beyond the radius of 0.6, although the bounding box of the circle does overlap the boxes.
  EXPECT_THAT(Physics2D::OverlapCircleAll({1, 1}, 0.6f), IsEmpty()) << "only the boxes around them overlap";

  // Both switches go off together: the trigger drops out of rays and overlaps, while "around"
  // drops out of the rays alone, because they start inside it.
  Physics2D::Settings().queriesHitTriggers = Physics2D::Settings().queriesStartInColliders = false;
  EXPECT_THAT(along({1, 0}), ElementsAre("far"));
  EXPECT_THAT(along({0, 0}), IsEmpty());
  EXPECT_THAT(Physics2D::OverlapPointAll({2, 0}), IsEmpty());
  EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 1.6f), ElementsAre(around));
}

TEST_F(Physics2DTest, ChangingLayerLetsASleepingBodyThrough) {
  Physics2D::Settings().layers.Ignore(14, 0);
  Box("floor", {0, -0.5f}, {4, 1});
  const auto drop = Drop({0, 0.11f});
  RunSeconds(1);
  ASSERT_GT(drop->Position().y, 0);
  // The drop lies asleep on the floor by now, so the change of layer must both wake it and end the
  // contact it rests on.
  drop->node->layer = 14;
  RunSeconds(1);
  EXPECT_LT(drop->Position().y, -2);
}

TEST_F(Physics2DTest, FlipperSwingsBetweenItsLimitsAndStrikesTheBall) {
  Time::SetFixedStep(0.02f);
  for (const float side : {1.f, -1.f}) {  // the right one is the left one mirrored
    root->DestroyChildren();
    const auto blade = root->AddChild("blade", {3, 1, 0});
    // A negative x scale mirrors the blade, so the limit and the motor speeds below change sign
    // with it. The hinge counts its angle opposite to the node's z rotation: a limit of -50 shows
    // as z +50.
    blade->SetLocalScale({side, 1, 1});
    blade->Add<PolygonCollider2D>()->SetPoints({{0, -0.2f}, {2, -0.05f}, {2, 0.05f}, {0, 0.2f}});
    blade->Add<Rigidbody2D>();
    const auto hinge = blade->Add<HingeJoint2D>();
    hinge->useMotor = hinge->useLimits = true;
    hinge->maxMotorTorque = 125000;
    hinge->maxAngle = -50 * side;
    hinge->motorSpeed = 1500 * side;
    RunSeconds(0.5);
    EXPECT_NEAR(hinge->JointAngle(), 0, 3);

    // The ball hangs just above the blade: 1.4 along it the upper edge is at about 1.095, and the
    // ball's lower edge at 1.33 - 0.2 = 1.13.
    const auto ball = Drop({3 + 1.4f * side, 1.33f}, 0.2f);
    ball->continuous = true;
    hinge->motorSpeed = -1500 * side;
    RunSeconds(0.5);
    // Euler angles may come back as 310 where -50 is meant; DeltaAngle makes the two compare
    // alike.
    EXPECT_NEAR(DeltaAngle(0, blade->EulerAngles().z), 50 * side, 3);
    EXPECT_EQ(hinge->JointSpeed(), 0);
    EXPECT_LT(Distance(blade->Position(), Vec3(3, 1, 0)), 0.02);
    EXPECT_GT(ball->Position().y, 4);
  }
}

// The flipper of the test above strikes a ball that is frozen on one axis, on both, or in its rotation alone.
TEST_F(Physics2DTest, FrozenAxesHoldUnderAHingesPush) {
  Time::SetFixedStep(0.02f);
  struct Case {
    glm::bvec2 freeze;
    bool freezesRotation;
  };
  for (const auto& [freeze, freezesRotation] :
       {Case{{true, true}, true}, Case{{true, false}, true}, Case{{false, true}, false}, Case{{false, false}, true},
        Case{{false, false}, false}}) {
    // Names a case by three digits: x, y and rotation, so "101" means x and rotation frozen with y
    // free.
    const std::string what = std::to_string(freeze.x) + std::to_string(freeze.y) + std::to_string(freezesRotation);
    root->DestroyChildren();
    const auto blade = root->AddChild("blade", {3, 1, 0});
    blade->Add<PolygonCollider2D>()->SetPoints({{0, -0.2f}, {2, -0.05f}, {2, 0.05f}, {0, 0.2f}});
    blade->Add<Rigidbody2D>();
    const auto hinge = blade->Add<HingeJoint2D>();
    hinge->useMotor = hinge->useLimits = true;
    hinge->maxMotorTorque = 125000;
    hinge->maxAngle = -50;
    hinge->motorSpeed = 1500;
    RunSeconds(0.5);

    const Vec2 start{4.4f, 1.33f};
    const auto ball = Drop(start, 0.2f);
    ball->continuous = true;
    ball->freezeRotation = freezesRotation;
    ball->freezePosition = freeze;
    hinge->motorSpeed = -1500;
    float turned = 0;
    // The greatest turn is taken after each of the 25 steps, because a spinning ball may happen to
    // be near 0 again at the end.
    for (int step = 0; step < 25; ++step) {
      RunSeconds(0.02f);
      turned = std::max(turned, std::abs(DeltaAngle(0, ball->node->EulerAngles().z)));
    }
    if (freeze.x) {
      EXPECT_EQ(ball->Position().x, start.x) << what;
      EXPECT_EQ(ball->velocity.x, 0) << what;
    }
    if (freeze.y) {
      EXPECT_EQ(ball->Position().y, start.y) << what << ": neither the blade nor gravity moves it";
      EXPECT_EQ(ball->velocity.y, 0) << what;
    } else {
      EXPECT_GT(ball->Position().y, 3) << what << ": the free axis is struck as before";
    }
    if (freezesRotation) {
      EXPECT_EQ(turned, 0) << what;
      EXPECT_EQ(ball->angularVelocity, 0) << what;
    } else {
      EXPECT_GT(turned, 5) << what << ": the blade's sweep turns a free ball";
    }
    // What follows needs a ball that is held on both axes.
    if (!glm::all(freeze)) continue;
    EXPECT_LT(DeltaAngle(0, blade->EulerAngles().z), 20) << "the blade is stopped by the ball";

    ball->node->SetPosition({1, 3, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(ball->Position(), Vec2(1, 3)) << "placed by hand, it is held at its new place";
    ball->freezePosition = {false, false};
    // Free fall for 0.2 s is about 0.2 units, so the ball should be near 2.8.
    RunSeconds(0.2f);
    EXPECT_LT(ball->Position().y, 2.9f) << "unfrozen, it falls";
  }
}

TEST_F(Physics2DTest, BadInputIsRefusedOnceAndRecovers) {
  // The points are captured by value, since the returned function outlives the parameter.
  const auto polygon = [](Path2D points) {
    return [=](Handle<Node> n) { n->Add<PolygonCollider2D>()->SetPoints(points); };
  };
  // These shapes cannot be built: no extent along an axis, a position or radius that is not a
  // number, or an edge whose two points coincide. The outlines are empty, on one straight line,
  // crossing themselves, or with a corner that is not a number.
  const std::function<void(Handle<Node>)> spoilers[] = {
      [](Handle<Node> n) {
        n->Add<BoxCollider2D>(), n->SetLocalScale({0, 1, 1});
      },
      [](Handle<Node> n) {
        n->Add<BoxCollider2D>(), n->SetLocalPosition({NAN, 0, 0});
      },
      [](Handle<Node> n) {
        n->Add<BoxCollider2D>()->size = {1, 0};
      },
      [](Handle<Node> n) { n->Add<CircleCollider2D>()->radius = NAN; },
      [](Handle<Node> n) {
        n->Add<EdgeCollider2D>()->SetPoints({{1, 1}, {1, 1}});
      },
      polygon({}),
      polygon({{0, 0}, {1, 1}, {2, 2}}),
      polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}),
      polygon({{0, 0}, {1, NAN}, {1, 0}}),
  };
  for (const auto& spoil : spoilers) {
    SCOPED_TRACE(&spoil - spoilers);
    const auto node = root->AddChild("bad");
    node->Add<Rigidbody2D>();
    spoil(node);
    RunFrames(3);
    // Three frames ran, but the refusal is logged once and not repeated in each of them.
    EXPECT_EQ(TakeLogged("Collider of"), 1);
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 100), IsEmpty());
    node->DestroyImmediate();
  }

  const auto drop = Drop({0, 0});
  // A position that is not a number is followed by a usable one and then an infinite impulse. One
  // "Motion of" line is expected for the whole sequence, and the drop must still be found at its
  // last usable place.
  drop->node->SetLocalPosition({NAN, 0, 0});
  RunFrames(2);
  drop->node->SetLocalPosition({1, 0, 0});
  drop->AddForce({INFINITY, 0}, ForceMode::Impulse);
  RunFrames(2);
  EXPECT_EQ(TakeLogged("Motion of"), 1);
  EXPECT_EQ(Physics2D::OverlapPointAll({1, 0}).size(), 1u);
}

TEST(ConvexPieces, CoverTheOutlineExactly) {
  // The star is reversed so that its corners run the other way round; the pieces must come out the
  // same way round regardless.
  Path2D clockwiseStar = Outline::Star(7, 2, 0.6f);
  std::ranges::reverse(clockwiseStar);
  for (const Path2D& outline : {clockwiseStar, Outline::Circle(1, 40), Outline::RoundedRect({4, 0.3f}, 0.15f)}) {
    float area = 0;
    for (const Path2D& piece : ConvexPieces(outline, 8)) {
      EXPECT_LE(piece.size(), 8u);
      // The signed area makes a piece with reversed corners subtract from the sum, so it cannot go
      // unnoticed. Overlaps and gaps change the sum as well.
      area += Outline::SignedArea(piece);
    }
    EXPECT_NEAR(area, std::abs(Outline::SignedArea(outline)), 1e-4);
  }
}

}  // namespace
}  // namespace engine
