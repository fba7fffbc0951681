#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace engine {
class CapsuleCollider;
}

namespace stretch {

using namespace engine;

// What makes the character look alive and made of rubber: it breathes and blinks, a pulled limb gets thin, and the
// mouth falls open. It also keeps each limb's collider as long as the limb, so a paw can be caught on its way back.
class RubberLife : public Component {
 public:
  struct Limb {
    Handle<Node> mid, tip;
    Handle<CapsuleCollider> collider;
    float restLength;
  };

  std::vector<Limb> limbs;
  Handle<Node> hips, eyes, mouth;

  void Update() override;

 private:
  // Answers how many times its own length the limb is.
  static float Fit(const Limb& limb);

  float surprise_ = 0;
};

}  // namespace stretch
