// The spelling of an enum's values, from 0 up, for data files and saved keys that hold them as text.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace engine {

template <class Enum, size_t N>
class EnumNames {
 public:
  constexpr explicit EnumNames(const std::array<std::string_view, N>& names) : names_(names) {}

  // Throws std::out_of_range for a value that has no name.
  constexpr std::string_view operator[](Enum value) const { return names_.at(static_cast<size_t>(value)); }

  constexpr std::optional<Enum> Find(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) return std::nullopt;
    return static_cast<Enum>(found - names_.begin());
  }

  constexpr const std::array<std::string_view, N>& All() const { return names_; }

 private:
  std::array<std::string_view, N> names_;
};

// The names of every value, in order: `constexpr auto kNames = MakeEnumNames<Kind>({"First", "Second"});`
template <class Enum, size_t N>
constexpr EnumNames<Enum, N> MakeEnumNames(const std::string_view (&names)[N]) {
  return EnumNames<Enum, N>(std::to_array(names));
}

}  // namespace engine
