#pragma once

#include <string_view>

#include "engine/core/transient.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Of two surfaces, the frictions combine as their geometric mean and the bouncier one wins.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;  // 0..1

  bool operator==(const PhysicsMaterial&) const = default;
};

// What 2D and 3D colliders have in common. A collider follows its node's pose, scale and layer, belongs to the nearest
// body on or above its node, if there is one, and is switched with SetEnabled. Any field may be changed at any time.
// While it has a zero scale, a degenerate shape or a pose that is not a number, it takes no part, and says so once.
class ColliderBase : public Component {
 public:
  bool isTrigger = false;  // reports what overlaps it, and blocks nothing
  PhysicsMaterial material;

  bool HasTag(std::string_view tag) const;  // of its node

  // For the physics worlds: logs why this collider is left out.
  void Refuse(std::string_view reason) const;

 private:
  mutable Transient<bool> wasRefused_;
};

}  // namespace engine
