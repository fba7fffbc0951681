#pragma once

#include <memory>
#include <string>
#include <vector>

namespace runners {

// The kind of every ring on a platform.
enum class SR_Ring_Type { Ball, Selector, Coin };

// An index into the road generator's colours.
enum class SR_RoadGenerator_Colors { Color_01, Color_02, Color_03, Color_04, Color_05 };
inline constexpr int kColorCount = 5;

// Which lanes of a platform carry a ring, a digit a lane; a `_Move` pattern's first ring slides. What each one places
// is the table of RingsConditionTable, not the name. Up to RC_0000 they use the three-lane offsets, beyond it four.
enum class SR_RoadGenerator_RingsCondition {
  RC_000,
  RC_001,
  RC_010,
  RC_011,
  RC_100,
  RC_101,
  RC_110,
  RC_111,
  RC_001_Move,
  RC_010_Move,
  RC_100_Move,
  RC_0000,
  RC_0001,
  RC_0010,
  RC_0011,
  RC_0100,
  RC_0101,
  RC_0110,
  RC_0111,
  RC_1000,
  RC_1001,
  RC_1010,
  RC_1011,
  RC_1100,
  RC_1101,
  RC_1110,
  RC_1111,
  RC_0001_Move,
  RC_0010_Move,
  RC_0100_Move,
  RC_1000_Move,
};
inline constexpr int kRingsConditionCount = 31;

// The obstacles of a jelly-slice platform. The colour road carries it and never reads it.
enum class JS_Knife_Type {
  Knife1_Mill,
  Knife2_VerticalX1,
  Knife3_DiagonalRight,
  Knife4_DiagonalLeft,
  Knife5_L_Left,
  Knife6_L_Right,
  Knife7_T,
  Knife8_GatesWide,
  Knife9_GatesNarrow,
  Knife10_V,
  Knife11_VerticalX4,
  Knife12_Bzzzz,
  None,
  Knife13_new1_GatesTriangle,
  Knife14_new2_FiveCorners,
  Knife15_new3_SideSaw,
  Reserved1_16,
  Reserved2_17,
  Reserved3_18,
  Gate,
  JumpToFinish,
};

// A level: roads played one after another, each a piece per platform.
struct SlimeConfig {
  struct Platform {
    SR_Ring_Type ringType = SR_Ring_Type::Ball;
    SR_RoadGenerator_RingsCondition ringsCondition = SR_RoadGenerator_RingsCondition::RC_000;
    JS_Knife_Type knifeType = JS_Knife_Type::None;
    float placement = 0;
    std::string comment;                          // the designer's note
    std::vector<SR_RoadGenerator_Colors> colors;  // the ring in lane j is colors[j]
    bool isRandomColor = false;                   // the generator gives the three lanes one colour
    bool isRandomColors = false;                  // ... or a rotation of the first three
    float moveSpeed = 0.5f;                       // its sign gives a sliding ring's first way
    float timeOffset = 0;
  };
  // A generated road holds the preset's platforms themselves, so a colour drawn for one shows wherever it is used.
  using PlatformPtr = std::shared_ptr<Platform>;
  struct Road {
    std::vector<PlatformPtr> platforms;
  };

  float speedEarth = 5;  // pieces a second
  std::vector<Road> roads;

  int PlatformCount() const;
};

}  // namespace runners
