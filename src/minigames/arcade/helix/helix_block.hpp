#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class ParticleSystem;
}

namespace helix {

using namespace engine;

class HelixPart;

// One ring of the tower.
class HelixBlock : public Component {
 public:
  bool isThrow = false;
  float timeDestroy = 1;                        // from the throw
  std::vector<Handle<HelixPart>> partsInBlock;  // the solid ones
  Handle<ParticleSystem> throwEffect;           // its node sleeps until the ring is smashed
  bool isLast = false;                          // the finish

  void ChangeColor(Color color);
  // Flies apart, and tells the game. Only the first call counts.
  void ThrowBlock(bool isImmortalDestroy);
  // Every part becomes safe.
  void SecondChanceWasActivated();
  // Any safe one; absent if all are deadly.
  Handle<HelixPart> RandomSafePart() const;
};

}  // namespace helix
