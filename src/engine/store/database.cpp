/*
 * Keeps a table of keys and values in an SQLite file and turns SQLite's failures into
 * DatabaseError. Read checks and reads a file over a connection of its own, while Replace writes a
 * whole new file as a draft and renames it into place. Only Replace creates the table, so the file
 * must have come from it before a Database is opened for Apply, which commits to the log, and
 * Checkpoint, which moves the log into the file.
 */
#include "engine/store/database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <limits>
#include <memory>

namespace engine::Store {
namespace {

namespace fs = std::filesystem;

// With the folder ours alone, SQLite needs no shared-memory file beside the log.
constexpr const char* kExclusive = "PRAGMA locking_mode = EXCLUSIVE";

fs::path LogOf(const fs::path& file) { return file.string() + "-wal"; }

int Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // A plain SQLITE_ERROR from our fixed statements means that the table is not there.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result), isDamage);
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    Check(connection_, sqlite3_prepare_v2(connection_, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }

  bool NextRow() { return Check(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }

  // SQLite does not copy bound text, so key and value must outlive NextRow. The DELETE has no
  // second parameter, and without a value none is bound. The reset readies the statement for the
  // next pair.
  void Run(const std::string& key, const std::optional<Value>& value) {
    Bind(1, key);
    if (value) std::visit([&](const auto& held) { Bind(2, held); }, *value);
    NextRow();
    sqlite3_reset(statement_);
  }

  std::string Text(int column) const {
    // Asked for before the byte count, because a conversion to text can change it. The count keeps
    // zero bytes inside a string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

  Value ValueAt(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps one
      default: return Text(column);
    }
  }

 private:
  void Bind(int place, int value) { Check(connection_, sqlite3_bind_int(statement_, place, value)); }
  void Bind(int place, float value) { Check(connection_, sqlite3_bind_double(statement_, place, value)); }
  void Bind(int place, const std::string& text) {
    Check(connection_, sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

// A read-only disk allows neither a lock nor a new log. A log that a crash left there holds the latest changes, and
// must be read all the same.
std::string ReadOnlyUri(const fs::path& file) {
  std::string uri = "file:";
  // Every byte but the slash is escaped, so that a ? or # in a path is not read as part of the
  // URI: "/a b" becomes "file:/%61%20%62".
  for (const unsigned char c : file.string()) uri += c == '/' ? "/" : fmt::format("%{:02x}", c);
  std::error_code ignored;
  return uri + (fs::exists(LogOf(file), ignored) ? "?vfs=unix-none" : "?immutable=1");
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw DatabaseError(error.message(), false);
}

}  // namespace

Database::Database(const std::string& name, int flags) {
  const int result = sqlite3_open_v2(name.c_str(), &connection_, flags, nullptr);
  if (result == SQLITE_OK) return;
  // SQLite usually hands out a connection even when opening fails, and the destructor does not run
  // after a throw from here.
  sqlite3_close(connection_);
  Check(nullptr, result);
}

Database::Database(const fs::path& file) : Database(file.string(), SQLITE_OPEN_READWRITE) {
  // The locking mode must come before the first use of WAL, or SQLite would want shared memory.
  // With synchronous at NORMAL a commit does not sync the log; Checkpoint does.
  Run(kExclusive);
  Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Database::~Database() { sqlite3_close(connection_); }

void Database::Run(const char* sql) { Check(connection_, sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr)); }

Values Database::ReadAll() {
  // Otherwise closing would move the log into the file and delete it, and reading must change
  // nothing.
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run(kExclusive);
  Statement check(connection_, "PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError(check.Text(0), true);
  Values values;
  for (Statement rows(connection_, "SELECT key, value FROM settings"); rows.NextRow();) {
    values.emplace(rows.Text(0), rows.ValueAt(1));
  }
  return values;
}

Values Database::Read(const fs::path& file) {
  // SQLite takes a file cut to nothing for a new one, and pads a cut last page with zeros.
  constexpr int kSmallestPage = 512;
  std::error_code ignored;
  const uintmax_t size = fs::file_size(file, ignored);
  // SQLite's pages are powers of two from 512 bytes up, so a file of 12288 bytes passes, while
  // 12000 leaves a remainder of 224. If the size cannot be read, opening the file decides.
  if (!ignored && (size == 0 || size % kSmallestPage != 0)) throw DatabaseError("the file is cut short", true);

  try {
    return Database(file.string(), SQLITE_OPEN_READWRITE).ReadAll();
  } catch (const DatabaseError& error) {
    if (error.isDamage) throw;
    return Database(ReadOnlyUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
  }
}

void Database::Replace(const fs::path& file, const Values& values) {
  const fs::path draft = file.string() + ".new";
  std::error_code ignored;
  fs::remove(draft, ignored);
  {
    // The block closes the draft before it is renamed. No Database may be open on `file` itself
    // meanwhile.
    Database database(draft.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // `value` has no declared type, so SQLite converts nothing on the way in: 1.0f is kept as a
    // real and ValueAt gives back a float, not the int 1.
    database.Run("PRAGMA journal_mode = MEMORY; CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database.Apply(Changes(values.begin(), values.end()));
  }
  // The old file's log must never be played into the new one.
  fs::remove(LogOf(file), ignored);
  Rename(draft, file);
}

fs::path Database::MoveAside(const fs::path& file) {
  std::error_code ignored;
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (fs::exists(aside, ignored)) continue;
    Rename(file, aside);
    // SQLite finds a log by its file's name, so the two move together. There may be no log, so a
    // failure is ignored.
    fs::rename(LogOf(file), LogOf(aside), ignored);
    return aside;
  }
}

void Database::Apply(const Changes& changes) {
  Statement set(connection_, "INSERT OR REPLACE INTO settings VALUES (?1, ?2)");
  Statement remove(connection_, "DELETE FROM settings WHERE key = ?1");
  // A failure leaves the transaction open; closing the connection rolls it back.
  Run("BEGIN");
  for (const auto& [key, value] : changes) (value ? set : remove).Run(key, value);
  Run("COMMIT");
}

void Database::Checkpoint() { Run("PRAGMA wal_checkpoint(RESTART)"); }

}  // namespace engine::Store
