// JSON texts to and from plain values: maps with text keys, lists, texts, numbers, true and false, and null. A number
// written with a fraction or an exponent reads as a double, any other as a 64-bit integer.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace match3 {

struct JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonMap = std::map<std::string, JsonValue, std::less<>>;

struct JsonValue {
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, JsonList, JsonMap> value;

  JsonValue() : value(nullptr) {}
  JsonValue(std::nullptr_t) : value(nullptr) {}
  JsonValue(bool b) : value(b) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) JsonValue(T n) : value(static_cast<int64_t>(n)) {}
  JsonValue(double d) : value(d) {}
  JsonValue(float f) : value(static_cast<double>(f)) {}
  JsonValue(std::string text) : value(std::move(text)) {}
  JsonValue(const char* text) : value(std::string(text)) {}
  JsonValue(JsonList list) : value(std::move(list)) {}
  JsonValue(JsonMap map) : value(std::move(map)) {}

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value);
  }
  // Throws std::bad_variant_access for another kind.
  template <class T>
  const T& Get() const {
    return std::get<T>(value);
  }
  friend bool operator==(const JsonValue&, const JsonValue&) = default;
};

namespace JSONUtility {

// One line. A text that is not UTF-8 has its bad bytes replaced; a number that is not finite is written as null.
std::string Serialize(const JsonValue& value);
// Throws std::invalid_argument, naming where, for a text that is not one JSON value, or nests deeper than 256.
JsonValue Deserialize(std::string_view text);

}  // namespace JSONUtility
}  // namespace match3
