// Inside the engine only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/store/store.hpp"

struct sqlite3;

namespace engine::Store {

using Values = std::map<std::string, Value>;
// A key without a value is deleted.
using Changes = std::map<std::string, std::optional<Value>>;

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& what, bool isDamage) : std::runtime_error(what), isDamage(isDamage) {}
  bool isDamage;  // the file's fault, not the disk's
};

// One SQLite file of keys and values. Every failure is a DatabaseError.
class Database {
 public:
  // Checks the file and reads it all, changing nothing.
  static Values Read(const std::filesystem::path& file);
  // Puts a new file in place whole or not at all.
  static void Replace(const std::filesystem::path& file, const Values& values);
  // Renames a file, and its log, to a name that is free, and answers that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);

  // For writing, to a file that exists.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;

  // One transaction.
  void Apply(const Changes& changes);
  // Moves the log into the file and syncs it, so that it survives a power cut.
  void Checkpoint();

 private:
  Database(const std::string& name, int flags);
  Values ReadAll();
  void Run(const char* sql);

  sqlite3* connection_ = nullptr;
};

}  // namespace engine::Store
