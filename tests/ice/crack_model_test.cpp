/*
 * Checks how presses crack the ice plate, from the model down to the geometry and random draws
 * beneath it. A press makes a core with lines running out of it, or detaches pieces if a core is
 * already close by. The fixture records both outcomes through the model's events, so tests compare
 * the collected boxes. Many results are random, so those tests repeat and check limits or
 * frequencies. Presses are given in pixels of an 820 pixel plate, while boxes come back in plate
 * units from -1 to 1.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_model.hpp"

#include <algorithm>
#include <set>

#include "support/engine_test.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"
#include "toys/ice_stretch_fluid/ice/model/common_settings.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

namespace RuzEroded {
namespace {

using namespace CrackExtensions;
using namespace MathExtensions;

class CrackModelTest : public EngineTest {
 protected:
  CrackModelTest() {
    UpdateCoreConstants({});
    model.OnNewCoreCreated.Add([this](const auto& meshes, const auto& boxes, Bounds box) {
      EXPECT_EQ(meshes.size(), boxes.size());
      // The small margin allows for rounding where a piece touches the edge of the whole box.
      for (const Bounds& piece : boxes) EXPECT_TRUE(Encloses({box.min - 1e-5f, box.max + 1e-5f}, piece));
      cores.push_back(box);
    });
    model.DetochAllInRange.Add([this](Bounds box) { detached.push_back(box); });
  }

  // Adding a half aims at the pixel's centre, and the division turns it into a fraction of the
  // plate.
  bool Press(Vec2 pixel, float strength = 1) { return model.AddCracks((pixel + 0.5f) / 820.f, 40, strength); }

  CrackModel model{{820, 820}};
  std::vector<Bounds> cores, detached;
};

TEST_F(CrackModelTest, APressWithinReachOfACoreDetachesInstead) {
  EXPECT_FALSE(Press({410, 410}));
  EXPECT_FALSE(Press({410 + 97, 410}, 1.2f));  // 1.4 radii are 98
  ASSERT_EQ(detached.size(), 1u);
  // Pixel 507 has its centre at 507.5, which is 97.5 from the middle; dividing by half the plate,
  // 410, gives about 0.238.
  EXPECT_NEAR(detached[0].Center().x, 97.5f / 410, 1e-5);
  EXPECT_NEAR(Distance(detached[0].Size(), Vec3(0.18f)), 0, 1e-5);
  Press({410 + 99, 410});
  EXPECT_EQ(cores.size(), 2u);
  EXPECT_EQ(model.GetCores().size(), 2u);
}

TEST_F(CrackModelTest, ACoreInACornerStaysOnThePlate) {
  Press({5, 815});
  // The core's radius reaches past both edges, so its box has to be cut off exactly at the plate's
  // border.
  EXPECT_EQ(cores.at(0).min.x, -1);
  EXPECT_EQ(cores.at(0).max.y, 1);
}

TEST_F(CrackModelTest, SegmentsAreReportedOnceUntilTheyChange) {
  Press({200, 200});
  const std::vector<Segment> first = model.GetPoints();
  EXPECT_GE(first.size(), 3u);
  // Reading the segments uses them up, while GetAllPoints still returns them all.
  EXPECT_TRUE(model.GetPoints().empty());
  EXPECT_EQ(model.GetAllPoints(), first);

  CrackLineGroup& group = *model.GetCores()[0]->ConnectedLines()[0];
  const size_t before = group.Lines().size();
  group.ProlongCrack(12);
  EXPECT_GT(group.Lines().size(), before);
  // Only the changed group is reported again, but with all its lines and not just the new ones.
  EXPECT_EQ(model.GetPoints().size(), group.Lines().size());
}

TEST_F(CrackModelTest, LinesLeaveACoreOutwardsEachByItsOwnExit) {
  std::set<size_t> exitCounts;
  for (int round = 0; round < 200; ++round) {
    GroupList groups;
    CrackCore core({400, 400}, 70, groups, 40);
    exitCounts.insert(core.ExitCrackPositions().size());
    EXPECT_GE(groups.size(), 3u);
    // For unit vectors, a product above 0.9 means less than about 26 degrees between them.
    for (const auto& group : groups) EXPECT_GT(glm::dot(group->direction(), Normalized(group->initialDirection)), 0.9f);
    for (const float force : {24.f, 60.f, 200.f}) core.ProlongCrack(force);
    // Each line takes one exit, so the taken and the spare exits must add up to all of them,
    // however far the cracks have grown.
    EXPECT_EQ(core.GetSparePositions().size() + core.ConnectedLines().size(), core.ExitCrackPositions().size());
    for (const auto& group : core.ConnectedLines()) {
      EXPECT_NEAR(PixelDistance(group->startPoint, core.position), 70, 1.5);
      for (const Branch& branch : group->lines) {
        // The pieces of a branch form an unbroken chain.
        for (size_t i = 1; i < branch.size(); ++i) EXPECT_EQ(branch[i].startPoint, branch[i - 1].endPoint);
      }
    }
  }
  // All five counts have to turn up within the 200 rounds, and no others.
  EXPECT_EQ(exitCounts, (std::set<size_t>{5, 6, 7, 8, 9}));
}

TEST_F(CrackModelTest, AreasMeetWhicheverIsAsked) {
  GroupList none;
  const CrackCore core({0, 0}, 10, none, 0), near({19, 0}, 10, none, 0), far({20, 0}, 10, none, 0);
  const CrackLine through({-30, 5}, {30, 5}, 5), past({-30, 11}, {30, 11}, 5), away({100, 0}, {110, 0}, 5);
  const auto group = CrackLineGroup::CreateGroupByForceDirectionStartPosition(8, {1, 0}, {95, 0});
  // Two cores of radius 10 meet at a distance of 19 but not at 20, where they only touch. The line
  // at height 5 crosses the core although both its ends lie outside, and the one at 11 passes by.
  const std::tuple<const CrackArea*, const CrackArea*, bool> rows[] = {
      {&core, &near, true},        {&core, &far, false},
      {&core, &through, true},     {&core, &past, false},
      {&through, &away, false},    {&away, group.get(), true},
      {&core, group.get(), false}, {group.get(), group.get(), true}};
  for (const auto& [a, b, meets] : rows) {
    EXPECT_EQ(a->IsIntersectedWith(*b), meets);
    EXPECT_EQ(b->IsIntersectedWith(*a), meets);
  }
}

TEST_F(CrackModelTest, DrawsKeepToTheirOdds) {
  EXPECT_THROW(GetRandomWithPercent(101), std::invalid_argument);
  EXPECT_THROW(GetRandomWithPercent(-0.1f), std::invalid_argument);
  int id = 0, twos = 0, heavy = 0;
  // With all weights at zero there is nothing to choose, so no choice is reported.
  EXPECT_FALSE(SelectOneFromManyByPercents({0, 0}, id));
  for (int i = 0; i < 2000; ++i) {
    ASSERT_FALSE(GetRandomWithPercent(0.f));
    ASSERT_TRUE(GetRandomWithPercent(1.f));
    ASSERT_EQ(RandomCountWithExponentialHardnessIncrease(1, false), 1);
    twos += RandomCountWithExponentialHardnessIncrease(2, false) == 2;
    heavy += SelectOneFromManyByPercents({10, 0, 30}, id) && id == 2;
    const float turn = SignedAngle({1, 0}, RandomVectorRotationInAngleRangeWithHole({1, 0}, 5, 2));
    // The turn lies between 2 and 5 degrees to either side, which is 3.5 give or take 1.5, plus a
    // little for rounding.
    ASSERT_NEAR(std::abs(turn), 3.5f, 1.51f);
  }
  EXPECT_NEAR(twos / 2000., 0.73, 0.04);
  // The weights need not add up to 100: 30 of 40 is 0.75. Over 2000 draws the margin of 0.04 is
  // about four standard deviations, so a chance failure is rare.
  EXPECT_NEAR(heavy / 2000., 0.75, 0.04);
}

TEST_F(CrackModelTest, VerticesSortClockwiseFromStraightUp) {
  const std::vector<Vec2> square{{0, 0}, {2, 2}, {0, 2}, {2, 0}};
  // Seen from the square's centre (1, 1), the corner (2, 2) is the first one clockwise from
  // straight up. Reversed, the order starts with the corner that was last.
  EXPECT_EQ(SortVertices(square, false), (std::vector<Vec2>{{2, 2}, {2, 0}, {0, 0}, {0, 2}}));
  EXPECT_EQ(SortVertices(square, true).front(), Vec2(0, 2));
}

TEST_F(CrackModelTest, AWebTiesEachSpokeOnceInEachRing) {
  // Three rings on four spokes: 24 knots, 12 of them ties, and each spoke in one more piece than it has knots.
  EXPECT_EQ(SplitCoreLines({{0, 70}, {70, 0}, {0, -70}, {-70, 0}}, {0, 0}).size(), 24u + 4 + 12);
  // A lone spoke of 20 gets no knots and comes back as one piece from the centre to its end.
  EXPECT_EQ(SplitCoreLines({{0, 20}}, {0, 0}), (std::vector<Segment>{{{0, 0}, {0, 20}}}));
  EXPECT_THROW(SplitCoreLines({}, {0, 0}), std::out_of_range);
}

}  // namespace
}  // namespace RuzEroded
