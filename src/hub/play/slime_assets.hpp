#pragma once

namespace hub {

// Makes the slime's materials, thumbnails, solid items and presets loadable by path. Harmless twice.
void ProvideSlimeAssets();

}  // namespace hub
