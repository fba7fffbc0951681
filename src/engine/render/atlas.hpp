#pragma once

#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Gives a small picture room on a page that it shares with others, and a large one a texture of its own. A page's room
// is not handed out again, but the page goes once no region on it is held any more; one such page stays, emptied.
Sprite::Region PackIntoAtlas(Image image);
void ReleaseUnusedAtlasPages();
bool IsAtlasPage(const TexturePtr& texture);

}  // namespace engine
