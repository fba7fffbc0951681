#pragma once

#include "engine/scene/component.hpp"
#include "minigames/arcade/helix/ring_planner.hpp"

namespace helix {

class HelixBlock;

// Builds the rings that it plans.
class BlockGenerator : public Single<BlockGenerator>, public RingPlanner {
 public:
  Handle<HelixBlock> blockProtoform;
  MaterialPtr finishMaterial;

  // The game places it.
  Handle<HelixBlock> GenerateBlock(const PartChances& chance, PositionInfo posInfo);
};

}  // namespace helix
