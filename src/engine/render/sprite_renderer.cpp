/*
 * Places a sprite as a rectangle around its node and hands it to the batcher. LocalRect works out
 * that rectangle in local units, and both WorldBounds and Draw start from it, so a change of size
 * or pivot reaches both. Without a sprite nothing is drawn.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/placement.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
  if (!sprite) return {};
  const Vec2 drawn = size.value_or(sprite->size / sprite->pixelsPerUnit);
  // A flip mirrors the pivot as well: 200 pixels at 100 per unit with pivot x 0.25 span -0.5 to
  // 1.5, and -1.5 to 0.5 when flipped.
  const Vec2 pivot(flipX ? 1 - sprite->pivot.x : sprite->pivot.x, flipY ? 1 - sprite->pivot.y : sprite->pivot.y);
  return Rect::FromCorners(-pivot * drawn, (1.f - pivot) * drawn);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = LocalRect();
  return Transformed({Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}, node->LocalToWorld());
}

void SpriteRenderer::Draw(Batcher& batcher) {
  if (!sprite) return;
  Mat4 transform = node->LocalToWorld();
  if (billboard) {
    const View& view = batcher.GetView();
    // Of the node's rotation only the local z angle is kept, as a roll on top of the view's
    // orientation.
    transform = Compose(node->Position(), LookRotation(view.forward, view.up) * Euler(0, 0, node->LocalEulerAngles().z),
                        node->WorldScale());
  }
  Vec2 from = LocalRect().Min(), to = LocalRect().Max();
  if (flipX) std::swap(from.x, to.x);
  if (flipY) std::swap(from.y, to.y);
  // Units per pixel for the border: 10 pixels at 100 per unit take 0.1.
  batcher.DrawSprite(*sprite, transform, Rect::FromCorners(from, to), color, sliced ? 1 / sprite->pixelsPerUnit : 0,
                     MaterialToDraw());
}

Handle<SpriteRenderer> AddSprite(Handle<Node> parent, std::string name, SpritePtr sprite, int sortingOrder,
                                 Vec3 localPosition) {
  const auto renderer = parent->AddChild(std::move(name), localPosition)->Add<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace engine
