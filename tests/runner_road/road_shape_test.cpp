/*
 * Checks the geometry of a runner road: the steps of a generated path, the roll along it, the
 * camera path over it, the joint between two pieces, the triangle order of the piece meshes and
 * the table of ring conditions. Randomness comes from a RandomSource with a fixed seed, so a
 * failure repeats on the next run. The ring table test alone uses the engine fixture; the others
 * work on plain values and meshes.
 */
#include <gtest/gtest.h>

#include "engine/mesh/shapes.hpp"
#include "engine/render/mesh.hpp"
#include "minigames/runners/road/camera_path.hpp"
#include "minigames/runners/road/rings_conditions.hpp"
#include "minigames/runners/road/road_path.hpp"
#include "minigames/runners/road/road_pieces.hpp"
#include "minigames/runners/road/road_weld.hpp"
#include "support/engine_test.hpp"

namespace runners {
namespace {

using namespace engine;
using RoadShapeTest = EngineTest;

TEST(RoadPathTest, StepsArePieceLongWithinTheBendAndRiseAtTheEnd) {
  for (const auto& [name, shape] :
       {std::pair{"colour", RoadPathShape::ColorRoad()}, std::pair{"slime", RoadPathShape::SlimeRoad()},
        std::pair{"jelly", RoadPathShape::JellySlice()}}) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      RandomSource random(seed);
      const std::vector<Vec3> steps = RoadPath(40, shape, random);
      ASSERT_EQ(steps.size(), 40u);
      EXPECT_EQ(steps[0], Vec3(0, 0, 0.2f)) << name;
      for (int i = 0; i < 40; ++i) {
        const Vec3 step = steps[static_cast<size_t>(i)];
        EXPECT_NEAR(Length(step), 0.2f, 1e-5f) << name << " " << i;
        // Steps 33 to 39 are the seven that rise, so they may leave the limits. Dividing by z
        // cancels the scaling to length 0.2 and gives back the bend itself.
        if (i < 33) {
          // Within the bend's limits before it is scaled.
          EXPECT_LE(std::abs(step.x / step.z), shape.limit.x + 1e-5f) << name << " " << i;
          EXPECT_LE(std::abs(step.y / step.z), shape.limit.y + 1e-5f) << name << " " << i;
        }
      }
      // The last seven climb towards the rise and straighten.
      const Vec3 rise = glm::normalize(shape.rise);
      // Starts at 34 so that the first comparison is with step 33, the first of the seven.
      for (int i = 34; i < 40; ++i) {
        EXPECT_LT(Angle(steps[static_cast<size_t>(i)], rise), Angle(steps[static_cast<size_t>(i - 1)], rise) + 1e-4f)
            << name;
      }
      EXPECT_LT(Angle(steps[39], rise), 1.5f) << name;
    }
  }
}

TEST(RoadPathTest, AShortRoadRisesFromItsSecondStepAndAOnePieceRoadPointsForward) {
  RandomSource random(4);
  // Eight pieces less the rising seven leave just step 0, so no step takes a random bend and x
  // stays exactly 0.
  const std::vector<Vec3> steps = RoadPath(8, RoadPathShape::ColorRoad(), random);
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].x, 0);
    EXPECT_GT(steps[i].y, steps[i - 1].y);
  }
  // With a single piece there is no room for a rise, and the fixed first step is the whole path.
  EXPECT_EQ(RoadPath(1, RoadPathShape::ColorRoad(), random), std::vector<Vec3>{Vec3(0, 0, 0.2f)});
}

TEST(RoadRollTest, RollsWithinLimitsAndUnwindsOverTheLastFivePieces) {
  RandomSource random(2);
  const RoadRoll roll;
  float angle = 0;
  for (int i = 0; i < 35; ++i) {
    // Next works from the angle it returned before, so the pieces have to be asked for in order.
    angle = roll.Next(angle, i, 40, random);
    EXPECT_LE(std::abs(angle), 15.f);
  }
  for (int i = 35; i < 40; ++i) {
    const float before = angle;
    angle = roll.Next(angle, i, 40, random);
    // Five cuts to 0.6 leave about 0.078 of the roll: even the limit of 15 ends near 1.17.
    EXPECT_FLOAT_EQ(angle, before * 0.6f);
  }
  // Without a random roll nothing is drawn, and a straight road stays unrolled.
  RandomSource untouched(2), reference(2);
  EXPECT_EQ(RoadRoll{.randomRoll = 0}.Next(0, 3, 40, untouched), 0);
  // Two sources with one seed agree here only if Next took no number from the first.
  EXPECT_EQ(untouched.Next(), reference.Next());
}

