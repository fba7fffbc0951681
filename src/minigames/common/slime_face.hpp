#pragma once

#include "engine/scene/node.hpp"

namespace engine {
class SpriteRenderer;
}

namespace minigames {

using namespace engine;

// Eyes and a mouth that turn to the camera. A smiling face blinks now and then.
class SlimeFace : public Component {
 public:
  enum class Mood { Smile, Blink, Squeeze, Joy, Sad, Fierce };

  Handle<SpriteRenderer> spriteRenderer;

  // For good; it ends a flash.
  void SetMood(Mood mood);
  void Flash(Mood mood, float seconds);

  void Update() override;

 private:
  void Show(Mood mood);

  Mood mood_ = Mood::Smile;
  float flashLeft_ = 0;
  float sinceBlink_ = 0;
};

// It must stand far enough in front of its slime not to sink into it.
Handle<SlimeFace> AddSlimeFace(Handle<Node> parent, Vec3 localPosition, float width);

}  // namespace minigames
