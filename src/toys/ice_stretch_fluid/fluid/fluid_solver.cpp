/*
 * Simulates the fluid on the graphics card. Step advects the velocity, adds the stir's force,
 * solves for pressure and corrects the velocity with it, then carries the colour picture along.
 * The corrected velocity lands in the grids that the next step starts from, so the order of passes
 * is fixed. Grids are reused within a step once their earlier content has been read.
 */
#include "toys/ice_stretch_fluid/fluid/fluid_solver.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/render_texture.hpp"

namespace Fluid_Zarn {
namespace {

// Must match the group size in the shader, since Run derives the number of groups from it.
constexpr int kGroupSide = 8;
constexpr int kJacobiRounds = 20;
constexpr Vec2 kFarAway{1e7f, 1e7f};

// Rounds up to whole groups: 72 stays 72, and 73 becomes 80.
int WholeGroups(int cells) { return (cells + kGroupSide - 1) / kGroupSide * kGroupSide; }

}  // namespace

Vec2i FluidSolver::GridSize(int resolution, Vec2 screenSize) {
  const int across = std::max(resolution, kGroupSide);
  const Vec2i screen = screenSize;
  // On a screen of 720 by 1280, for example, 256 across gives a height of 455, rounded up to 456.
  return {WholeGroups(across), WholeGroups(across * screen.y / screen.x)};
}

FluidSolver::FluidSolver(int resolution, Vec2i pictureSize, const TexturePtr& initial)
    : size_(GridSize(resolution, kScreenSize)),
      colorFormat_(RenderTexture::FinestFormat()),
      compute("fluid_solver", {"ADVECT", "FORCE", "PSETUP", "PFINISH", "JACOBI1", "JACOBI4"}),
      carry_(Material::Create("fluid")) {
  carry_->depthWrite = false;
  carry_->EnableKeyword("CARRY");
  // AllocateBuffer tests the same format to choose the grids' filter; the two have to change
  // together.
  carry_->SetKeyword("FILTERS_FLOATS", colorFormat_ == TextureFormat::RgbaFloat);
  VFB& v = grids_;
  // They come in pairs because a pass reads some grids while it writes others.
  for (auto* grid : {&v.V1_1, &v.V1_2, &v.V2_1, &v.V2_2, &v.V3_1, &v.V3_2, &v.P1, &v.P2}) *grid = AllocateBuffer(1);
  for (auto* color : {&colorRT1, &colorRT2}) *color = AllocateBuffer(4, pictureSize.x, pictureSize.y);
  // The first CarryPicture reads colorRT1, so the starting picture goes there.
  Graphics::Copy(initial, *colorRT1);
}

// One component means a simulation grid, more mean a colour picture. A side of 0 takes the grid's
// size.
RenderTexturePtr FluidSolver::AllocateBuffer(int componentCount, int width, int height) const {
  const bool isGrid = componentCount == 1;
  auto buffer = RenderTexture::Create(width ? width : size_.x, height ? height : size_.y,
                                      isGrid ? TextureFormat::RFloat : colorFormat_);
  // Where floats cannot be filtered, merely asking for it makes the texture read as black.
  if (isGrid && colorFormat_ != TextureFormat::RgbaFloat) buffer->filter = TextureFilter::Point;
  return buffer;
}

void FluidSolver::Run(int kernel, Inputs inputs) {
  // A binding lasts until it is replaced; the Jacobi runs rely on that for B1_in.
  for (const auto& [name, grid] : inputs) compute.SetTexture(name, grid);
  compute.Dispatch(kernel, size_ / kGroupSide);
}

void FluidSolver::Step(const Stir& stir) {
  const VFB& v = grids_;
  // A cell's side, with the screen's height as 1, the unit that the stir's origin uses too.
  const float dx = 1.f / size_.y;
  compute.SetFloat("Time", stir.time);
  compute.SetFloat("DeltaTime", stir.deltaTime);
  Run(Kernels::Advect, {{"U_in_1", v.V1_1}, {"U_in_2", v.V1_2}, {"W_out_1", v.V2_1}, {"W_out_2", v.V2_2}});

  // Neither factor may be zero; Fluid queues no stir while time stands still.
  const float diffusion = dx * dx / (viscosity * stir.deltaTime);
  compute.SetFloat("Alpha", diffusion);
  compute.SetFloat("Beta", diffusion + 4);

  compute.SetVector("ForceOrigin", {stir.origin, 0, 0});
  compute.SetFloat("ForceExponent", stir.exponent);
  compute.SetVector("ForceVector", {stir.force, 0, 0});
  Run(Kernels::Force, {{"W_in_1", v.V2_1}, {"W_in_2", v.V2_2}, {"W_out_1", v.V3_1}, {"W_out_2", v.V3_2}});

  // Force has finished with V2_1, so it now takes the divergence, which must survive until the
  // pressure is solved.
  Run(Kernels::PSetup, {{"W_in_1", v.V3_1}, {"W_in_2", v.V3_2}, {"DivW_out", v.V2_1}, {"P_out", v.P1}});
  // The Jacobi weights for pressure: four neighbours, and the divergence scaled by the cell's
  // area.
  compute.SetFloat("Alpha", -dx * dx);
  compute.SetFloat("Beta", 4);
  compute.SetTexture("B1_in", v.V2_1);
  joinsSteps ? SolvePressureInLeaps() : SolvePressure();
  Run(Kernels::PFinish,
      {{"W_in_1", v.V3_1}, {"W_in_2", v.V3_2}, {"P_in", v.P1}, {"U_out_1", v.V1_1}, {"U_out_2", v.V1_2}});

  CarryPicture(stir);
}

void FluidSolver::SolvePressure() {
  const VFB& v = grids_;
  for (int round = 0; round < kJacobiRounds; ++round) {
    // There and back makes two steps a round, 40 in all, and leaves the result in P1, where
    // PFinish reads it.
    Run(Kernels::Jacobi1, {{"X1_in", v.P1}, {"X1_out", v.P2}});
    Run(Kernels::Jacobi1, {{"X1_in", v.P2}, {"X1_out", v.P1}});
  }
}

// A step is linear, so four more of them are a fixed blur of the pressure so far, plus what the first four gave.
void FluidSolver::SolvePressureInLeaps() {
  static_assert(kJacobiRounds % 4 == 0, "the last leap must land in P1");
  const VFB& v = grids_;
  const RenderTexturePtr& firstFour = v.V2_2;  // free since the force was added
  // These four must start from zero pressure, or their result would contain a blur of the old one
  // and could not serve as the constant part.
  Run(Kernels::Jacobi1, {{"X1_in", v.P1}, {"X1_out", v.P2}});
  Run(Kernels::Jacobi1, {{"X1_in", v.P2}, {"X1_out", v.P1}});
  Run(Kernels::Jacobi1, {{"X1_in", v.P1}, {"X1_out", v.P2}});
  Run(Kernels::Jacobi1, {{"X1_in", v.P2}, {"X1_out", firstFour}});
  // From here on B1_in is the first four steps' result instead of the divergence, and the loop
  // keeps it.
  Run(Kernels::Jacobi4, {{"B1_in", firstFour}, {"X1_in", firstFour}, {"X1_out", v.P1}});
  // Eight steps are done by now, and four passes of two leaps add 32, which makes the same 40 as
  // SolvePressure.
  for (int round = 4; round < kJacobiRounds; round += 4) {
    Run(Kernels::Jacobi4, {{"X1_in", v.P1}, {"X1_out", v.P2}});
    Run(Kernels::Jacobi4, {{"X1_in", v.P2}, {"X1_out", v.P1}});
  }
}

void FluidSolver::CarryPicture(const Stir& stir) {
  // Without dye the origin moves far outside the picture, so that no spot is laid.
  carry_->SetVector("_ForceOrigin", {stir.dye.a > 0 ? stir.origin : stir.origin + kFarAway, 0, 0});
  carry_->SetFloat("_ForceExponent", stir.exponent);
  carry_->SetFloat("_DeltaTime", stir.deltaTime);
  carry_->SetColor("_Dye", stir.dye);
  carry_->SetTexture("_VelocityField_1", grids_.V1_1);
  carry_->SetTexture("_VelocityField_2", grids_.V1_2);
  Graphics::Blit(carry_, *colorRT2, colorRT1);
  // The newest picture is colorRT1 again, ready to be read by the next step.
  std::swap(colorRT1, colorRT2);
}

}  // namespace Fluid_Zarn
