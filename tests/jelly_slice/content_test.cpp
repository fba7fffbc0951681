/*
 * Checks the jelly slice game's data and geometry without playing a level: road configs, skins,
 * the jelly's mesh and the knives' blades. The fixture loads the configs, and its tests walk the
 * roads platform by platform, asking HasGap whether a jelly can get through and LaneColor what a
 * lane holds. The last two tests need no configs and call the mesh and blade functions directly.
 */
#include <gtest/gtest.h>

#include "engine/assets/data.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/render/mesh.hpp"
#include "minigames/runners/jelly_slice/jelly_body.hpp"
#include "minigames/runners/jelly_slice/js_config.hpp"
#include "minigames/runners/jelly_slice/js_knives.hpp"
#include "support/engine_test.hpp"

namespace jelly_slice {
namespace {

using engine::EngineTest;

class JellySliceContent : public EngineTest {
 protected:
  // Loaded anew for each test, once the EngineTest base has been built.
  JS_Configs configs = LoadConfigs();
};

bool Has(const JS_Road& road, JS_Knife_Type knife) {
  return std::ranges::any_of(road.platforms, [&](const auto& platform) { return platform->knifeType == knife; });
}

TEST_F(JellySliceContent, EveryKnifeOfARandomRoadLeavesAWayThrough) {
  // The tutorial configs are left out because the first of them holds a cut that is meant to be
  // unavoidable, which the next test checks.
  for (const auto* list : {&configs.configsEasy, &configs.configsMedium, &configs.configsHard, &configs.configsKeys}) {
    for (const JS_SlimeConfig& config : *list) {
      for (const JS_Road& road : config.roads) {
        ASSERT_LT(road.platforms.size(), 100u) << config.name;
        for (size_t i = 0; i < road.platforms.size(); ++i) {
          EXPECT_TRUE(HasGap(*road.platforms[i]))
              << config.name << " " << i << " " << static_cast<int>(road.platforms[i]->knifeType);
        }
      }
    }
  }
}

TEST_F(JellySliceContent, TheFirstTutorialHaltsFourTimesAndCutsOnceForSureBeforeTheMedkit) {
  ASSERT_EQ(configs.configsTutor.size(), 3u);
  const JS_SlimeConfig& first = configs.configsTutor.front();
  ASSERT_EQ(first.roads.size(), 1u);
  std::vector<JS_Platform> road;
  for (const auto& platform : first.roads.front().platforms) road.push_back(*platform);
  ASSERT_GE(road.size(), 40u);
  // Stays -1 if every platform has a gap, and then fails the lower bound below. Otherwise it ends
  // as the last platform without one, which has to be between 32 and 37.
  int unavoidable = -1;
  for (int i = 5; i < static_cast<int>(road.size()) - 1; ++i) {
    if (!HasGap(road[i])) {
      EXPECT_EQ(road[i].comment, "unavoidable") << i;
      unavoidable = i;
    }
  }
  EXPECT_GT(unavoidable, 31);  // after the halt that tells of pickups,
  EXPECT_LT(unavoidable, 38);  // and before the one that fills the medkit
  // A shield taken earlier could be carried to that cut and leave the medkit nothing to undo.
  for (int i = 0; i < unavoidable; ++i) {
    // Only selector rings are searched for a green lane, the shield that the comment above speaks
    // of.
    if (road[i].ringType != JS_Ring_Type::Selector) continue;
    for (int lane = 0; lane < kLanes; ++lane) EXPECT_NE(LaneColor(road[i], lane), JS_RoadGenerator_Colors::Green) << i;
  }
  // The halts are known by their index alone: a platform added or removed before one of them
  // shifts it, and the numbers here and in the bounds above must follow.
  for (const int halt : {5, 12, 31, 38}) EXPECT_EQ(road[halt].ringsCondition, JS_RoadGenerator_RingsCondition::RC_000);
  // The gate and the jump are looked for in the last road of each tutorial, where its run ends.
  for (const JS_SlimeConfig& tutorial : configs.configsTutor) {
    EXPECT_TRUE(Has(tutorial.roads.back(), JS_Knife_Type::Gate)) << tutorial.name;
    EXPECT_TRUE(Has(tutorial.roads.back(), JS_Knife_Type::JumpToFinish)) << tutorial.name;
  }
}

TEST_F(JellySliceContent, TheFinishRoadHasTheGateThenTheJumpAndKeyRoadsAKey) {
  const auto& finish = configs.finishRoad.roads.front().platforms;
  const auto at = [&](JS_Knife_Type knife) {
    return std::ranges::find_if(finish, [&](const auto& platform) { return platform->knifeType == knife; });
  };
  ASSERT_NE(at(JS_Knife_Type::Gate), finish.end());
  // Compares the positions of the first gate and the first jump in the list, which is the order in
  // which the road brings them.
  EXPECT_LT(at(JS_Knife_Type::Gate), at(JS_Knife_Type::JumpToFinish));
  EXPECT_EQ(configs.configRoads, 3);
  for (const JS_SlimeConfig& key : configs.configsKeys) {
    // A key counts only as a lane of a selector ring in the config's first road; platforms of
    // another ring type are passed over.
    const bool hasKey = std::ranges::any_of(key.roads.front().platforms, [](const auto& platform) {
      if (platform->ringType != JS_Ring_Type::Selector) return false;
      for (int lane = 0; lane < kLanes; ++lane) {
        if (LaneColor(*platform, lane) == JS_RoadGenerator_Colors::Key) return true;
      }
      return false;
    });
    EXPECT_TRUE(hasKey) << key.name;
  }
}

TEST_F(JellySliceContent, EverySkinHasItsTonesAndPicture) {
  const engine::Data skins = engine::Data::Load("jelly_slice/skins");
  ASSERT_GE(skins.Size(), 2);
  for (const engine::Data& skin : skins.Items()) {
    // Two tones each for the body and its bubbles.
    EXPECT_EQ(skin["jelly"].Size(), 2);
    EXPECT_EQ(skin["bubbles"].Size(), 2);
    EXPECT_FALSE(skin["picture"].String().empty());
  }
}

TEST(JellySliceBody, TheJellyIsAClosedMeshOfTwoThousandTrianglesWhoseCutsAddUp) {
  const engine::MeshPtr jelly = JellyMesh();
  EXPECT_GE(jelly->AllTriangles().size() / 3, 2000u);
  // A signed volume means something only for a closed mesh, so the test stops here if the jelly
  // has a gap.
  ASSERT_TRUE(engine::IsClosed(*jelly));
  const double whole = engine::SignedVolume(*jelly);
  // About 0.744, so anything from 0.684 to 0.804 passes.
  EXPECT_NEAR(whole, 0.8 * 0.93, 0.06);  // a block of 1 x 0.8 x 1, less its rounded edges
  // The plane stands at x = 0.2 and faces +x. On a block from -0.5 to 0.5 that leaves roughly 0.7
  // of the width on the negative side, hence the larger half there.
  const engine::MeshCut cut = engine::CutMesh(*jelly, engine::CutPlane::Through({0.2f, 0, 0}, {1, 0, 0}));
  ASSERT_TRUE(cut);
  EXPECT_NEAR(engine::SignedVolume(*cut.negative) + engine::SignedVolume(*cut.positive), whole, whole * 1e-4);
  EXPECT_GT(engine::SignedVolume(*cut.negative), engine::SignedVolume(*cut.positive));
}

TEST(JellySliceKnives, ABladeCutsOnlyAJellyThatItCrosses) {
  const Blade upright = BladesOf(JS_Knife_Type::Knife2_VerticalX1).front();
  // The last argument is a threshold: the larger it is, the harder it is to cross. At the centre
  // this blade's limit lies between 0.04 and 0.06, and an offset of 0.1 is enough to make 0.06
  // cross as well.
  EXPECT_TRUE(Crosses(upright, {0, 0}, 0.04f));
  EXPECT_FALSE(Crosses(upright, {0, 0}, 0.06f));
  EXPECT_TRUE(Crosses(upright, {0.1f, 0}, 0.06f));
  const Blade flat = BladesOf(JS_Knife_Type::Knife7_T).front();
  // The flat blade's limit at the centre lies between 0.09 and 0.11.
  EXPECT_TRUE(Crosses(flat, {0, 0}, 0.09f));
  EXPECT_FALSE(Crosses(flat, {0, 0}, 0.11f));
  EXPECT_TRUE(BladesOf(JS_Knife_Type::Knife12_Bzzzz).front().isKiller);
  // No knife means an empty list, so front() may be called only for types that have blades.
  EXPECT_TRUE(BladesOf(JS_Knife_Type::None).empty());
}

}  // namespace
}  // namespace jelly_slice
