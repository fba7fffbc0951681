/*
 * Runs a glass through an attempt. ResetGlass stands it still and empty, SetEnablePhysics lets it
 * move, and Update then asks at intervals of timeCheck whether the water has reached the check
 * points, and at each frame whether the glass has left the play area. The first successful check
 * ends the asking, tells PouringGame and sets off the cheer; only ResetGlass starts it again.
 */
#include "minigames/pouring/hg_glass.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/sequence.hpp"
#include "look/effects.hpp"
#include "look/sounds.hpp"
#include "minigames/pouring/hg_water_controller.hpp"
#include "minigames/pouring/pouring_game.hpp"
#include "minigames/pouring/stage_order.hpp"
#include "shell/stored.hpp"

namespace pouring {

void HG_Glass::Start() { SetSkin(shell::StoredIndex(prefKey, skins.size())); }

void HG_Glass::ResetGlass(Handle<Node> anchor) {
  isGlassFilled = false;
  isCheck = true;
  timerCheck = timeCheck;
  rb->velocity = {};
  rb->angularVelocity = 0;
  SetEnablePhysics(false);
  isGlassEnabled = static_cast<bool>(anchor);
  node->SetPosition(anchor ? anchor->Position() : kOutOfSight);
  if (anchor) node->SetRotation(anchor->Rotation());
}

void HG_Glass::SetEnablePhysics(bool enable) {
  // Freezing is allowed at any time; letting go needs a glass that has a place, or a parked one
  // would fall.
  if (!enable || isGlassEnabled) rb->bodyType = enable ? BodyType2D::Dynamic : BodyType2D::Static;
}

void HG_Glass::SetSkin(int index) {
  if (index < 0 || index >= std::ssize(skins)) {
    Log::Error("_index >= spritesGlass.Length");
    // The fallback is also what gets stored below, so a bad index does not come back at the next
    // start.
    index = 0;
  }
  spriteRendererSkin->sprite = skins.at(index);
  Store::SetInt(prefKey, index);
}

void HG_Glass::Update() {
  // A parked glass stops here, so its place out of sight cannot lose the attempt.
  if (!isGlassEnabled) return;
  if (isCheck && (timerCheck -= Time::Delta()) <= 0) {
    CheckFill();
    timerCheck = timeCheck;
  }
  const Vec3 offCenter = glm::abs(node->Position());
  const auto game = PouringGame::Instance;
  if (game && (offCenter.x >= border.x || offCenter.y >= border.y)) game->GameOver(false);
}

std::vector<Vec3> HG_Glass::GetCheckVectors() const {
  std::vector<Vec3> points;
  for (const Handle<Node>& point : checkPoints) points.push_back(point->Position());
  return points;
}

void HG_Glass::CheckFill() {
  const auto water = HG_WaterController::Instance;
  if (!water || !water->CheckGlassFill(GetCheckVectors())) return;
  isGlassFilled = true;
  isCheck = false;
  Cheer();
  if (const auto game = PouringGame::Instance) game->GlassFilled();
}

void HG_Glass::Cheer() {
  const Handle<Node> skin = spriteRendererSkin->node;
  // Only the picture is scaled, so the hop leaves the walls and the water in them alone.
  Sequence(skin)
      .RealTime()
      .Then(ScaleTo(skin, Vec3(1.2f, 1.1f, 1), 0.1f))
      .Then(ScaleTo(skin, 1, 0.6f, Ease::OutElastic));
  const look::EffectView stars = look::Sparkles(node).Scale(look::kWorldScale);
  stars.particles->sortingOrder = kEffectOrder;
  stars.PlayOnceAt(node->TransformPoint({0, kHeight * 0.7f, 0}));
  look::PlaySound("glass_full");
}

}  // namespace pouring
