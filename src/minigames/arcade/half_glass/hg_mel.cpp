#include "minigames/arcade/half_glass/hg_mel.hpp"

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace half_glass {

void HG_Mel::Init(Color color) {
  RandomDestroy();
  // Pictures undo the segment's scale, so that round things stay round.
  const Vec3 scale = node->LocalScale();
  const auto paint = [&](SpriteRenderer& picture) {
    picture.color = color;
    picture.node->SetLocalScale(1.f / scale);
  };
  for (const Handle<SpriteRenderer>& part : parts) {
    if (part) paint(*part);
  }
  if (!core) return;
  paint(*core);
  core->size = Vec2(scale) + Vec2(0.1f, 0.09f);  // chalk is broader than the edge it draws
}

void HG_Mel::RandomDestroy() {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (Random::Range(0, 3) == 0) parts[i++]->node->DestroyImmediate();
  }
}

}  // namespace half_glass
