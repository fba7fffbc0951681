#pragma once

#include "economy/shop/shop_table.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace paint_pop {

// The slime before the first disk, with every skin of the shop's tab, and the pool of its bullets.
Handle<PaintPop_Player> AddPlayer(Handle<Node> root, const economy::ShopTab& skins);

// Drops of paint that wait to be emitted.
Handle<ParticleSystem> AddDrops(Handle<Node> parent, Vec3 localPosition);

}  // namespace paint_pop
