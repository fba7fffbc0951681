/*
 * Paints on a white canvas of 200 by 200 and reads back single places or all the pixels, to check
 * soft strokes, undo and the mixing of colours. Undo works by steps, and Draw closes one with
 * EndStep after its whole stroke, however many pieces that was painted in.
 */
#include "hub/paint/canvas.hpp"

#include <gtest/gtest.h>

#include "engine/render/texture.hpp"

namespace hub {
namespace {

constexpr Color32 kPaper{255, 255, 255}, kYellow{255, 225, 40}, kSkyBlue{40, 180, 255};
constexpr Brush kInk{.color = {0, 0, 0, 128}, .radius = 16, .strength = 0.003f};

class CanvasTest : public testing::Test {
 protected:
  CanvasTest() { canvas.Reset(Image(200, 200, kPaper)); }

  void Draw(Vec2 from, Vec2 to, int steps = 1) {
    Stroke stroke{.tip = from};
    for (float step = 1; step <= steps; ++step) canvas.Paint(stroke, Lerp(from, to, step / steps), kInk);
    canvas.EndStep();
  }
  std::vector<Color32> Pixels() const {
    const auto pixels = canvas.GetTexture()->Pixels().Pixels();
    return {pixels.begin(), pixels.end()};
  }

  Canvas canvas;
};

TEST_F(CanvasTest, AStrokeIsSoftBuildsUpAndLooksTheSameAtAnySpeed) {
  Draw({20, 50}, {180, 50});
  // The same length of 160 as above, but in 40 pieces of 4, as a slow hand would draw it.
  Draw({20, 150}, {180, 150}, 40);
  const int middle = canvas.At({100, 50}).r;
  EXPECT_NEAR(canvas.At({100, 150}).r, middle, 3);
  EXPECT_LT(middle, canvas.At({100, 60}).r);
  EXPECT_LT(canvas.At({100, 60}).r, 255);
  // The brush reaches 16 from the line, so 17 away the paper is untouched.
  EXPECT_EQ(canvas.At({100, 67}), kPaper);
  Draw({20, 50}, {180, 50});
  EXPECT_LT(canvas.At({100, 50}).r, middle - 20);
}

TEST_F(CanvasTest, UndoTakesBackOneStepAtATimeEvenOverTheEdge) {
  const auto blank = Pixels();
  Draw({-50, -50}, {250, 250});
  const auto first = Pixels();
  Draw({0, 199}, {199, 0});
  const auto second = Pixels();
  Draw({-90, -90}, {-40, -40});  // misses the canvas, and so is no step
  canvas.Clear();
  canvas.EndStep();
  EXPECT_EQ(Pixels(), blank);
  // Three undos take back the clearing and both strokes. The fourth has nothing left to undo and
  // must change nothing.
  for (const auto& expected : {second, first, blank, blank}) {
    canvas.Undo();
    EXPECT_TRUE(Pixels() == expected);
  }
}

TEST_F(CanvasTest, SmearingYellowIntoBlueGivesGreenAndABareBrushDoesNotErase) {
  canvas.FillCircle({100, 100}, {.color = kSkyBlue, .radius = 60, .isAdditive = false});
  const auto smear = [&](Color32 color, float y) {
    color.a = 128;
    Stroke stroke{.tip = {10, y}};
    canvas.Smear(stroke, {190, y}, {.color = color, .radius = 12, .strength = 0.22f});
  };
  smear(kYellow, 120);
  const Color32 mixed = canvas.At({66, 120});
  EXPECT_GT(mixed.g, mixed.r + 40);
  EXPECT_GT(mixed.g, mixed.b + 40);

  smear(kPaper, 80);
  EXPECT_LT(canvas.At({100, 80}).r, 70);
  // At this height the blob ends near x 157, so 175 was white paper before the smear.
  EXPECT_LT(canvas.At({175, 80}).r, 128) << "the blue is dragged out of its blob";
}

}  // namespace
}  // namespace hub
