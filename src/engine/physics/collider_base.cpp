/*
 * Checks a tag against the collider's node and logs a refusal just once, because the exchanged
 * flag silences later calls.
 */
#include "engine/physics/collider_base.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"

namespace engine {

bool ColliderBase::HasTag(std::string_view tag) const { return node->tag == tag; }

void ColliderBase::Refuse(std::string_view reason) const {
  if (!std::exchange(*wasRefused_, true)) Log::Error("Collider of {} refused: {}", node->Path(), reason);
}

}  // namespace engine
