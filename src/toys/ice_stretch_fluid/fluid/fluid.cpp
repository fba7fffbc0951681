/*
 * Turns the pointer into motion and dye in a simulated fluid. Update queues one stir for each
 * frame in which time passes, pressed or not, since the solver advances only by stirs. Draw makes
 * the solver on first use, feeds it the queue from the oldest on, and draws its picture over the
 * whole screen.
 */
#include "toys/ice_stretch_fluid/fluid/fluid.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_texture.hpp"

namespace Fluid_Zarn {
namespace {

constexpr float kRandomShare = 0.025f;
constexpr float kSecondsPerDye = 0.3f;
// At 60 frames a second this is a backlog of 5 seconds; beyond it the oldest stir is dropped.
constexpr size_t kMostPending = 300;
// A finger that rests goes on stirring, but lays its dye ever more thinly, or it would paint one flat blob.
constexpr float kDyeFadeSeconds = 0.35f;
constexpr float kStillDistance = 0.002f;  // of the screen's height

}  // namespace

void Fluid::Start() { shaderSheet = Material::ForSprites("fluid", Blend::Opaque); }

// With three dyes, second 1 gives 3.33, floored to 3, and 3 % 3 is the first dye again. The list
// must not be empty.
Color Fluid::DyeNow() const { return dyes.at(FloorToInt(Time::Now() / kSecondsPerDye) % dyes.size()); }

void Fluid::Update() {
  // Pushes would pile up in a fluid that is paused.
  if (Time::Delta() == 0) return;
  Stir stir{.time = Time::Now(), .deltaTime = Time::Delta(), .exponent = exponent};
  stir.origin = (Input::PointerPosition() - kScreenSize / 2.f) / kScreenHeight;
  const bool isStill = Distance(stir.origin, previousInput) < kStillDistance;
  stillFor = Input::PointerHeld() && isStill ? stillFor + Time::Delta() : 0;
  if (Input::PointerHeld()) {
    stir.force = Random::InsideUnitCircle() * force * kRandomShare;
    stir.dye = DyeNow();
    // After 0.175 seconds at rest half the dye is left, and after 0.35 none.
    stir.dye.a *= std::max(0.f, 1 - stillFor / kDyeFadeSeconds);
  } else if (Input::KeyHeld(Key::RightMouse)) {
    stir.force = (stir.origin - previousInput) * force;
  }
  // Kept up to date without a press too, so a drag begins with one frame's movement and not a leap
  // from the last press.
  previousInput = stir.origin;

  pending_.push_back(stir);
  if (pending_.size() > kMostPending) pending_.pop_front();
}

void Fluid::Draw(Batcher& batcher) {
  if (!shaderSheet) return;
  std::unique_ptr<FluidSolver>& solver = *solver_;
  if (!solver) {
    const bool isModest = softwareResolution > 0 && Graphics::IsSoftware();
    const Vec2i pictureSize = kScreenSize * (isModest ? softwarePictureScale : 1);
    solver = std::make_unique<FluidSolver>(isModest ? softwareResolution : resolution, pictureSize, initial);
    solver->viscosity = viscosity;
    solver->joinsSteps = isModest;
  }
  for (; !pending_.empty(); pending_.pop_front()) solver->Step(pending_.front());

  const Vec2 half = kScreenSize / 2.f;
  const Vertex corners[] = {{{-half.x, -half.y, 0}, {0, 0}},
                            {{-half.x, half.y, 0}, {0, 1}},
                            {{half, 0}, {1, 1}},
                            {{half.x, -half.y, 0}, {1, 0}}};
  batcher.Quads(corners, solver->Picture(), shaderSheet);
}

}  // namespace Fluid_Zarn
