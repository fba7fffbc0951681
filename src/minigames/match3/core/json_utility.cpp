/*
 * Bridges JsonValue and nlohmann::json: Serialize builds a library tree and dumps it, Deserialize
 * parses text into such a tree and walks it back. Syntax errors and nesting past the limit both
 * reach the caller as std::invalid_argument.
 */
#include "minigames/match3/core/json_utility.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace match3::JSONUtility {
namespace {

using Json = nlohmann::json;

// The root counts as depth 0, so a value inside 256 containers is read and one inside 257 throws.
constexpr int kMaxDepth = 256;

Json ToJson(const JsonValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, JsonList>) {
          // Made an array explicitly: a default Json is null, so an empty list would be written as
          // null instead of []. The object below needs the same.
          Json list = Json::array();
          for (const JsonValue& item : v) list.push_back(ToJson(item));
          return list;
        } else if constexpr (std::is_same_v<T, JsonMap>) {
          Json map = Json::object();
          for (const auto& [key, item] : v) map[key] = ToJson(item);
          return map;
        } else if constexpr (std::is_same_v<T, double>) {
          // JSON has no form for NaN or infinity, so they are written as null and read back as
          // null, not as a number.
          return std::isfinite(v) ? Json(v) : Json(nullptr);
        } else {
          return Json(v);
        }
      },
      value.value);
}

JsonValue FromJson(const Json& json, int depth) {
  if (depth > kMaxDepth) throw std::invalid_argument(fmt::format("JSON nests deeper than {}", kMaxDepth));
  switch (json.type()) {
    case Json::value_t::null: return nullptr;
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer: return json.get<int64_t>();
    // The library's parser gives integers without a minus sign this type, so a plain 5 comes
    // through here and ends as int64_t like a negative one.
    case Json::value_t::number_unsigned: {
      // Past the signed range, an integer keeps its size as a double rather than wrapping round.
      const uint64_t n = json.get<uint64_t>();
      if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<double>(n);
      return static_cast<int64_t>(n);
    }
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::array: {
      JsonList list;
      list.reserve(json.size());
      for (const Json& item : json) list.push_back(FromJson(item, depth + 1));
      return list;
    }
    case Json::value_t::object: {
      JsonMap map;
      for (const auto& [key, item] : json.items()) map.insert_or_assign(key, FromJson(item, depth + 1));
      return map;
    }
    // Left for the library's binary and discarded kinds, which have no JsonValue form here.
    default: throw std::invalid_argument("Not a JSON value");
  }
}

}  // namespace

std::string Serialize(const JsonValue& value) {
  // An indent of -1 puts everything on one line. With `replace`, bytes that are not valid UTF-8
  // become U+FFFD, where the default handler would throw.
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonValue Deserialize(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw std::invalid_argument(fmt::format("Not JSON at byte {}: {}", error.byte, error.what()));
  }
  return FromJson(json, 0);
}

}  // namespace match3::JSONUtility
