#pragma once

#include <string_view>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/templates.hpp"

// Packaged assets for a path that may well name nothing: these give nothing then, and log nothing. For a path that
// must exist use the engine's loaders, which report a missing asset.
namespace shell::ResourcesLoader {

inline engine::MaterialPtr LoadMaterial(std::string_view path) { return engine::FindMaterial(path); }
inline engine::SpritePtr LoadSprite(std::string_view path) { return engine::FindSprite(path); }
inline engine::Handle<engine::Node> LoadScenode(std::string_view path) { return engine::Templates::TryLoad(path); }

}  // namespace shell::ResourcesLoader
