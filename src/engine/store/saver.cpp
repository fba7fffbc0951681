/*
 * Writes the settings on a thread of its own. Save and Sync only touch the queue and counters
 * under the mutex and wake Work, which takes the queue, unlocks and lets Write bring the file and
 * the good copy up to date. A failed try is kept in `problem_` and repeated. `values_` mirrors the
 * whole store, so a lost file can be rebuilt from it.
 */
#include "engine/store/saver.hpp"

#include "engine/core/log.hpp"

namespace engine::Store {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kRetryPause = 2s;
constexpr auto kCopyPause = 60s;

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

// Nothing if the file is absent or unusable. A damaged one is moved aside.
std::optional<Values> Salvage(const fs::path& file) {
  if (!Exists(file)) return {};
  try {
    return Database::Read(file);
  } catch (const DatabaseError& error) {
    Log::Error("{} is {}: {}", file.string(), error.isDamage ? "damaged" : "unreadable", error.what());
  }
  try {
    Log::Warning("It was moved aside, to {}", Database::MoveAside(file).string());
  } catch (const DatabaseError& error) {
    Log::Warning("It cannot be moved aside yet: {}", error.what());
  }
  return {};
}

}  // namespace

Saver::Saver(const fs::path& folder, Values& loaded)
    : file_(folder / "settings.db"), goodCopy_(folder / "settings.good.db") {
  Load();
  // Copied before the thread starts, since `values_` is the thread's own from then on.
  loaded = values_;
  thread_ = std::thread(&Saver::Work, this);
}

Saver::~Saver() {
  {
    const std::lock_guard lock(mutex_);
    isClosing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Saver::Load() {
  std::optional<Values> values = Salvage(file_);
  // Only the main file counts: with values from the good copy this stays false, and the first
  // Write builds the file anew.
  isFileSound_ = values.has_value();
  if (!values && (values = Salvage(goodCopy_))) Log::Warning("Using the last good copy of the settings store");
  values_ = std::move(values).value_or(Values());
}

void Saver::Save(Changes changes, bool shouldFlush) {
  {
    const std::lock_guard lock(mutex_);
    changes.merge(queued_);  // keeps the newer of two entries
    queued_ = std::move(changes);
    isFlushWanted_ |= shouldFlush;
  }
  changed_.notify_all();
}

bool Saver::Sync() {
  std::unique_lock lock(mutex_);
  const int ticket = ++syncsAsked_;
  changed_.notify_all();
  // Work reads the ticket and takes the queue under one lock, so a try that reaches this ticket
  // covers what was queued before it. One try can serve several tickets.
  changed_.wait(lock, [&] { return syncsDone_ >= ticket; });
  return problem_.empty();
}

std::string Saver::Problem() {
  const std::lock_guard lock(mutex_);
  return problem_;
}

void Saver::Work() {
  Changes unsaved;
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto isUrgent = [&] { return isClosing_ || syncsAsked_ > syncsDone_; };
    if (problem_.empty()) {
      changed_.wait(lock, [&] { return isUrgent() || isFlushWanted_ || !queued_.empty(); });
    } else {
      // After a failure new changes do not cut the pause short; a Sync or closing does. The next
      // try follows even if nothing new came.
      changed_.wait_for(lock, kRetryPause, isUrgent);
    }
    // What is still queued is not written, so the owner has to call Sync first, as Store::Close
    // does.
    if (isClosing_) return;

    const int ticket = syncsAsked_;
    const bool isSync = ticket > syncsDone_;
    const bool shouldFlush = std::exchange(isFlushWanted_, false) || isSync;
    // Leftovers of a failed try fill in only missing keys: with {a: 1, b: 1} left and {a: 2}
    // queued, {a: 2, b: 1} is written.
    queued_.merge(unsaved);
    unsaved = std::exchange(queued_, {});
    lock.unlock();

    std::string problem;
    try {
      Write(unsaved, shouldFlush, isSync || Clock::now() >= nextCopy_);
      unsaved.clear();
    } catch (const DatabaseError& error) {
      problem = error.what();
      database_.reset();
      if (error.isDamage || !Exists(file_)) isFileSound_ = false;
    }

    lock.lock();
    problem_ = problem;
    syncsDone_ = ticket;
    changed_.notify_all();
  }
}

void Saver::Write(const Changes& changes, bool shouldFlush, bool shouldCopy) {
  for (const auto& [key, value] : changes) {
    if (value) {
      values_[key] = *value;
    } else {
      values_.erase(key);
    }
    isCopyStale_ = true;
  }

  if (!isFileSound_) {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    if (Exists(file_)) Database::MoveAside(file_);
    Database::Replace(file_, values_);
    isFileSound_ = true;
  }
  if (!database_) database_ = std::make_unique<Database>(file_);
  // After a Replace above, the file holds these changes already; applying them again gives the
  // same result.
  database_->Apply(changes);
  if (shouldFlush) database_->Checkpoint();

  if (shouldCopy && isCopyStale_) {
    Database::Replace(goodCopy_, values_);
    isCopyStale_ = false;
    nextCopy_ = Clock::now() + kCopyPause;
  }
}

}  // namespace engine::Store
