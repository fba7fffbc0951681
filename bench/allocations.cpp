/*
 * Replaces the global operator new and delete to count allocations by thread; a CountAllocations
 * reports how far its thread's count grew while it lived, divided by the iterations.
 */
#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Has to be free, because operator new above takes its memory from malloc.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace bench {

CountAllocations::CountAllocations(benchmark::State& state) : state_(state), before_(allocations) {}

CountAllocations::~CountAllocations() {
  const auto count = static_cast<double>(allocations - before_);
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
