// Times a piece of work and its stages, and logs them once it is done:
//
//   ExecutionTimer timer("Proof");
//   ... timer.Flash("Play"); ... timer.Flash("Table");
//   Proof:
//   Total: 5230 ms.
//   Play: 5200 ms.
//   Table: 30 ms.
#pragma once

#include <string>
#include <vector>

#include "engine/core/wall_clock.hpp"

namespace match3 {

class ExecutionTimer {
 public:
  explicit ExecutionTimer(std::string title);
  ExecutionTimer(const ExecutionTimer&) = delete;
  ExecutionTimer& operator=(const ExecutionTimer&) = delete;
  // Logs, unless it was disposed of already.
  ~ExecutionTimer();

  // A checkpoint at the milliseconds since the start; an empty name is "Checkpoint" and its index.
  void Flash(std::string name = {});
  // Each checkpoint by the time since the one before it.
  std::string Report() const;
  // Logs the report, once.
  void Dispose();

 private:
  struct Checkpoint {
    std::string name;
    int64_t milliseconds;
  };
  int64_t Elapsed() const;

  engine::WallClock::Instant start_;
  std::string title_;
  std::vector<Checkpoint> checkpoints_;
  bool isDisposed_ = false;
};

}  // namespace match3
