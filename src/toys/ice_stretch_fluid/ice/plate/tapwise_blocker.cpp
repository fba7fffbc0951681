#include "toys/ice_stretch_fluid/ice/plate/tapwise_blocker.hpp"

#include "hub/slime/slime_mesh_deformer.hpp"

namespace RuzEroded::Interactions {

void TapwiseBlocker::SetBlocking(bool shouldBlock) {
  // It lifts only its own block: an old plate must not lift that of the new one as it goes.
  if (std::exchange(isBlocking, shouldBlock) == shouldBlock) return;
  if (const auto slime = hub::SlimeMeshDeformer::Instance) slime->areFingersBlocked = shouldBlock;
}

}  // namespace RuzEroded::Interactions
