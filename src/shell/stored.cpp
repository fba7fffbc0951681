/*
 * Reads typed values from the settings store and checks them before handing them on.
 */
#include "shell/stored.hpp"

#include <utility>

#include "engine/store/store.hpp"

namespace shell {

using namespace engine;

std::optional<DateTime> StoredDate(std::string_view key) { return DateTime::Decode(Store::GetString(key)); }

void StoreDate(std::string_view key, DateTime date) { Store::SetString(key, date.Encode()); }

int StoredIndex(std::string_view key, size_t count, int fallback) {
  const int index = Store::GetInt(key, fallback);
  // With a count of 3, a stored 3 or -1 gives the fallback, which itself is not checked.
  return index >= 0 && std::cmp_less(index, count) ? index : fallback;
}

bool StoredSwitch(std::string_view key) { return Store::GetInt(key, 1) == 1; }

}  // namespace shell
