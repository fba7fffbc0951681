#pragma once

#include "engine/render/resources.hpp"

namespace runners {

// A piece of road across x, from its back edge at z = 0 to `length`, with rounded edges and its own vertices at each
// end so the back edge can be welded.
engine::MeshPtr RoadPieceMesh(float width, float thickness, float length);
// The jump-off piece: the road, and a second sub-mesh of arrows on it.
engine::MeshPtr JumperMesh(float width, float thickness, float length);

}  // namespace runners
