#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Shows frames in turn on its node's UISprite or SpriteRenderer, from the first each time it is enabled.
class SpriteAnimation : public Component {
 public:
  std::vector<SpritePtr> frames;
  float framesPerSecond = 12;
  bool loop = true;  // otherwise it switches itself off on the last frame
  bool ignoreTimeScale = true;

  void OnEnable() override { position_ = 0; }
  void Update() override;

 private:
  float position_ = 0;  // in frames
};

}  // namespace engine
