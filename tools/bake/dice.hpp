#pragma once

#include <cstdint>
#include <string_view>

namespace bake {

// FNV-1a: the same on every machine, which std::hash is not.
inline uint64_t Hash(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325) {
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// Random numbers that are the same on every machine (SplitMix64).
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}

  double Between(double low, double high) {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return low + (high - low) * static_cast<double>(bits >> 11) * 0x1p-53;
  }

 private:
  uint64_t state_;
};

}  // namespace bake
