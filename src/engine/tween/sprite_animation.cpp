/*
 * Advances a position counted in frames, and hands the sprite it falls on to the node's UISprite
 * and SpriteRenderer, whichever are there.
 */
#include "engine/tween/sprite_animation.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animation_step.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace engine {

void SpriteAnimation::Update() {
  if (frames.empty()) return;
  const int count = static_cast<int>(frames.size());
  position_ += AnimationStep(ignoreTimeScale) * framesPerSecond;
  if (loop) position_ = Repeat(position_, count);

  // Without loop, position 4 of 4 frames clamps to index 3, so the last frame stays.
  const SpritePtr& frame = frames[Clamp(FloorToInt(position_), 0, count - 1)];
  if (const auto widget = node->Get<UISprite>()) widget->sprite = frame;
  if (const auto renderer = node->Get<SpriteRenderer>()) renderer->sprite = frame;
  if (!loop && position_ >= count) SetEnabled(false);
}

}  // namespace engine
