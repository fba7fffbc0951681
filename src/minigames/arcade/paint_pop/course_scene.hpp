#pragma once

#include "economy/shop/shop_table.hpp"
#include "minigames/arcade/paint_pop/fwd.hpp"

namespace paint_pop {

// The colours, the causeway with its scenery, the stations' maker, and the disk, which it answers.
Handle<PaintPop_Disk> AddCourse(Handle<Node> root, Handle<Camera> camera, const economy::ShopTab& skins);

}  // namespace paint_pop
