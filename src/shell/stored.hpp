#pragma once

#include <optional>
#include <string_view>

#include "shell/date_time.hpp"

// Reading the settings store without trusting it.

namespace shell {

// A text that is no date counts as absent.
std::optional<DateTime> StoredDate(std::string_view key);
void StoreDate(std::string_view key, DateTime date);

// An index into a list of `count` entries. One that is absent or outside the list counts as `fallback`.
int StoredIndex(std::string_view key, size_t count, int fallback = 0);

// A switch is on unless something other than 1 is stored.
bool StoredSwitch(std::string_view key);

}  // namespace shell
