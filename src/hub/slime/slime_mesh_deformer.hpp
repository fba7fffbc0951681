#pragma once

#include <array>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/component.hpp"
#include "hub/slime/slime_surface.hpp"
#include "hub/slime/soft_body.hpp"

namespace hub {
using namespace engine;

// The slime in the scene: steps the soft body under the player's fingers. Its node needs a SlimeRenderer, and must be
// active when the scene starts, since the body is built then.
class SlimeMeshDeformer : public Single<SlimeMeshDeformer>, public SoftBody {
 public:
  bool canDeform = true;
  // While this is set the slime feels no finger, but goes on moving: something lies over it.
  bool areFingersBlocked = false;
  Handle<Node> audioSlimeMove;  // optional; follows the finger

  bool IsMeshTouched() const;
  // Whether the finger is one of the slime's: not blocked, and not on a control.
  bool Feels(const Finger& finger) const;
  // Where a screen point lies in the slime's own space.
  Vec3 ScreenToSlime(Vec2 screenPoint) const;
  // The texture coordinate that shows at a screen point now, for painting on the slime.
  Vec2 UvAtScreenPoint(Vec2 screenPoint);
  // Brought up to date on demand, so frames that are not drawn do not pay for it. Null until the body is built.
  SlimeSurface* Surface();

  void Start() override;
  void Update() override;

 private:
  float u_distanceToCam = 0;
  Transient<std::optional<SlimeSurface>> surface;
  std::array<Fingerprint, Input::kMaxFingers> prints;  // by finger
  bool isSurfaceStale = false;
};

// Draws the surface of the deformer on its node. A second material is drawn over the first.
class SlimeRenderer : public MeshRenderer {
 public:
  void Draw(Batcher& batcher) override;
};

}  // namespace hub
