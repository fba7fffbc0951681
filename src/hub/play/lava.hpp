#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Renderer;
}

namespace hub {
using namespace engine;

// Makes the glow of its node's material swell and fade, every two seconds.
class Lava : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Handle<Renderer> rend;
  float value = 0;
  bool directionUP = false;
};

}  // namespace hub
