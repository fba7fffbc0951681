#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.hpp"

// The player's progress: integers, floats and strings under literal keys.
// Reads come from memory. All changes of one frame reach the disk together or not at all.
namespace engine::Store {

// A key that is absent, or holds another type, or a float that is not finite, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

// Asks that this frame's changes survive a power cut too, not only a crash. It neither waits nor splits the frame.
void Flush();

// Raised once when saving begins to fail. The store keeps trying.
extern Event<> OnCannotSave;

// ---- For hosts and tools

using Value = std::variant<int, float, std::string>;
std::optional<Value> Get(std::string_view key);
std::map<std::string, Value> Snapshot();

// Loads the store of a data folder. False if another process owns the folder. Until then it is only in memory.
[[nodiscard]] bool Open(const std::filesystem::path& folder);
// Hands the changes made so far to the disk as one transaction, without waiting.
void Commit();
// Commits, and waits until that has been tried. Answers whether everything is saved.
bool Sync();
// Syncs, gives up the folder, and empties the memory.
void Close();

}  // namespace engine::Store
