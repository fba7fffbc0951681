// What the parts of the board's view draw with: the unit of the board's edge pieces, and a picture added by name.
#pragma once

#include <string>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace match3 {

// The project's cell size, which the edge pieces are built in; they are scaled back to the cells.
float EdgeUnit();
engine::Handle<engine::UISprite> AddSprite(engine::Handle<engine::Node> parent, std::string name,
                                           engine::SpritePtr sprite, engine::Vec2 size);

}  // namespace match3