TEST(CameraPathTest, SlidesBetweenThePointsAroundTheBallAndEasesToTheOriginPastTheLast) {
  CameraPath path;
  path.offset = {0, 0, 0.5f};
  path.AddVector({0, 1, 0}, 2, -0.2f);  // a road's first piece
  path.AddVector({0, 1, 0.2f}, 1, 0);
  path.AddVector({0, 2, 0.4f}, 2, 1);
  // The counts 2, 1 and 2 make five points. The second point of a pair lies at the piece's z plus
  // the last argument: 0 - 0.2 for the first piece, 0.4 + 1 for the third.
  ASSERT_EQ(path.cameraPositions.size(), 5u);
  EXPECT_EQ(path.cameraPositions[1], Vec3(0, 1, -0.2f));
  EXPECT_EQ(path.cameraPositions[4], Vec3(0, 2, 1.4f));

  EXPECT_EQ(path.GetStartIndex({0, 0, -1}), 0);
  // The index is looked up without the offset: z 0.3 lies between the third point at 0.2 and the
  // fourth at 0.4.
  EXPECT_EQ(path.GetStartIndex({0, 0, 0.3f}), 2);
  // The offset of 0.5 moves z from -0.2 to 0.3, halfway from (y 1, z 0.2) to (y 2, z 0.4), hence y
  // 1.5.
  const Vec3 between = path.GetCameraPosition({0, 0, -0.2f});  // followed point z 0.3
  EXPECT_NEAR(between.y, 1.5f, 1e-5f);
  EXPECT_NEAR(between.z, 0.3f, 1e-5f);
  // The followed z of 5.5 is beyond the last point at 1.4, where the path answers with the origin,
  // as it does when it is empty.
  EXPECT_EQ(path.GetCameraPosition({0, 0, 5}), Vec3(0));
  path.Clear();
  EXPECT_EQ(path.GetCameraPosition({}), Vec3(0));
}

TEST(RoadWeldTest, ThePiecesBackEdgeLiesOnThePreviousPiecesFrontEdge) {
  const MeshPtr slab = Shapes::Box({0.8f, 0.1f, 0.2f});
  slab->Transform(glm::translate(Mat4(1), Vec3(0, 0, 0.1f)));  // back edge at z = 0
  const auto backEdge = CalculateVertexInfo(*slab);
  ASSERT_FALSE(backEdge.empty());
  for (const auto& vertex : backEdge) EXPECT_EQ(slab->Positions()[static_cast<size_t>(vertex.vertexIndex)].z, 0);

  const Mat4 previous = Compose({1, 2, 3}, Euler(3, 10, 7), Vec3(1));
  // The two pieces meet at this one point but are turned differently, so without the weld the
  // corners of their edges would part.
  const Vec3 front = previous * Vec4(0, 0, 0.2f, 1);
  const Mat4 piece = Compose(front, Euler(-2, 14, -3), Vec3(1));
  // The weld moves vertices of the mesh it is given. It gets a clone, so that the slab keeps the
  // shape from which backEdge was measured.
  const MeshPtr mesh = slab->Clone();
  WeldBackEdge(*mesh, backEdge, piece, previous, 0.2f);
  for (const auto& vertex : backEdge) {
    const Vec3 welded = piece * Vec4(mesh->Positions()[static_cast<size_t>(vertex.vertexIndex)], 1);
    // The delta places a vertex within the edge. Adding the length of 0.2 puts it at the same
    // place on the previous piece's front edge, and both sides are compared after their own
    // transforms, in one common space.
    const Vec3 expected = previous * Vec4(vertex.delta + Vec3(0, 0, 0.2f), 1);
    EXPECT_NEAR(Distance(welded, expected), 0, 1e-5f);
  }
}

// The road is drawn from both sides: a bottom that came before the top would be shaded in full and then again.
TEST(RoadPieceTest, ItsTrianglesTurnFromUpToDownSoThatTheTopHidesWhatComesAfter) {
  for (const MeshPtr& piece : {RoadPieceMesh(0.9f, 0.08f, 0.2f), JumperMesh(0.9f, 0.08f, 0.2f)}) {
    const auto& triangles = piece->Triangles(0);
    ASSERT_GT(triangles.size(), 6u);
    float last = 1;
    // This relies on six indices in a row forming one quad. A mesh with a triangle left over would
    // make the inner loop read past the end.
    for (size_t i = 0; i < triangles.size(); i += 6) {  // a quad at a time
      float up = 0;
      // The mean y of the corner normals tells where the quad faces: 1 is up, 0 sideways and -1
      // down. It may not grow from one quad to the next.
      for (size_t corner = i; corner < i + 6; ++corner) up += piece->Normals()[triangles[corner]].y / 6;
      EXPECT_LE(up, last + 1e-5f) << "quad " << i / 6;
      last = up;
    }
    EXPECT_NEAR(last, -1, 1e-5f);  // the bottom, last of all
  }
}

TEST_F(RoadShapeTest, TheRingsTableFollowsTheNamesOfTheConditions) {
  const RingsConditionTable& table = RingsConditions();
  ASSERT_EQ(table.size(), 31u);
  using RC = SR_RoadGenerator_RingsCondition;
  // The digits of a name are the lanes from left to right, and the suffix _Move sets isMove. The
  // enumerator's value is the row's index, so enum and table must keep the same order.
  const std::tuple<RC, std::vector<bool>, bool> rows[] = {
      {RC::RC_000, {false, false, false}, false},      {RC::RC_101, {true, false, true}, false},
      {RC::RC_010_Move, {false, true, false}, true},   {RC::RC_0000, {false, false, false, false}, false},
      {RC::RC_1011, {true, false, true, true}, false}, {RC::RC_1000_Move, {true, false, false, false}, true}};
  for (const auto& [condition, lanes, isMove] : rows) {
    EXPECT_EQ(table[static_cast<size_t>(condition)].bools, lanes);
    EXPECT_EQ(table[static_cast<size_t>(condition)].isMove, isMove);
  }
  EXPECT_EQ(GetCountRings(table, RC::RC_111), 3);
  EXPECT_EQ(GetCountRings(table, RC::RC_1101), 3);
  // The maximum is not simply the number of lanes: RC_0000 has four and still gives 3.
  EXPECT_EQ(GetMaxCountRings(RC::RC_0000), 3);
  EXPECT_EQ(GetMaxCountRings(RC::RC_0001), 4);
}

}  // namespace
}  // namespace runners
