#include "toys/ice_stretch_fluid/fluid/fluid_solver.hpp"

#include "engine/core/random.hpp"
#include "engine/render/render_texture.hpp"
#include "support/engine_test.hpp"

namespace Fluid_Zarn {
namespace {

using FluidTest = EngineTest;

TexturePtr Plain(Color color) { return Texture::From(Image(4, 4, color)); }

// The root mean square of what flows out of the inner cells.
double Divergence(RenderTexture& xs, RenderTexture& ys) {
  const std::vector<Vec4> x = xs.ReadFloats(), y = ys.ReadFloats();
  const int width = xs.Width();
  double sum = 0;
  for (int row = 2; row < xs.Height() - 2; ++row) {
    for (int i = row * width + 2; i < (row + 1) * width - 2; ++i) {
      sum += std::pow(x[i + 1].x - x[i - 1].x + y[i + width].x - y[i - width].x, 2);
    }
  }
  return std::sqrt(sum / x.size());
}

TEST(FluidGrid, IsRoundedUpToWholeGroups) {
  EXPECT_EQ(FluidSolver::GridSize(512, {1080, 2400}), Vec2i(512, 1144));
  EXPECT_EQ(FluidSolver::GridSize(100, {720, 1280}), Vec2i(104, 184));
  EXPECT_EQ(FluidSolver::GridSize(-3, {720, 1280}), Vec2i(8, 16));
}

TEST_F(FluidTest, TheProjectionLowersTheDivergenceAndKeepsTheFlow) {
  FluidSolver solver(48, {36, 64}, Plain(kWhite));
  solver.Step({.deltaTime = 1.f / 60, .force = {1, 0}, .exponent = 100});
  const FluidSolver::VFB& grids = solver.Grids();
  const double pushed = Divergence(*grids.V3_1, *grids.V3_2);
  EXPECT_GT(pushed, 0.01);
  EXPECT_LT(Divergence(*grids.V1_1, *grids.V1_2), pushed / 2);
  EXPECT_GT(grids.V1_1->ReadFloats()[44 * 48 + 24].x, 0.3f) << "the middle still moves to the right";
}

TEST_F(FluidTest, JoinedStepsFindTheSamePressureAlsoBesideTheWalls) {
  const auto pressure = [](bool joinsSteps) {
    FluidSolver solver(16, {9, 16}, Plain(kWhite));
    solver.joinsSteps = joinsSteps;
    for (const Vec2& corner : {Vec2(-0.2f, -0.45f), Vec2(0.2f, 0.45f)}) {
      solver.Step({.deltaTime = 1.f / 60, .origin = corner, .force = {1, 2}, .exponent = 30});
    }
    return solver.Grids().P1->ReadFloats();
  };
  const std::vector<Vec4> plain = pressure(false), joined = pressure(true);
  EXPECT_GT(std::abs(plain.back().x), 1e-3);
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_NEAR(joined[i].x, plain[i].x, 1e-6) << "cell " << i;
}

TEST_F(FluidTest, DyeGoesOnlyUnderAHeldFinger) {
  FluidSolver solver(16, {36, 64}, Plain(kBlack));
  const auto redAt = [&](int x, int y) { return solver.Picture()->ReadFloats()[y * 36 + x].r; };
  solver.Step({.deltaTime = 1.f / 60, .origin = {0, 0.25f}});
  EXPECT_EQ(redAt(18, 48), 0);
  solver.Step({.deltaTime = 1.f / 60, .origin = {0, 0.25f}, .dye = Color::Hex(0xff0000)});
  EXPECT_GT(redAt(18, 48), 0.9f);
  EXPECT_EQ(redAt(18, 16), 0);
}

TEST_F(FluidTest, ThePictureIsCarriedTheWayItWasPushed) {
  FluidSolver solver(32, {36, 64}, Plain(kBlack));
  solver.Step({.deltaTime = 1.f / 60, .force = {0, 1}, .exponent = 60, .dye = kWhite});
  for (int frame = 0; frame < 15; ++frame) solver.Step({.deltaTime = 1.f / 60});
  const std::vector<Vec4> picture = solver.Picture()->ReadFloats();
  EXPECT_GT(picture[39 * 36 + 18].r, 0.5f);
  EXPECT_LT(picture[30 * 36 + 18].r, 0.2f);
}

TEST_F(FluidTest, DyeIsLaidAsThicklyAsItsAlphaSays) {
  for (const float alpha : {1.f, 0.5f, 0.2f}) {
    FluidSolver solver(16, {36, 64}, Plain(kBlack));
    solver.Step({.deltaTime = 1.f / 60, .origin = {0, 0.25f}, .dye = Color{1, 0, 0, alpha}});
    EXPECT_NEAR(solver.Picture()->ReadFloats()[48 * 36 + 18].r, alpha, 0.05f) << alpha;
  }
}

// The paint over the cells along a wall goes on flowing with the paint beside it once the stirring stops, rather
// than stand still as a seam a cell wide.
TEST_F(FluidTest, ThePictureAlongTheLeftWallFlowsOnWithTheRest) {
  constexpr int kWidth = 36, kHeight = 64;
  // Red rises from the bottom to the top.
  Image rising(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) rising.Set(x, y, Color32(Color{y / (kHeight - 1.f), 0, 0, 1}));
  FluidSolver solver(16, {kWidth, kHeight}, Texture::From(rising));
  for (int frame = 0; frame < 10; ++frame) {
    solver.Step({.deltaTime = 1.f / 60, .origin = {-0.26f, 0}, .force = {0, 3}, .exponent = 20});
  }
  const std::vector<Vec4> stirred = solver.Picture()->ReadFloats();
  for (int frame = 0; frame < 30; ++frame) solver.Step({.deltaTime = 1.f / 60});
  const std::vector<Vec4> later = solver.Picture()->ReadFloats();
  // How far the red has changed in a column since the stirring.
  const auto changed = [&](int x) {
    double sum = 0;
    for (int y = 8; y < 56; ++y) sum += std::abs(later[y * kWidth + x].r - stirred[y * kWidth + x].r);
    return sum / 48;
  };
  EXPECT_GT(changed(3), 0.02) << "the paint a cell in from the wall flowed on";
  // It flows ever more slowly towards the wall, with no column left standing beside one that flows.
  for (int x = 0; x < 5; ++x) EXPECT_GT(changed(x), changed(x + 1) / 2) << "column " << x;
}

// At the longest frame that the hub allows, which is the harder case, on a small grid to keep the test short.
TEST_F(FluidTest, FiveMinutesOfViolentStirringStayFinite) {
  constexpr float kStep = 0.05f;
  FluidSolver solver(8, {9, 16}, Plain(Color::Hex(0x808080)));
  for (float time = 0; time < 300; time += kStep) {
    solver.Step({time, kStep, Random::InsideUnitCircle() * 0.3f, Random::InsideUnitCircle() * 12.5f, 20, kWhite});
  }
  for (const Vec4& texel : solver.Picture()->ReadFloats()) ASSERT_TRUE(texel.r >= 0.49f && texel.r <= 1.01f) << texel.r;
  for (const Vec4& cell : solver.Grids().V1_1->ReadFloats()) ASSERT_LT(std::abs(cell.x), 100);
}

}  // namespace
}  // namespace Fluid_Zarn
