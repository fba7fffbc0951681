#pragma once

#include "hub/hub_scene.hpp"

namespace hub {

class SlimeMaker;

// The maker's table, which is also the preview of a finished slime, and the shelves of the collection.
Handle<SlimeMaker> AddMaker(const Hub& hub);

}  // namespace hub
