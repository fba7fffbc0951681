#pragma once

#include "engine/scene/component.hpp"
#include "minigames/arcade/helix/ring_planner.hpp"

namespace helix {

class HelixPart;

// A slice of a disc of radius 1, from x towards z, in which every face has vertices of its own.
MeshPtr WedgeMesh(int units, int anglePerUnit, float height);

// Makes the solid parts of the rings.
class MeshGenerator : public Single<MeshGenerator> {
 public:
  float partHeight = 0;
  Handle<HelixPart> partProtoform;

  // Turned to its place in the ring.
  Handle<HelixPart> GenerateMesh(const Part& part, Handle<Node> block) const;
};

}  // namespace helix
