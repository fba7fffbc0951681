/*
 * Keeps checkpoints as milliseconds since the start and works out the stage lengths only when the
 * report is written.
 */
#include "minigames/match3/core/execution_timer.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace match3 {

ExecutionTimer::ExecutionTimer(std::string title) : start_(engine::WallClock::Now()), title_(std::move(title)) {}

ExecutionTimer::~ExecutionTimer() { Dispose(); }

int64_t ExecutionTimer::Elapsed() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::Now() - start_).count();
}

void ExecutionTimer::Flash(std::string name) {
  // The index counts named checkpoints too: an unnamed one after "Play" is "Checkpoint1".
  if (name.empty()) name = fmt::format("Checkpoint{}", checkpoints_.size());
  checkpoints_.push_back({std::move(name), Elapsed()});
}

std::string ExecutionTimer::Report() const {
  const int64_t total = Elapsed();
  if (checkpoints_.empty()) return fmt::format("{}: {} ms.", title_, total);
  std::string text = fmt::format("{}:\nTotal: {} ms.", title_, total);
  // Marks at 5200 and 5230 print as 5200 and 30; time after the last mark shows only in the total.
  int64_t before = 0;
  for (const Checkpoint& checkpoint : checkpoints_) {
    text += fmt::format("\n{}: {} ms.", checkpoint.name, checkpoint.milliseconds - before);
    before = checkpoint.milliseconds;
  }
  return text;
}

void ExecutionTimer::Dispose() {
  // exchange returns the old flag while setting it, so the destructor stays silent after an
  // explicit Dispose.
  if (std::exchange(isDisposed_, true)) return;
  engine::Log::Info("{}", Report());
}

}  // namespace match3
