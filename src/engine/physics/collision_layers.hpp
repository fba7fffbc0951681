#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Masks of node layers: bit n stands for layer n.
constexpr uint32_t MaskOfLayer(int layer) { return 1u << (layer & 31); }
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kDefaultRaycastLayers = ~MaskOfLayer(kIgnoreRaycastLayer);

// Which layers collide with and trigger which. At first all do.
class CollisionLayers {
 public:
  void Ignore(int a, int b, bool isIgnored = true) {
    Mark(a, b, isIgnored);
    Mark(b, a, isIgnored);
  }
  uint32_t Partners(int layer) const { return ~ignored_[layer & 31]; }

 private:
  void Mark(int layer, int other, bool isIgnored) {
    uint32_t& row = ignored_[layer & 31];
    row = isIgnored ? row | MaskOfLayer(other) : row & ~MaskOfLayer(other);
  }

  std::array<uint32_t, 32> ignored_{};
};

}  // namespace engine
