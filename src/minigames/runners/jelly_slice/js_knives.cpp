/*
 * Describes the knife kinds as straight blades in the plane across the road and works out whether
 * a jelly can steer past them. The shapes are built once, on first use, and then shared read-only.
 * The gap test steps the jelly across its reach, sets the blades of the occupied lanes against its
 * rectangle at each step, and wants a short unbroken run of misses. For a sliding ring that must
 * hold at each of the sampled slide positions.
 */
#include "minigames/runners/jelly_slice/js_knives.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace jelly_slice {
namespace {

using Type = JS_Knife_Type;

// Indexed by the enum's value; a kind with no assignment here keeps an empty list, which the gap
// test takes as open road. For Knife2_VerticalX1 the centre height equals the half length, 0.045,
// so the blade spans heights 0 to 0.09 and tops a jelly of 0.08.
std::array<std::vector<Blade>, kKnifeTypes> MakeBlades() {
  std::array<std::vector<Blade>, kKnifeTypes> blades;
  const auto at = [&](Type type) -> std::vector<Blade>& { return blades[static_cast<int>(type)]; };
  // Upright blades rise from the road; the jelly is kJellyHeight tall.
  at(Type::Knife1_Mill) = {{{0, 0.05f}, 0, 0.05f}};
  at(Type::Knife2_VerticalX1) = {{{0, 0.045f}, 0, 0.045f}};
  // At -40 degrees Along() is about (0.64, 0.77), so the upper end leans towards +x; +40 mirrors
  // it.
  at(Type::Knife3_DiagonalRight) = {{{0.01f, 0.05f}, -40, 0.05f}};
  at(Type::Knife4_DiagonalLeft) = {{{-0.01f, 0.05f}, 40, 0.05f}};
  at(Type::Knife5_L_Left) = {{{-0.02f, 0.045f}, 0, 0.045f}, {{0.005f, 0.066f}, 90, 0.025f}};
  at(Type::Knife6_L_Right) = {{{0.02f, 0.045f}, 0, 0.045f}, {{-0.005f, 0.066f}, 90, 0.025f}};
  at(Type::Knife7_T) = {{{0, 0.062f}, 90, 0.05f}};
  at(Type::Knife8_GatesWide) = {{{-0.035f, 0.045f}, 0, 0.045f}, {{0.035f, 0.045f}, 0, 0.045f}};
  at(Type::Knife9_GatesNarrow) = {{{-0.02f, 0.045f}, 0, 0.045f}, {{0.02f, 0.045f}, 0, 0.045f}};
  at(Type::Knife10_V) = {{{-0.018f, 0.05f}, 30, 0.04f}, {{0.018f, 0.05f}, -30, 0.04f}};
  at(Type::Knife11_VerticalX4) = {{{-0.03f, 0.045f}, 0, 0.045f},
                                  {{-0.01f, 0.045f}, 0, 0.045f},
                                  {{0.01f, 0.045f}, 0, 0.045f},
                                  {{0.03f, 0.045f}, 0, 0.045f}};
  at(Type::Knife12_Bzzzz) = {{{0, 0.03f}, 0, 0.03f, true}};
  at(Type::Knife13_new1_GatesTriangle) = {
      {{-0.025f, 0.045f}, 25, 0.04f}, {{0.025f, 0.045f}, -25, 0.04f}, {{0, 0.07f}, 90, 0.03f}};
  at(Type::Knife14_new2_FiveCorners) = {{{-0.035f, 0.02f}, -45, 0.02f},
                                        {{0.035f, 0.02f}, 45, 0.02f},
                                        {{-0.035f, 0.065f}, 45, 0.02f},
                                        {{0.035f, 0.065f}, -45, 0.02f},
                                        {{0, 0.075f}, 90, 0.02f}};
  at(Type::Knife15_new3_SideSaw) = {{{0, 0.02f}, 0, 0.02f, true}};
  return blades;
}

}  // namespace

Vec2 Blade::Normal() const {
  const float radians = normalAngle * engine::kDegToRad;
  return {std::cos(radians), std::sin(radians)};
}

const std::vector<Blade>& BladesOf(JS_Knife_Type type) {
  // Built on the first call, so returned references stay valid while the program runs; `at` throws
  // for a value outside the table.
  static const auto kBlades = MakeBlades();
  return kBlades.at(static_cast<int>(type));
}

bool Crosses(const Blade& blade, Vec2 bladeOffset, float x) {
  // Clips the blade's segment to the jelly's rectangle.
  const Vec2 from = bladeOffset + blade.center - blade.Along() * blade.halfLength;
  const Vec2 delta = blade.Along() * (2 * blade.halfLength);
  const Vec2 low{x - kJellyWidth / 2, 0}, high{x + kJellyWidth / 2, kJellyHeight};
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    // A blade parallel to an axis would divide by nearly zero: at 90 degrees the cosine in floats
    // is tiny but not 0. Such a blade either lies strictly between the two sides or misses
    // altogether.
    if (std::abs(delta[axis]) < 1e-7f) {
      if (from[axis] <= low[axis] || from[axis] >= high[axis]) return false;
      continue;
    }
    // The share of the blade, from 0 to 1, that lies between the two sides. An upright blade from
    // 0 to 0.09 under a jelly of 0.08 gives 0 to 0.89.
    float t0 = (low[axis] - from[axis]) / delta[axis], t1 = (high[axis] - from[axis]) / delta[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  // Strict, so a blade that only touches an edge or a corner does not count as crossing.
  return enter < leave;
}

bool HasGap(const JS_Platform& platform) {
  if (platform.ringType != JS_Ring_Type::Ball) return true;
  const RingsCondition_Settings& lanes = LanesOf(platform.ringsCondition);
  // A sliding ring may stand anywhere across the road: wherever it is, there must be a way past it.
  std::vector<float> slides = {0};
  if (lanes.isMove) {
    slides.clear();
    for (int i = -10; i <= 10; ++i) slides.push_back(kMaxMoveX * static_cast<float>(i) / 10);
  }
  const auto isClearAt = [&](float x, float slide) {
    for (int lane = 0; lane < kLanes; ++lane) {
      if (!lanes.bools[lane]) continue;
      // The slide wins over the lane's own place, and `placement` shifts the ring for RC_010
      // alone.
      const float laneX = lanes.isMove ? slide
                          : platform.ringsCondition == JS_RoadGenerator_RingsCondition::RC_010
                              ? platform.placement * 0.13f
                              : kLaneOffsets[lane];
      for (const Blade& blade : BladesOf(platform.knifeType)) {
        if (Crosses(blade, {laneX, 0}, x)) return false;
      }
    }
    return true;
  };
  // A way a player can take is a little wider than a point: three samples, a hundredth of the road's units.
  constexpr int kSamples = 45, kWayWidth = 3;
  for (const float slide : slides) {
    int clear = 0;
    for (int i = 0; i < kSamples && clear < kWayWidth; ++i) {
      // Samples stand 0.005 apart, and one blocked sample starts the run again. With
      // Knife8_GatesWide at x = 0, the left blade blocks from -0.085 to 0.015, so -0.11, -0.105
      // and -0.1 are clear and the search ends there.
      clear = isClearAt(-kReach + 2 * kReach * static_cast<float>(i) / (kSamples - 1), slide) ? clear + 1 : 0;
    }
    if (clear < kWayWidth) return false;
  }
  return true;
}

}  // namespace jelly_slice
