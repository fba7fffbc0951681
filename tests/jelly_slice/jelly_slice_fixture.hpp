// The jelly slice's scene as a player meets it, opened at a level.
#pragma once

#include "economy/economy_test.hpp"
#include "engine/mesh/mesh_cut.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/jelly_slice/jelly_slice_scene.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"

namespace jelly_slice {

class JellySlice : public economy::EconomyTest {
 protected:
  void Open(int level, bool isLab = false) {
    Store::SetInt("JS_CurrentLevel", level);
    Store::SetInt("IsTutorial", 0);
    Load([&] { (isLab ? BuildJellySliceLabScene : BuildJellySliceScene)(screen->Root()); });
    RunSeconds(0.5);
    game = JS_Controller::Instance;
    jelly = SliceManager::Instance;
  }

  SliceableCollider& Piece() const { return *jelly->objectToCut->Get<SliceableCollider>(); }
  static double Volume(const SliceableCollider& piece) { return SignedVolume(*piece.mr->mesh); }

  // A plane across the jelly, upright, `share` of its width from its left side.
  bool CutAt(float share) {
    const Bounds bounds = Piece().mr->WorldBounds();
    const Vec3 point{Lerp(bounds.min.x, bounds.max.x, share), bounds.Center().y, bounds.Center().z};
    return Piece().Slice(point, kRight);
  }

  Handle<JS_Controller> game;
  Handle<SliceManager> jelly;
};

}  // namespace jelly_slice
