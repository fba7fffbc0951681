/*
 * Checks the small building blocks that the rest of the game counts on: sides and integer geometry
 * with their text forms, the seeded generator, the shuffle, the checksum and the score that counts
 * up on screen. The generator's tests rest on one split: a draw without a key moves the generator
 * on, while a draw with a key depends on the seed and the key. Fixed seeds make each run repeat
 * the last one.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

#include "minigames/match3/engine/score_counter.hpp"

#include "engine/core/random.hpp"
#include "minigames/match3/core/geometry.hpp"
#include "minigames/match3/core/urandom.hpp"

namespace match3 {
namespace {

TEST(Sides, TurnAndMirrorRoundTheEight) {
  EXPECT_EQ(RotateSide(Side::Right, -1), Side::BottomRight);
  EXPECT_EQ(RotateSide(Side::BottomRight, 1), Side::Right);
  // Ten steps are two more than a full turn, so Top goes over TopLeft to Left: positive steps turn
  // counter-clockwise.
  EXPECT_EQ(RotateSide(Side::Top, 10), Side::Left);
  EXPECT_EQ(MirrorSide(Side::Null), Side::Null);
  EXPECT_EQ(MirrorSide(Side::TopLeft), Side::BottomRight);
  EXPECT_EQ((Int2{3, 3} + Side::BottomLeft), (Int2{2, 2}));
}

TEST(Int2, ReadsAndWritesItsTextForm) {
  EXPECT_EQ((Int2{3, -2}).ToString(), "(3, -2)");
  // The pair is found inside a longer text, and the comma may be followed by no space, one or two.
  for (const char* text : {"(3, -2)", "(3,-2)", "(3,  -2)", "x (3, -2) y"})
    EXPECT_EQ(Int2::Parse(text), (Int2{3, -2})) << text;
  for (const char* text : {"(3;2)", "3, 2", "(a, 2)", ""})
    EXPECT_THROW(Int2::Parse(text), std::invalid_argument) << text;
  try {
    Int2::Parse("(3;2)");
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Can't to parse \"(3;2)\" to int2 format. It must have next format: (int,int)");
  }
}

TEST(Int3, ReadsAndWritesItsTextForm) {
  EXPECT_EQ((Int3{3, -2, 0}).ToString(), "(3, -2, 0)");
  for (const char* text : {"(3, -2, 7)", "(3,-2,7)", "at (3,  -2, 7)"})
    EXPECT_EQ(Int3::Parse(text), (Int3{3, -2, 7})) << text;
  // The last text has the right form, but its third number does not fit an int; that throws the
  // same exception as a wrong form.
  for (const char* text : {"(3, -2)", "(3;2;7)", "(1, 2, 99999999999)"})
    EXPECT_THROW(Int3::Parse(text), std::invalid_argument) << text;
  try {
    Int3::Parse("(1,2)");
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Can't to parse \"(1,2)\" to int3 format. It must have next format: (int,int,int)");
  }
  // Int3::back is (0, 0, -1), so taking it away adds 1 to z.
  EXPECT_EQ(Int3::right + Int3::up * 2 - Int3::back, (Int3{1, 2, 1}));
}

TEST(IntRange, TakesDigitsOnly) {
  EXPECT_EQ(IntRange::Parse("(5,40)").max, 40);
  EXPECT_EQ((IntRange{5, 40}).ToString(), "(5,40)");
  // Unlike Int2, a range takes neither a space after the comma nor a minus sign.
  EXPECT_THROW(IntRange::Parse("(5, 40)"), std::invalid_argument);
  EXPECT_THROW(IntRange::Parse("(-1,4)"), std::invalid_argument);
}

TEST(Area, BoundsAreInclusive) {
  // The second pair is a size, not a corner: 5 by 5 from (0, 0) covers 0 to 4 on both axes, so 5
  // is already outside.
  const Area area{{0, 0}, {5, 5}};
  EXPECT_TRUE(area.Includes(Int2{4, 4}));
  EXPECT_FALSE(area.Includes(Int2{5, 0}));
  EXPECT_TRUE(area.Intersects(Area{{4, 4}, {3, 3}}));  // one cell in common
  EXPECT_FALSE(area.Intersects(Area{{5, 0}, {3, 3}}));
  EXPECT_EQ(area.GetPoints().size(), 25u);
}

TEST(URandom, AKeyedQuestionAlwaysGetsTheSameAnswer) {
  URandom random(42);
  const float first = random.Value("colour");
  // These draws move the generator on. The keyed answer must not depend on how many of them came
  // before.
  for (int i = 0; i < 50; ++i) random.Value();
  EXPECT_EQ(random.Value("colour"), first);
  EXPECT_NE(random.Value("other"), first);
  URandom again(42);
  EXPECT_EQ(again.Value("colour"), first);
}

TEST(URandom, AnUnseededGeneratorTakesItsSeedFromTheGamesStream) {
  engine::Random::Seed(9);
  const URandom first;
  const URandom second;
  // Seeding again rewinds the stream, so `again` gets the number that `first` took, while `second`
  // got the one after it.
  engine::Random::Seed(9);
  const URandom again;
  EXPECT_EQ(again.seed, first.seed) << "the same run seeds the same";
  EXPECT_EQ(first.last, first.seed);
  EXPECT_NE(second.seed, first.seed);
  for (const URandom& random : {first, second}) {
    EXPECT_GE(random.seed, std::numeric_limits<int32_t>::min());
    EXPECT_LE(random.seed, std::numeric_limits<int32_t>::max());
  }
}

TEST(URandom, AnIntegerRangeNeverPassesItsTop) {
  URandom random(7);
  int top = 0;
  for (int i = 0; i < 20000; ++i) {
    const int value = random.Range(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    // The largest value is kept to show that 3 does come up: the range includes both of its ends.
    top = std::max(top, value);
  }
  EXPECT_EQ(top, 3);
}

// The walk takes the first element after which the draw is used up: weights 0, 0, 5 give the third, unless the
// draw is exactly 0, which the first element's weight of 0 already uses up.
TEST(URandom, DrawsByWeightInOrder) {
  const std::vector<float> weights{0, 0, 5};
  const auto weight = [](float w) { return w; };
  struct Case {
    float r;
    std::optional<size_t> picked;
  };
  // A draw of 5 is used up exactly by the third weight and still picks it; 5.5 leaves 0.5 over
  // after the last element, so nothing is picked.
  for (const auto& [r, picked] : {Case{0, 0}, Case{0.01f, 2}, Case{5, 2}, Case{5.5f, std::nullopt}})
    EXPECT_EQ(PickByWeight(weights, weight, r), picked) << r;

  URandom random(11);
  // The result points into the caller's vector, so it is good only while that vector stands
  // unchanged.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(random.ValueByWeight(weights, weight), &weights[2]);
  EXPECT_EQ(random.ValueByWeight(std::vector<float>{}, weight), nullptr) << "nothing from nothing";
  struct Event {
    float probability;
    int id;
  };
  const std::vector<Event> events{{1, 0}, {3, 1}};
  std::array<int, 2> drawn{};
  for (int i = 0; i < 4000; ++i) ++drawn[random.ValueByProbability(events)->id];
  // A weight of 3 out of 4 gives 0.75. Over 4,000 draws the usual spread is about 0.007, so 0.03
  // leaves room for chance and still catches a wrong weighting.
  EXPECT_NEAR(drawn[1] / 4000.0, 0.75, 0.03);
  int ran = -1;
  random.InvokeCase(std::vector<URandom::ActionEvent>{{0, [&] { ran = 0; }}, {1, [&] { ran = 1; }}});
  EXPECT_EQ(ran, 1);
  random.InvokeCase({});  // nothing to run
}

TEST(URandom, KeyedHelpersAnswerTheSameEveryTime) {
  URandom random(5);
  const int sign = random.Sign("side");
  const int64_t seed = random.Seed("child");
  const int picked = random.ValueRange("pick", {10, 20, 30});
  const float child = random.NewRandom("child").Value("x");
  for (int i = 0; i < 20; ++i) random.Value();
  EXPECT_EQ(random.Sign("side"), sign);
  EXPECT_TRUE(sign == 1 || sign == -1);
  EXPECT_EQ(random.Seed("child"), seed);
  EXPECT_EQ(random.ValueRange("pick", {10, 20, 30}), picked);
  EXPECT_EQ(random.NewRandom("child").Value("x"), child);
  // NewRandom(key) gives the same values as a URandom built from Seed(key).
  EXPECT_EQ(URandom(seed).Value("x"), child) << "a new generator is seeded by the draw";
  EXPECT_EQ(random.Range(IntRange{4, 4}, "one"), 4);
  // An empty list throws here, while ValueByWeight answers an empty list with nullptr.
  EXPECT_THROW(random.ValueRange<int>("none", {}), std::invalid_argument);
}

TEST(Unsort, NoElementKeepsItsPlace) {
  URandom random(3);
  // Range includes its top, so the 1 is taken off to keep the pick under `below`.
  const auto pick = [&](int below) { return random.Range(0, below - 1); };
  // Two elements have just one order in which neither stays.
  EXPECT_EQ(Unsort(std::vector{1, 2}, pick), (std::vector{2, 1}));
  for (int round = 0; round < 200; ++round) {
    const std::vector<int> order = Unsort(std::vector{0, 1, 2, 3, 4, 5}, pick);
    for (int i = 0; i < 6; ++i) ASSERT_NE(order[i], i);
  }
}

TEST(CheckSum, DependsOnEveryCharacter) {
  EXPECT_EQ(CheckSum("<user/>"), CheckSum("<user/>"));
  EXPECT_NE(CheckSum("<user a=\"1\"/>"), CheckSum("<user a=\"2\"/>"));
  EXPECT_NE(CheckSum("ab"), CheckSum("ba"));
}

// A jump of 1,000 points on a level whose third star is 3,000 counts up in about 1.1 s, and never past the score.
TEST(ScoreCounter, CountsUpAtAThirdOfTheThirdStarASecondAndStopsAtTheScore) {
  float count = 0;
  int frames = 0;
  // A frame adds 900 / 60 = 15 points: 990 after 66 frames, then the score itself in frame 67, at
  // about 1.12 s. The limit of 1,000 frames ends the loop if the count stalls.
  for (; ShownScore(count) < 1000 && frames < 1000; ++frames) {
    count = CountTowards(count, 1000, 1.f / 60, 3000);
    EXPECT_LE(count, 1000);
  }
  EXPECT_NEAR(frames / 60.f, 1.11f, 0.02f);
  EXPECT_EQ(CountTowards(1000, 1000, 1, 3000), 1000);
  // 90 points in 0.1 s is 900 a second, 0.3 of the third star, and the rate is the same downwards.
  EXPECT_EQ(CountTowards(500, 0, 0.1f, 3000), 410) << "a new level's score counts down as fast";
  // A half goes to the even neighbour, so 2.5 shows 2 and 3.5 shows 4.
  EXPECT_EQ(ShownScore(2.5f), 2);
  EXPECT_EQ(ShownScore(3.5f), 4);
}

}  // namespace
}  // namespace match3
