/*
 * Answers reads from memory and passes changes on to the disk. The setters update `values` and
 * note each difference in `changes`, which Commit hands to the Saver as one transaction; Sync also
 * waits for the outcome. Open and Close bracket the use of a folder. These variables have no lock,
 * so calls must come from one thread.
 */
#include "engine/store/store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/store/saver.hpp"

namespace engine::Store {
namespace {

// Being transparent, it lets a string_view be looked up without making a std::string.
struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
Changes changes;
bool isFlushWanted = false;
bool isFailing = false;
std::unique_ptr<Saver> saver;
int folderLock = -1;

// Null if the key is absent or holds another type. Nothing is converted: an int 3 read by GetFloat
// gives the fallback.
template <class T>
const T* Held(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // An equal value causes no write. The type counts too, so replacing int 1 by 1.0f is a change.
  if (found != values.end() && found->second == value) return;
  changes[std::string(key)] = values[std::string(key)] = std::move(value);
}

void ReportProblem() {
  const std::string problem = saver->Problem();
  // Goes on only when the state flips, so a lasting failure is logged and raised once.
  if (std::exchange(isFailing, !problem.empty()) == !problem.empty()) return;
  if (!isFailing) return Log::Info("Progress is being saved again");
  Log::Error("Cannot save progress, and will keep trying: {}", problem);
  OnCannotSave();
}

// The lock is on the folder itself, so it works on a read-only disk, and it dies with the process.
bool Lock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a lock held elsewhere refuses the folder. If it cannot be opened or locked for another
  // reason, the store goes on without a lock.
  if (folderLock < 0 || flock(folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  close(std::exchange(folderLock, -1));
  return false;
}

}  // namespace

Event<> OnCannotSave;

int GetInt(std::string_view key, int fallback) {
  const int* value = Held<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Held<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Held<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Has(std::string_view key) { return values.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Delete(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  // The empty value tells the Saver to delete the key. It is noted before the erase, which
  // destroys the key it is read from.
  changes[found->first] = std::nullopt;
  values.erase(found);
}

void DeleteAll() {
  for (const auto& entry : values) changes[entry.first] = std::nullopt;
  values.clear();
}

void Flush() { isFlushWanted = true; }

std::optional<Value> Get(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::map<std::string, Value> Snapshot() { return {values.begin(), values.end()}; }

bool Open(const std::filesystem::path& folder) {
  Close();
  if (!Lock(folder)) return false;
  Values loaded;
  saver = std::make_unique<Saver>(folder, loaded);
  values.insert(loaded.begin(), loaded.end());
  return true;
}

void Commit() {
  // Without an open folder the values live in memory only, and there is nobody to hand changes to.
  if (!saver) return changes.clear();
  if (!changes.empty() || isFlushWanted) saver->Save(std::exchange(changes, {}), std::exchange(isFlushWanted, false));
  ReportProblem();
}

bool Sync() {
  Commit();
  if (!saver) return true;
  const bool isSaved = saver->Sync();
  ReportProblem();
  return isSaved;
}

void Close() {
  Sync();
  // After Sync, because the Saver does not write its queue on closing, and before the unlock, so
  // that its thread has ended when another process can take the folder.
  saver.reset();
  if (folderLock >= 0) close(std::exchange(folderLock, -1));
  values.clear();
  changes.clear();
  isFailing = false;
}

}  // namespace engine::Store
