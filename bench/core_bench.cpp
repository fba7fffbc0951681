/*
 * Times a frame over many components and routines, and an integer read from the store. Both
 * benchmarks finish their setup before they construct the allocation counter, so that only the
 * timed loop is counted.
 */
#include "bench/allocations.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/node.hpp"
#include "engine/store/store.hpp"

namespace {

using namespace engine;

struct Ticker : Component {
  int ticks = 0;
  void Update() override { ++ticks; }

  Routine CountFrames() {
    for (;; ++ticks) co_await NextFrame();
  }
  Routine Sleep() { co_await Seconds(1e9f); }
};

void FrameOf10000ComponentsAnd1000Routines(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 10'000; ++i) {
    const auto ticker = Node::Create("ticker")->Add<Ticker>();
    // Every tenth component starts a routine: 500 that wake in each frame (i = 10, 30, 50) and 500
    // that sleep throughout (i = 0, 20, 40).
    if (i % 10 == 0) ticker->StartRoutine(i % 20 ? ticker->CountFrames() : ticker->Sleep());
  }
  engine.Tick(1.0 / 60);
  const bench::CountAllocations count(state);
  for (auto _ : state) engine.Tick(1.0 / 60);
}
BENCHMARK(FrameOf10000ComponentsAnd1000Routines)->Unit(benchmark::kMillisecond);

void StoreRead(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int i = 0; i < 4096; ++i) Store::SetInt(keys.emplace_back(fmt::format("lockitem_{}_ByUser", i)), i);
  {
    const bench::CountAllocations count(state);
    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Store::GetInt(keys[next++ % keys.size()]));
  }
  Store::Close();
}
BENCHMARK(StoreRead);

}  // namespace
