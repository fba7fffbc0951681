#include <benchmark/benchmark.h>

#include "bench/allocations.hpp"
#include "hub/slime/slime_presets.hpp"
#include "hub/slime/slime_surface.hpp"

namespace {

// A slime that a finger has been stirring for a while.
struct StirredSlime : hub::SoftBody {
  int frame = 0;

  StirredSlime() {
    static_cast<SlimeFeel&>(*this) = hub::SlimePresets::Load().slimeSettings[0];
    Initialize();
    while (frame < 100) Stir();
  }

  void Stir() {
    const auto at = [](int time) { return 2.0f * glm::vec3(std::cos(time * 0.08f), std::sin(time * 0.08f), 0); };
    const hub::SlimeFinger finger{at(frame), at(frame + 1)};
    ++frame;
    Step({&finger, 1}, 1 / 60.0f);
  }
};

// One finger, with the normals. The budget is 0.25 ms.
void SoftBodyStep(benchmark::State& state) {
  StirredSlime slime;
  const bench::CountAllocations count(state);
  for (auto _ : state) slime.Stir();
}
BENCHMARK(SoftBodyStep)->Unit(benchmark::kMillisecond);

void SlimeSurfaceUpdate(benchmark::State& state) {
  const StirredSlime slime;
  hub::SlimeSurface surface(slime, 9);
  for (auto _ : state) surface.Update(slime);
}
BENCHMARK(SlimeSurfaceUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
