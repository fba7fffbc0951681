/*
 * Makes paint splats that differ from one another: each picks a random picture and, if allowed, a
 * random turn when created, then removes itself after timeDestroy. BlotTemplate prepares the
 * pictures and the sprite that OnCreate relies on.
 */
#include "minigames/common/blot.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tweens.hpp"

namespace minigames {
namespace {

// Numbered from 0, so the last picture is minigames/blot_3.
constexpr int kPictures = 4;
constexpr float kLift = 0.01f;  // of its width: keeps it out of the floor

}  // namespace

void Blot::ChangeColor(Color color) { spriteRenderer->color = color; }

void Blot::OnCreate() {
  spriteRenderer->sprite = Random::Pick(blotSprites);
  if (isRandomRotate) node->Rotate({0, Random::Range(0.f, 360.f), 0});
  node->Destroy(timeDestroy);
}

Handle<Blot> BlotTemplate(Handle<Node> inScene, float width) {
  const Handle<Node> node = Templates::Create(inScene, "blot");
  return node->Add<Blot>([&](Blot& blot) {
    for (int i = 0; i < kPictures; ++i) blot.blotSprites.push_back(LoadSprite(fmt::format("minigames/blot_{}", i)));
    blot.spriteRenderer = AddSprite(node, "paint", {}, 0, {0, width * kLift, 0});
    blot.spriteRenderer->size = Vec2(width);
    const Handle<Node> paint = blot.spriteRenderer->node;
    // Only the child is laid flat, so OnCreate can spin its parent about the vertical without
    // tilting the paint.
    paint->SetLocalEulerAngles({90, 0, 0});
    AddTween<TweenScale>(paint, Vec3(0.4f), Vec3(1), 0.14f, Ease::OutQuad)->PlayForward();
  });
}

}  // namespace minigames
