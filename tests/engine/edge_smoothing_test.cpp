/*
 * Runs SmoothEdges on pictures painted in memory: slanted edges must be shaded, straight edges and
 * gradients must stay identical, and odd sizes must work.
 */
#include "engine/render/edge_smoothing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/random.hpp"

namespace engine {
namespace {

constexpr int kSide = 64;

// White where `isInside` holds of a pixel's centre.
Image Shape(const std::function<bool(Vec2)>& isInside) {
  return Image::Painted(kSide, kSide, [&](Vec2 uv) { return isInside(uv * float{kSide}) ? kWhite : kBlack; });
}

TEST(EdgeSmoothing, AStaircaseIsShadedAsItsLineCoversIt) {
  for (const float slope : {0.125f, -0.25f, 0.5f}) {
    for (const bool isSteep : {false, true}) {
      // The line passes through the picture's middle; a steep case swaps the axes.
      const auto heightAt = [&](float x) { return 32 + slope * (x - 32); };
      Image picture = Shape([&](Vec2 p) { return isSteep ? p.x < heightAt(p.y) : p.y < heightAt(p.x); });
      SmoothEdges(picture);
      // Columns near the border are left out.
      for (int along = 16; along < 48; ++along) {
        float white = 0;
        for (int across = 0; across < kSide; ++across) {
          white += (isSteep ? picture.Get(across, along) : picture.Get(along, across)).r / 255.f;
        }
        // The white in a column should add up to the line's height at its centre. For slope 0.125
        // at 20 that is 30.56, while the unsmoothed staircase has 31 white pixels, which is
        // outside the tolerance.
        EXPECT_NEAR(white, heightAt(along + 0.5f), 0.15f) << slope << " at " << along;
      }
    }
  }
}

TEST(EdgeSmoothing, StraightEdgesAndShadingAreLeftAlone) {
  for (const Image& before :
       {Shape([](Vec2 p) { return p.x < 20; }), Shape([](Vec2 p) { return p.y < 20; }),
        Image::Painted(16, 16, [](Vec2 uv) { return Lerp(kBlack, kWhite, (uv.x + uv.y) / 2); })}) {
    Image after = before;
    SmoothEdges(after);
    EXPECT_TRUE(std::ranges::equal(before.Pixels(), after.Pixels()));
  }
}

// For the sanitizers above all: a window can be dragged to any size.
TEST(EdgeSmoothing, NoiseOfAnySizeStaysOpaque) {
  // A fixed seed gives the same noise on each run.
  RandomSource random(1);
  // Includes an empty picture and sizes of only a few pixels.
  for (const int width : {0, 1, 2, 3, 15, 17, 40}) {
    for (const int height : {1, 4, 5, 6, 40}) {
      Image picture = Image::Painted(width, height, [&](Vec2) { return random.Range(0, 2) == 0 ? kWhite : kBlack; });
      SmoothEdges(picture);
      EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Color32 pixel) { return pixel.a == 255; }));
    }
  }
}

}  // namespace
}  // namespace engine
