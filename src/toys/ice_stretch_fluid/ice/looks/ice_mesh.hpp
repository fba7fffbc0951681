// Meshes for shaders/ice.glsl, which are only for the eye. Points are in a plate's own units: its x and z.
#pragma once

#include <span>

#include "engine/render/mesh.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Views {

// A point of a hairline crack.
struct HairlinePoint {
  Vec2 at;
  float width = 0;
  float shownAt = 0;      // game time
  bool isCorner = false;  // the crack runs straight through all others
};

// The sub-meshes of a dressed plate, from the bottom up. A loose piece has all three in one.
enum SlabLayer { kUnderside, kTop, kLip };

// A slab as it is drawn: the grid's straight edges are made ragged, and each open one gets a bright lip and a shadow.
// An edge is open when no other top face has it, so the cells of a plate must all be of one size.
void DressSlab(const Mesh& slab, bool isLoose, Mesh& dressed);

// Adds a crack that runs through the points.
void AddHairline(Mesh& mesh, std::span<const HairlinePoint> points);

}  // namespace RuzEroded::Views
