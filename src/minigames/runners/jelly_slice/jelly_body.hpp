// The jelly's look, apart from the scene: its mesh and where its bubbles float.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"

namespace jelly_slice {

// The jelly in its own units: 1 wide and deep, 0.8 tall, its foot at y = 0. A closed rounded block of 2028
// triangles, fine enough that its cuts and wobble look smooth.
inline constexpr engine::Vec3 kJellySize{1, 0.8f, 1};
engine::MeshPtr JellyMesh();

struct Bubble {
  engine::Vec3 position;
  float radius = 0;
};
// Spread through the jelly, clear of its skin and of each other; the same for the same seed.
std::vector<Bubble> PlaceBubbles(int count, uint32_t seed);

}  // namespace jelly_slice
