#pragma once

#include "engine/render/compute_shader.hpp"
#include "engine/render/texture.hpp"

namespace Fluid_Zarn {

using namespace engine;

namespace Kernels {
enum { Advect, Force, PSetup, PFinish, Jacobi1, Jacobi4 };
}

// What one frame does to the fluid. Places are in screen heights from the centre of the screen.
struct Stir {
  float time = 0;
  float deltaTime = 0;
  Vec2 origin;
  Vec2 force;
  float exponent = 200;
  Color dye = kClear;  // none while it is clear; its alpha says how thickly it is laid
};

// A stable fluid that carries a picture, all on the graphics processor. It needs a context, but no scene.
class FluidSolver {
 public:
  // The grids, one float a cell.
  struct VFB {
    RenderTexturePtr V1_1, V1_2;  // the velocity, x and y
    RenderTexturePtr V2_1, V2_2;  // the same, carried along itself; V2_1 later holds the divergence
    RenderTexturePtr V3_1, V3_2;  // the same, pushed
    RenderTexturePtr P1, P2;      // the pressure
  };

  FluidSolver(int resolution, Vec2i pictureSize, const TexturePtr& initial);

  // `resolution` cells across and as many up as keep them square, both rounded up to whole groups of threads.
  static Vec2i GridSize(int resolution, Vec2 screenSize);

  float viscosity = 1e-6f;  // handed to the kernels, of which none diffuses
  // Finds the same pressure in 13 dispatches instead of 40, for a software driver: each wakes all of its threads.
  bool joinsSteps = false;

  void Step(const Stir& stir);
  const RenderTexturePtr& Picture() const { return colorRT1; }
  const VFB& Grids() const { return grids_; }

 private:
  // A count of 1 gives a grid; any other, a colour buffer. A side of 0 is the grid's.
  RenderTexturePtr AllocateBuffer(int componentCount, int width = 0, int height = 0) const;
  using Inputs = std::initializer_list<std::pair<const char*, const RenderTexturePtr&>>;
  void Run(int kernel, Inputs inputs);
  void SolvePressure();
  void SolvePressureInLeaps();
  void CarryPicture(const Stir& stir);

  Vec2i size_;
  TextureFormat colorFormat_;
  ComputeShader compute;
  MaterialPtr carry_;
  VFB grids_;
  RenderTexturePtr colorRT1, colorRT2;
};

}  // namespace Fluid_Zarn
