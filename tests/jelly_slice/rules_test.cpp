/*
 * Checks the jelly runner's rules, its shorthand for platforms and its level planner with plain
 * values, without a scene or a fixture. The rule tests pass numbers on both sides of a limit and
 * compare the result. The parser tests turn one string into platforms and read the fields back.
 * The planner tests build small configs in which names and platform counts act as markers, so a
 * generated level can be recognised from its sums and from the slots left in configRoads. Random
 * draws come from seeded sources, so a run repeats exactly.
 */
#include <gtest/gtest.h>

#include "engine/assets/data.hpp"
#include "engine/core/random.hpp"
#include "minigames/runners/jelly_slice/js_knives.hpp"
#include "minigames/runners/jelly_slice/js_level_plan.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"

namespace jelly_slice {
namespace {

using engine::RandomSource;

using rules::Band;

TEST(JellySliceRules, EachLevelDrawsFromItsBand) {
  struct Row {
    int level, roll;
    Band band;
  };
  // The pairs stand on both sides of a cut: at level 11 a roll of 49 is Medium and 50 is Easy, at
  // level 70 the cut lies between 94 and 95, and at 71 Hard appears below 50.
  const Row rows[] = {{0, 99, Band::Easy},    {10, 0, Band::Easy},    {11, 49, Band::Medium}, {11, 50, Band::Easy},
                      {30, 59, Band::Medium}, {70, 94, Band::Medium}, {70, 95, Band::Easy},   {71, 49, Band::Hard},
                      {71, 50, Band::Medium}, {110, 79, Band::Hard},  {111, 89, Band::Hard},  {500, 90, Band::Medium}};
  for (const Row& row : rows) EXPECT_EQ(rules::BandFor(row.level, row.roll), row.band) << row.level << " " << row.roll;
}

TEST(JellySliceRules, TheInterstitialFollowsTheLevelAboutToBePlayed) {
  // Between 5 and 7 the answer alternates, while 51 and 52 both show, so past 50 parity no longer
  // decides. Level 3 is odd and still shows nothing.
  const std::pair<int, bool> rows[] = {{3, false},  {5, true},  {6, false}, {7, true},
                                       {50, false}, {51, true}, {52, true}};
  for (const auto& [level, shows] : rows) EXPECT_EQ(rules::HasInterstitial(level), shows) << level;
}

TEST(JellySliceRules, SquashAndSteering) {
  // 0.05 maps to a factor of exactly 1, and the next two arguments are four times and a quarter of
  // it. The gain of 0.5 and the loss of 0.25 are not mirror images.
  EXPECT_FLOAT_EQ(rules::SquashSpeed(0.05f), 1);
  EXPECT_FLOAT_EQ(rules::SquashSpeed(0.2f), 1.5f);      // squashed up to 4
  EXPECT_FLOAT_EQ(rules::SquashSpeed(0.0125f), 0.75f);  // and down to a quarter
  EXPECT_FLOAT_EQ(rules::SideLimit(0.05f, 1, 1), 1.1f);
  EXPECT_GT(rules::SideLimit(0.05f, 0.5f, 1), 1.1f);  // a narrower jelly goes further out
}

// A turn to the left reads as a yaw just under 360: it slides the hills left, as a turn to the right slides them right.
TEST(JellySliceRules, TheBackdropFollowsTheCamerasTurnEitherWay) {
  struct Row {
    float yaw, side;
  };
  // Each degree moves the hills by 10 until the shift is held at 90: 4 gives 40, while 30 would
  // give 300 and stops at 90. 300 counts as -60 and stops at -90. 180, the same turn either way,
  // goes to the right.
  for (const Row row : {Row{0, 0}, Row{4, 40}, Row{356, -40}, Row{-4, -40}, Row{30, 90}, Row{300, -90}, Row{180, 90}}) {
    EXPECT_NEAR(rules::BackdropSide(row.yaw), row.side, 1e-3f) << row.yaw;
  }
  // The argument is halved and the result held between 0 and 1: 5 would give 2.5 and becomes 1,
  // and a negative argument gives 0 instead of a step backwards.
  EXPECT_FLOAT_EQ(rules::BackdropFollow(0.01f), 0.005f);
  EXPECT_FLOAT_EQ(rules::BackdropFollow(5), 1);
  EXPECT_FLOAT_EQ(rules::BackdropFollow(-1), 0);
}

TEST(JellySliceRules, DeathAtATenthOfTheVolume) {
  // The limit itself counts as dead, so exactly a tenth kills and 0.101 does not.
  EXPECT_TRUE(rules::IsDead(0.1f, 1));
  EXPECT_FALSE(rules::IsDead(0.101f, 1));
  EXPECT_FLOAT_EQ(rules::Health(3, 4), 0.75f);
}

TEST(JellySliceRules, TheTenthSlimeMakesTheMedkitReadyAndTheEleventhPays) {
  float meter = 0;
  for (int pickup = 1; pickup <= 11; ++pickup) {
    // Each result's meter is the input of the next call, so the tenth outcome rests on the nine
    // before it. becameReady marks the crossing and not the state: it is false again at the
    // eleventh pickup, though the medkit is full by then.
    const rules::MedkitPickup result = rules::AddMedkit(meter, 5);
    EXPECT_EQ(result.becameReady, pickup == 10) << pickup;
    EXPECT_EQ(result.coins, pickup == 11 ? 10 : 0) << pickup;
    meter = result.meter;
  }
}

TEST(JellySliceRules, TheWinCountsWholePercentsOfHealth) {
  const rules::WinCount count = rules::CountWin(0.573f);
  // 0.573 is cut to 57 whole percents before it is doubled, giving 114; doubling first would give
  // 114.6.
  EXPECT_EQ(count.coins, 114);
  EXPECT_EQ(count.steps, 57);  // so the label ends on 114, the coins paid
  EXPECT_EQ(count.steps * count.perStep, count.coins);
  EXPECT_EQ(rules::CountWin(1).coins, 200);
}

TEST(JellySliceRules, ChestSkinsGrowRareAndStoredIndicesStayInRange) {
  EXPECT_EQ(rules::SkinChance(0), 100);
  EXPECT_EQ(rules::SkinChance(1), 80);
  EXPECT_EQ(rules::SkinChance(7), 5);
  EXPECT_EQ(rules::ValidIndex(3, 4), 3);
  // An index equal to the count is already out of range. It falls back to 0, as a negative one
  // does, and is not clamped to the last entry.
  EXPECT_EQ(rules::ValidIndex(4, 4), 0);
  EXPECT_EQ(rules::ValidIndex(-1, 4), 0);
}

TEST(JellySliceConfigs, TheShorthandNamesEveryField) {
  // The prefix 3* repeats the platform, ~ turns 010 into its moving variant, and the text after #
  // becomes the comment. The number 11 selects the knife whose name carries 12.
  const std::vector<JS_Platform> knives = ParsePlatforms("3*knife 010~ 11 speed=0.7 #saw");
  ASSERT_EQ(knives.size(), 3u);
  EXPECT_EQ(knives[0].ringsCondition, JS_RoadGenerator_RingsCondition::RC_010_Move);
  EXPECT_EQ(knives[0].knifeType, JS_Knife_Type::Knife12_Bzzzz);
  EXPECT_FLOAT_EQ(knives[0].moveSpeed, 0.7f);
  EXPECT_EQ(knives[0].comment, "saw");
  const JS_Platform pick = ParsePlatforms("pick 101 GYK").front();
  EXPECT_EQ(pick.ringType, JS_Ring_Type::Selector);
  // The letters are indexed by lane, the lane with a 0 included: in 101 GYK lane 2 takes K, not
  // the second letter.
  EXPECT_EQ(LaneColor(pick, 2), JS_RoadGenerator_Colors::Key);
  EXPECT_EQ(LaneColor(pick, 0), JS_RoadGenerator_Colors::Green);
  EXPECT_EQ(LaneColor(ParsePlatforms("coin 010").front(), 1), JS_RoadGenerator_Colors::Red);  // none named
  EXPECT_EQ(ParsePlatforms("gate").front().knifeType, JS_Knife_Type::Gate);
  // A crystal stands where a knife would, and bars no way.
  const JS_Platform crystal = ParsePlatforms("crystal 111").front();
  EXPECT_EQ(crystal.knifeType, kCrystalHolder);
  EXPECT_TRUE(HasGap(crystal));
  // Each string departs from the accepted forms: four lane digits, ~ after 011, two colour
  // letters, an unknown word, the number 21, and nothing at all. The parser must throw instead of
  // returning a partial list.
  for (const char* wrong : {"knife 0101 1", "knife 011~ 1", "pick 010 YY", "sword 010", "knife 010 21", ""}) {
    EXPECT_THROW(ParsePlatforms(wrong), std::invalid_argument) << wrong;
  }
}

// Configs whose first roads have the given numbers of platforms.
JS_SlimeConfig Sized(int platforms, std::string name) {
  JS_SlimeConfig config;
  config.name = std::move(name);
  // The reference stays valid because no second road is added while it is in use.
  JS_Road& road = config.roads.emplace_back();
  // Every platform is an object of its own with default fields; the planner tests read back only
  // how many there are.
  for (int i = 0; i < platforms; ++i) road.platforms.push_back(std::make_shared<JS_Platform>());
  return config;
}

JS_Configs SmallConfigs(int randomSize) {
  // Each band holds a single config of the same size, so a level's length does not depend on which
  // band a roll picks. The special roads have sizes of their own, 5, 6 and 9, which makes them
  // visible in a sum.
  JS_Configs configs;
  for (int i = 0; i < 3; ++i) configs.configsTutor.push_back(Sized(40, fmt::format("tutorial {}", i)));
  configs.configsEasy = {Sized(randomSize, "easy")};
  configs.configsMedium = {Sized(randomSize, "medium")};
  configs.configsHard = {Sized(randomSize, "hard")};
  configs.configsKeys = {Sized(5, "key")};
  configs.emptyRoad = Sized(6, "empty");
  configs.finishRoad = Sized(9, "finish");
  configs.generatedConfig = Sized(1, "generated");
  configs.testConfig = Sized(2, "test");
  return configs;
}

TEST(JellySliceLevels, TheTutorialTakesTheFirstThreeLevels) {
  const JS_Configs configs = SmallConfigs(20);
  LevelPlan plan(configs);
  RandomSource random(3);
  for (int level = 1; level <= 3; ++level) {
    // Levels count from 1 and the tutorial configs from 0, so level 1 takes "tutorial 0".
    EXPECT_EQ(plan.GenerateConfig(level, 0, random).name, fmt::format("tutorial {}", level - 1));
  }
  EXPECT_EQ(plan.GenerateConfig(4, 0, random).name, "generated");
  // The test flag outranks the generated level: the same call with the same level now returns the
  // test config.
  plan.isTestConfig = true;
  EXPECT_EQ(plan.GenerateConfig(4, 0, random).name, "test");
}

TEST(JellySliceLevels, AGeneratedLevelEndsItsSecondRoadWithAKeyAndItsLastWithTheFinish) {
  const JS_Configs configs = SmallConfigs(20);
  LevelPlan plan(configs);
  RandomSource random(5);
  const JS_SlimeConfig level = plan.GenerateConfig(4, 0, random);
  ASSERT_EQ(level.roads.size(), 3u);
  EXPECT_EQ(level.roads[0].platforms.size(), 60u);          // three random roads
  EXPECT_EQ(level.roads[1].platforms.size(), 20u * 2 + 5);  // two and the key road
  EXPECT_EQ(level.roads[2].platforms.size(), 20u * 3 + 9);  // three and the finish
  // The sums above would be equal for any order of the joined roads; the last slot's name shows
  // that the key road really closes the second one.
  EXPECT_EQ(plan.configRoads[1].randomConfigs.back()->name, "key");
  EXPECT_EQ(plan.configRoads[2].randomConfigs.back()->name, "finish");
}

TEST(JellySliceLevels, ARoadOfAHundredPlatformsTakesOnlyEmptyRoadsAfter) {
  const JS_Configs configs = SmallConfigs(100);
  LevelPlan plan(configs);
  RandomSource random(7);
  plan.GenerateConfig(12, 0, random);
  const auto names = [&](int entry) {
    std::vector<std::string> all;
    for (const JS_SlimeConfig* slot : plan.configRoads[entry].randomConfigs) all.push_back(slot->name);
    return all;
  };
  EXPECT_EQ(names(0)[1], "empty");
  EXPECT_EQ(names(0)[2], "empty");
  EXPECT_EQ(names(1).back(), "key");
  // The first name is compared with itself, since the band drawn for it at level 12 depends on the
  // roll. What is fixed is that the finish keeps its place even after a road that is already full.
  EXPECT_EQ(names(2), (std::vector<std::string>{names(2)[0], "empty", "empty", "finish"}));
}

TEST(JellySliceLevels, ARetryReplaysTheLayoutAndAWinDrawsAnew) {
  JS_Configs configs = SmallConfigs(10);
  // Four different sizes make the road lengths a fingerprint of the draws; with equal sizes two
  // different layouts would look the same.
  configs.configsEasy = {Sized(10, "a"), Sized(11, "b"), Sized(12, "c"), Sized(13, "d")};
  LevelPlan plan(configs);
  RandomSource random(11);
  const auto lengths = [](const JS_SlimeConfig& level) {
    std::vector<size_t> all;
    for (const JS_Road& road : level.roads) all.push_back(road.platforms.size());
    return all;
  };
  const auto first = lengths(plan.GenerateConfig(4, 0, random));
  plan.isGenerateNewRoad = false;
  EXPECT_EQ(lengths(plan.GenerateConfig(4, 0, random)), first);
  bool differs = false;
  // A fresh draw may repeat the first layout by chance, so up to ten are tried and one that
  // differs is enough. The flag is raised before each try, so the loop does not rely on its value
  // after a call.
  for (int i = 0; i < 10 && !differs; ++i) {
    plan.isGenerateNewRoad = true;
    differs = lengths(plan.GenerateConfig(4, 0, random)) != first;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace jelly_slice
