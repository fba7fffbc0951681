#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Reports, as the counter "allocations", how often operator new ran in each iteration while this object lived.
class CountAllocations {
 public:
  explicit CountAllocations(benchmark::State& state);
  ~CountAllocations();

 private:
  benchmark::State& state_;
  size_t before_;
};

}  // namespace bench
