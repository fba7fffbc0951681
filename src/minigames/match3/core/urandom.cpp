/*
 * Draws numbers by a linear congruential step and shapes them into ranges and weighted picks. Both
 * Range overloads come down to Value, and Value to Draw, where an empty key advances `last` and
 * any other key mixes with `seed` and leaves `last` alone. CheckSum stands apart and draws
 * nothing.
 */
#include "minigames/match3/core/urandom.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"

namespace match3 {
namespace {

// The remainder takes the dividend's sign, as the generator's arithmetic asks.
int64_t Mod(int64_t value) { return value % URandom::m; }

}  // namespace

URandom::URandom() : URandom(static_cast<int32_t>(static_cast<uint32_t>(engine::Random::Source().Next()))) {}

int64_t URandom::Draw(std::string_view key) {
  if (key.empty()) return last = Mod(last * a + c);
  int64_t code = c;
  for (const char ch : key) {
    // A zero byte counts as -1, because a factor of 0 would wipe out what the characters before it
    // gave.
    const int64_t v = ch == 0 ? -1 : static_cast<unsigned char>(ch);
    code = Mod(Mod(code * v) * a + c);
  }
  return Mod(Mod(seed * code) * a + c);
}

float URandom::Value(std::string_view key) {
  return std::min(1.f, static_cast<float>(std::abs(static_cast<double>(Draw(key)) * 2.3283064e-10)));
}

float URandom::Range(float min, float max, std::string_view key) {
  if (min > max) std::swap(min, max);
  return min + (max - min) * Value(key);
}

// The top is widened by one before the cast cuts the fraction: for 0..2, a Value of 0.7 gives 2.1,
// so 2.
int URandom::Range(int min, int max, std::string_view key) {
  if (min > max) std::swap(min, max);
  // Value can round to 1 in single precision, which would step past the top.
  return std::min(max, static_cast<int>(Range(static_cast<float>(min), static_cast<float>(max) + 1, key)));
}

void URandom::InvokeCase(std::span<const ActionEvent> cases, std::string_view key) {
  const ActionEvent* chosen = ValueByProbability(cases, key);
  if (chosen && chosen->action) chosen->action();
}

double CheckSum(std::string_view text) {
  double sum = 0;
  double weight = 1;
  for (const char ch : text) {
    // The sum uses the weight before it moves on: "AB" gives 65, then 65 * 31 + 66 * 2.0001 =
    // 2147.0066, floored to 2147.
    sum = std::fmod(sum * 31 + static_cast<unsigned char>(ch) * weight, 1e12);
    weight = std::fmod(weight * 1.0001 + 1, 97);
  }
  return std::floor(sum);
}

}  // namespace match3
