#pragma once

#include "hub/hub_scene.hpp"

namespace hub {

// The gift service, its two windows and its pop-ups. The maker comes first.
void AddGifts(const Hub& hub);

// For a developer's copy of the hub: buttons that receive two sample gifts, and swatches that recolour the box.
void AddGiftTestButtons(const Hub& hub);

}  // namespace hub
