// The road and the run along it: the tutorial's halts, the roads' ends and the finish, the follower, the bubbles,
// giving up.
#include "jelly_slice/jelly_slice_fixture.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics3d/spring_joint.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_color_settings.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_probes.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/road/cubes_generator.hpp"

namespace jelly_slice {
namespace {

// While the tutorial runs, parts 5, 12, 31 and 38 of a road stop the run and open screens 1 to 4, and the last fills
// the medkit; other parts, or the same parts once the tutorial is over, go on.
TEST_F(JellySlice, TheTutorialHaltsTheRunAtItsFourParts) {
  Open(1);
  RunSeconds(3);  // the road is built
  const Handle<Tutorial> tutorial = Tutorial::Instance;
  const auto partAt = [&](int index) {
    for (const auto& part : JS_RoadGenerator::Instance->parts) {
      if (part->index == index) return part;
    }
    return Handle<JS_Part>();
  };
  const struct {
    int index, screen;
    bool isTutorial, halts;
  } cases[] = {{5, 1, true, true},  {12, 2, true, true}, {31, 3, true, true},
               {38, 4, true, true}, {6, 0, true, false}, {5, 0, false, false}};
  for (const auto& [index, screen, isTutorial, halts] : cases) {
    tutorial->isTutorial = isTutorial;
    tutorial->currentScreen = 0;
    jelly->medkitLevel = 0;
    game->state = JS_Controller_State::S1_Jumping;
    const Handle<JS_Part> part = partAt(index);
    ASSERT_TRUE(part) << index;
    part->StartPart();
    EXPECT_EQ(game->state == JS_Controller_State::S0_None, halts) << index;
    EXPECT_EQ(tutorial->currentScreen, screen) << index;
    EXPECT_EQ(jelly->medkitLevel >= 100, index == 38 && isTutorial) << index;
  }
}

// The road: each road's end is marked, and where another road follows, a line of slime lies there and the
// finish's mark is hidden; each knife stands on a ring that glows a fifth brighter than its colour.
TEST_F(JellySlice, RoadsEndMarkedAndKnivesStandOnGlowingRings) {
  Open(4);
  RunSeconds(3);  // the first road is built
  const auto road = JS_RoadGenerator::Instance;
  const int last = road->countNeedGenerateParts - 1;
  Handle<JS_Part> end;
  int glowing = 0;
  for (const auto& part : road->parts) {
    if (part->index == last - 1) end = part;
    for (const auto& ring : part->rings) {
      if (ring->ringType != JS_Ring_Type::Ball || !ring->mr) continue;
      const Color own = road->GetMaterialColor(static_cast<int>(ring->color))->GetColor("_EmissionColor");
      const Color glow = ring->mr->SharedMaterial(0)->GetColor("_EmissionColor");
      EXPECT_NEAR(glow.r, own.r * 1.2f, 1e-4f);
      EXPECT_NEAR(glow.g, own.g * 1.2f, 1e-4f);
      ++glowing;
    }
  }
  EXPECT_GT(glowing, 0);
  ASSERT_TRUE(end);
  const Handle<Node> mark = end->node->Find("end");
  ASSERT_TRUE(mark && mark->ChildCount() > 1);
  EXPECT_FALSE(mark->Child(0)->IsActiveSelf());
  const Handle<Node> slime = end->node->Find("slime line");
  ASSERT_TRUE(slime);
  EXPECT_NEAR(glm::dot(slime->Rotation(), Quat(1, 0, 0, 0)), 1, 1e-4f);
}

// The level's last road ends in the finish's mark, shown, with no line of slime. Its gate part carries the gate's
// wall, stood on a knife ring; the jelly's touch takes the wall's collider away.
TEST_F(JellySlice, TheLastRoadEndsInTheFinishMarkAndCarriesTheGateWall) {
  Open(4);
  RunSeconds(3);
  const auto road = JS_RoadGenerator::Instance;
  const Handle<Node> gate = road->ringBallProtoform->Get<JS_Ring>()->knifeProtoforms.at(19);
  ASSERT_TRUE(gate);
  EXPECT_TRUE(gate->Get<Gates>());
  road->howManyRoadsWasGenerated = road->RoadCount() - 1;
  road->Generate(road->endPosition, true);
  RunSeconds(3);
  ASSERT_TRUE(game->isLastBasicRoad);
  const int last = road->countNeedGenerateParts - 1;
  Handle<JS_Part> end;
  Handle<Gates> wall;
  for (const auto& part : road->parts) {
    if (part->index == last - 1) end = part;
    if (const auto found = part->node->GetInChildren<Gates>()) {
      EXPECT_TRUE(part->isTouchGates);
      EXPECT_TRUE(found->node->GetInParents<JS_Ring>());
      wall = found;
    }
  }
  ASSERT_TRUE(end);
  const Handle<Node> mark = end->node->Find("end");
  ASSERT_TRUE(mark && mark->ChildCount() > 1);
  EXPECT_TRUE(mark->Child(0)->IsActiveSelf());
  EXPECT_FALSE(end->node->Find("slime line"));

  ASSERT_TRUE(wall && wall->wall);
  const Handle<MeshCollider> reach = wall->wall->node->Get<MeshCollider>();
  ASSERT_TRUE(reach);
  EXPECT_EQ(wall->wall->node->tag, "Gates");
  wall->node->SetPosition(Piece().mr->WorldBounds().Center());
  RunFrames(3);
  EXPECT_FALSE(wall->wall->node->Get<MeshCollider>());
  EXPECT_TRUE(Piece().mr->IsEnabled());
}

// The follower holds on to whatever piece is the jelly now; the rolling stops while the jelly hops.
TEST_F(JellySlice, TheFollowerHoldsOnToTheJellyAndTheRollingStopsInAHop) {
  Open(4);
  const auto joint = game->slimeFolower->Get<SpringJoint>();
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->connectedBody, Piece().node->Get<Rigidbody>());
  ASSERT_TRUE(CutAt(0.3f));
  EXPECT_EQ(joint->connectedBody, Piece().node->Get<Rigidbody>());
  game->GameTap();
  RunSeconds(0.3);
  EXPECT_TRUE(game->ball->soundBallMove->IsPlaying());
  game->ball->Hop(0.08f, 1, true);
  RunFrames(2);
  EXPECT_FALSE(game->ball->soundBallMove->IsPlaying());
  RunSeconds(1.2);
  EXPECT_TRUE(game->ball->soundBallMove->IsPlaying());
}

TEST_F(JellySlice, TheRoadWearsTheChosenStyleAndItsEdgeTheColourTheJellyRidesIn) {
  Store::SetInt(JS_ColorSettings::kRoadKey, 2);
  Open(4);
  const auto settings = JS_ColorSettings::Instance;
  const auto road = JS_RoadGenerator::Instance;
  ASSERT_GE(settings->roadMaterials.size(), 3u);
  // The style of an earlier visit is worn from the start.
  EXPECT_EQ(road->mats[0]->GetColor(), settings->roadMaterials[2]->GetColor());

  game->ChangeColorBall(0);
  // The edge glows in the jelly's colour; the pulse of the glow may have dimmed it by a frame.
  const Color red = game->ball->GetColor();
  EXPECT_GT(red.r, red.g);
  RunFrames();
  const Color edge = road->mats[2]->GetColor("_EmissionColor");
  EXPECT_NEAR(edge.g / edge.r, red.g / red.r, 1e-3);
  EXPECT_NEAR(edge.b / edge.r, red.b / red.r, 1e-3);
  EXPECT_EQ(jelly->col1, game->ball->cameraColors[0]);
  // The background cubes glow in it too, in their pool, which waits hidden.
  EXPECT_EQ(settings->cubesMaterial->GetColor("_EmissionColor"), settings->cubesColors[0]);
  const auto pool = runners::SR_CubesGenerator::Instance;
  ASSERT_EQ(pool->cubes.size(), 70u);
  EXPECT_FALSE(pool->cubes.front()->IsActiveSelf());

  settings->ChangeRoad(1);
  EXPECT_EQ(Store::GetInt(JS_ColorSettings::kRoadKey, 0), 1);
  EXPECT_EQ(road->mats[1]->GetColor(), settings->roadMaterials[1]->GetColor());
  // A style beyond the list changes nothing.
  settings->ChangeRoad(static_cast<int>(settings->roadMaterials.size()));
  EXPECT_EQ(TakeLogged("_roadNum >= roadMaterials.Length"), 1);
  EXPECT_EQ(Store::GetInt(JS_ColorSettings::kRoadKey, 0), 1);
  EXPECT_EQ(road->mats[0]->GetColor(), settings->roadMaterials[1]->GetColor());
}

TEST_F(JellySlice, ABubbleStaysOnlyWhereTheJellyIs) {
  Open(4);
  // A box 6 across with a hollow 2 across in its middle.
  const Handle<Node> solid = screen->Root()->AddChild("hollow box", {5, 0, 0});
  solid->Add<MeshCollider>()->SetMesh(
      Shapes::Combine({{.mesh = Shapes::Box(Vec3(6))}, {.mesh = Shapes::Box(Vec3(2))}}));
  const auto probe = [&](Vec3 at) {
    const Handle<Node> bubble = solid->AddChild("bubble", at);
    const auto test = bubble->Add<TestRaycast>();
    test->distance = 20;
    test->CheckRays();
    RunFrames();
    return bool(bubble);
  };
  EXPECT_TRUE(probe({2, 0, 0}));      // in the wall, beyond the hollow from the left
  EXPECT_TRUE(probe({-2, 2, 2}));     // in a corner
  EXPECT_FALSE(probe({0, 0.5f, 0}));  // in the hollow: every ray meets the box, but leaves it again
  EXPECT_FALSE(probe({4, 0, 0}));     // beside it
  EXPECT_EQ(TakeLogged("Destroy Bubble"), 2);
}

TEST_F(JellySlice, ABubbleThatSticksOutOfWhatHoldsItGoes) {
  Open(4);
  const Handle<Node> holder = screen->Root()->AddChild("holder", {3, 0, 0});
  holder->Add<BoxCollider>()->size = Vec3(1);
  const auto bubble = [&](Vec3 at) {
    const Handle<Node> node = holder->AddChild("bubble", at);
    const auto small = node->Add<SphereCollider>([](SphereCollider& sphere) {
      sphere.isTrigger = true;
      sphere.radius = 0.1f;
    });
    node->Add<CheckCollider>()->small = small;  // `big` is found on the parent
    return node;
  };
  const Handle<Node> inside = bubble({0.3f, 0, 0});
  const Handle<Node> across = bubble({0, 0.45f, 0});
  RunFrames(2);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(across);
}

TEST_F(JellySlice, GivingUpARunGoesBackToTheMenuAndCountsAsALoss) {
  Open(4);
  game->GameTap();
  RunSeconds(1);
  const int loses = game->countLoses;
  game->FastGameOver();
  EXPECT_EQ(game->countLoses, loses + 1);
  EXPECT_EQ(game->state, JS_Controller_State::S0_None);
  EXPECT_TRUE(JS_Game::Instance->selectContainer->IsActiveSelf());
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 4);
}

}  // namespace
}  // namespace jelly_slice
