// Inside the engine only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/store/database.hpp"

namespace engine::Store {

// The store's files in one data folder, and the thread that writes them, so that no frame waits for the disk.
// Beside the store it keeps a last good copy, which is never more than a minute of play behind.
class Saver {
 public:
  // Loads the store; or, if that is damaged, moves it aside and loads the last good copy.
  Saver(const std::filesystem::path& folder, Values& loaded);
  ~Saver();

  // What is handed over in one call is never split between transactions.
  void Save(Changes changes, bool shouldFlush);
  // Waits for a try at everything handed over. Answers whether it is saved.
  bool Sync();
  // Why the last try failed; empty if it did not.
  std::string Problem();

 private:
  using Clock = std::chrono::steady_clock;

  void Load();
  void Work();
  void Write(const Changes& changes, bool shouldFlush, bool shouldCopy);

  const std::filesystem::path file_;
  const std::filesystem::path goodCopy_;

  // The thread's own, once it runs.
  Values values_;
  std::unique_ptr<Database> database_;
  bool isFileSound_ = false;
  bool isCopyStale_ = true;
  Clock::time_point nextCopy_;

  std::mutex mutex_;
  std::condition_variable changed_;
  Changes queued_;
  bool isFlushWanted_ = false;
  bool isClosing_ = false;
  int syncsAsked_ = 0;
  int syncsDone_ = 0;
  std::string problem_;

  std::thread thread_;
};

}  // namespace engine::Store
