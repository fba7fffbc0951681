#include "engine/render/contact_shadow.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

void ContactShadow::Draw(Batcher& batcher) {
  constexpr float kLift = 0.01f;  // clear of the ground's own depth
  const Vec3 position = node->Position();
  if (position.y < groundY - kLift) return;
  const float rise = InverseLerp(0, fadeHeight, position.y - groundY);
  const Mat4 onGround = Compose({position.x, groundY + kLift, position.z}, Euler(90, 0, 0), Vec3(1));
  // The spot fades out well inside its picture.
  const float side = radius * Lerp(3.f, 4.5f, rise);
  batcher.DrawSprite(*Sprite::Builtin(Sprite::Shape::Glow), onGround, Rect::Around({0, 0}, Vec2(side)),
                     color.WithAlpha(color.a * (1 - rise)));
}

// After the ground, and under whatever else is blended.
int ContactShadow::Queue() const { return Material::kTransparentQueue - 1; }

}  // namespace engine
