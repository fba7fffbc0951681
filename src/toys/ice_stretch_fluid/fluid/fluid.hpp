#pragma once

#include <deque>

#include "engine/core/transient.hpp"
#include "engine/render/drawable.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid_solver.hpp"

namespace Fluid_Zarn {

// Fills the screen with a picture that the pointer stirs. It belongs on a look::Screen.
//
// Each frame notes its stir, and drawing carries the notes out. In a window that is the same frame; a scripted run
// that draws nothing pays nothing, and catches up on the last seconds when it takes a picture.
class Fluid : public Drawable {
 public:
  int resolution = 512;  // cells across
  // What a software driver gets instead; 0 for the same.
  int softwareResolution = 0;
  float softwarePictureScale = 1;
  float viscosity = 1e-6f;
  float force = 300;
  float exponent = 200;
  TexturePtr initial;
  std::vector<Color> dyes{kWhite};

  void Start() override;
  void Update() override;
  void Draw(Batcher& batcher) override;

 private:
  Color DyeNow() const;

  Vec2 previousInput;
  float stillFor = 0;  // seconds that a held finger has not moved
  MaterialPtr shaderSheet;
  std::deque<Stir> pending_;
  Transient<std::unique_ptr<FluidSolver>> solver_;
};

}  // namespace Fluid_Zarn
