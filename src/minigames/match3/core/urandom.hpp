// A seeded generator whose keyed questions always get the same answer, however many unkeyed draws came between.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace match3 {

class URandom {
 public:
  static constexpr int64_t a = 1664525;
  static constexpr int64_t c = 1013904223;
  static constexpr int64_t m = int64_t{1} << 32;

  explicit URandom(int64_t seed) : seed_(seed), last_(seed) {}
  URandom(int64_t seed, int64_t last) : seed_(seed), last_(last) {}

  int64_t Seed() const { return seed_; }
  int64_t Last() const { return last_; }

  // In 0..1. An empty key draws the next value of the sequence.
  float Value(std::string_view key = {});
  bool Chance(float probability, std::string_view key = {}) { return Value(key) < probability; }
  float Range(float min, float max, std::string_view key = {});
  // Both bounds included; the top is reached only when Value is 1, and never passed.
  int Range(int min, int max, std::string_view key = {});

 private:
  int64_t Draw(std::string_view key);

  int64_t seed_;
  int64_t last_;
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
