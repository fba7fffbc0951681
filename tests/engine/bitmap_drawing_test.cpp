/*
 * Draws lines and filled circles on a blank 10 by 10 texture and counts the pixels that are no
 * longer transparent.
 */
#include "engine/render/bitmap_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.hpp"

namespace engine {
namespace {

TEST(BitmapDrawingTest, FiguresAreWholeAndCutAtTheBorder) {
  const auto inked = [](auto draw) {
    Texture texture(Image(10, 10));
    draw(texture);
    return std::ranges::count_if(texture.Pixels().Pixels(), [](Color32 pixel) { return pixel.a > 0; });
  };
  // One pixel for each row from 1 to 8.
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawLine(t, {4, 8}, {2, 1}, kWhite); }), 8);
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawLine(t, {-5, -5}, {20, 20}, kWhite); }), 10);
  // Rows of 1, 3, 5, 3 and 1 make 13; at the corner 3, 2 and 1 remain.
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawFilledCircle(t, {5, 5}, 2, kWhite); }), 13);
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawFilledCircle(t, {0, 0}, 2, kWhite); }), 6);
}

}  // namespace
}  // namespace engine
