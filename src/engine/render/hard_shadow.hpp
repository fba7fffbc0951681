#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

// The sharp shadow of the meshes on its node and below it, cast along the light that lights them onto the level ground
// at `groundY`, while that light's shadows are on. Each spot of ground is darkened once, however many faces cover it.
class HardShadow : public Drawable {
 public:
  float groundY = 0;  // in the world; the game keeps it under the caster
  Color color{0.14f, 0.08f, 0.3f, 0.4f};

  void Draw(Batcher& batcher) override;
  int Queue() const override;

 private:
  MaterialPtr material_;
};

// Flattens the world onto the level plane at `groundY` along `towardsLight`; nothing if that runs along the plane.
std::optional<Mat4> ShadowProjection(Vec3 towardsLight, float groundY);

}  // namespace engine
