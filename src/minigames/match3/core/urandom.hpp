// A seeded generator whose keyed questions always get the same answer, however many unkeyed draws came between.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "minigames/match3/core/geometry.hpp"

namespace match3 {

// The first element after whose weight `r` is used up (0 or below), walking in order; nothing when rounding leaves
// some over. `r` is drawn from 0 to the sum of the weights.
template <class Collection, class GetWeight>
auto PickByWeight(const Collection& collection, GetWeight&& getWeight, float r) -> std::optional<size_t> {
  size_t index = 0;
  for (const auto& element : collection) {
    r -= static_cast<float>(getWeight(element));
    if (r <= 0) return index;
    ++index;
  }
  return std::nullopt;
}

class URandom {
 public:
  static constexpr int64_t a = 1664525;
  static constexpr int64_t c = 1013904223;
  static constexpr int64_t m = int64_t{1} << 32;

  // Seeded from the game's stream, anywhere in the signed 32-bit range.
  URandom();
  explicit URandom(int64_t seed) : seed(seed), last(seed) {}
  URandom(int64_t seed, int64_t last) : seed(seed), last(last) {}

  int64_t seed;
  int64_t last;  // the state of the unkeyed sequence

  // In 0..1. An empty key draws the next value of the sequence.
  float Value(std::string_view key = {});
  // 1 when Value is above one half, else -1.
  int Sign(std::string_view key = {}) { return Value(key) > 0.5f ? 1 : -1; }
  bool Chance(float probability, std::string_view key = {}) { return Value(key) < probability; }
  float Range(float min, float max, std::string_view key = {});
  // Both bounds included; the top is reached only when Value is 1, and never passed.
  int Range(int min, int max, std::string_view key = {});
  int Range(IntRange range, std::string_view key = {}) { return Range(range.min, range.max, key); }
  // A draw to seed something else with.
  int64_t Seed(std::string_view key = {}) { return Draw(key); }
  // A generator whose seed and state are the next draw.
  URandom NewRandom(std::string_view key = {}) { return URandom(Draw(key)); }

  // One of the values, each as likely.
  template <class T>
  T ValueRange(std::string_view key, std::initializer_list<T> values) {
    if (values.size() == 0) throw std::invalid_argument("values");
    return values.begin()[Range(0, static_cast<int>(values.size()) - 1, key)];
  }
  // An element drawn by its weight; nothing from an empty collection.
  template <class Collection, class GetWeight>
  auto ValueByWeight(const Collection& collection, GetWeight&& getWeight, std::string_view key = {})
      -> decltype(&*std::begin(collection)) {
    if (std::empty(collection)) return nullptr;
    float total = 0;
    for (const auto& element : collection) total += static_cast<float>(getWeight(element));
    const std::optional<size_t> picked = PickByWeight(collection, getWeight, Range(0.f, total, key));
    return picked ? &*std::next(std::begin(collection), static_cast<std::ptrdiff_t>(*picked)) : nullptr;
  }
  // Each event is drawn by its `probability`.
  template <class Collection>
  auto ValueByProbability(const Collection& events, std::string_view key = {}) {
    return ValueByWeight(
        events, [](const auto& e) { return e.probability; }, key);
  }
  struct ActionEvent {
    float probability = 1;
    std::function<void()> action;
  };
  // Runs the action of one case drawn by probability; none when the list is empty.
  void InvokeCase(std::span<const ActionEvent> cases, std::string_view key = {});

 private:
  int64_t Draw(std::string_view key);
};

// Shuffles so that no element keeps its index when there are two or more: index i swaps with one of 0..i-1.
template <typename T, typename Pick>
std::vector<T> Unsort(const std::vector<T>& items, Pick&& pickBelow) {
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (size_t i = order.size(); i-- > 1;)
    std::swap(order[i], order[static_cast<size_t>(pickBelow(static_cast<int>(i)))]);
  std::vector<T> result;
  result.reserve(items.size());
  for (const size_t i : order) result.push_back(items[i]);
  return result;
}

// A deterministic fold of every character into a number, stored as decimal text beside saved XML.
double CheckSum(std::string_view text);

}  // namespace match3
