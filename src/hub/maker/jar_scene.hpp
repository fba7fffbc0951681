#pragma once

#include "hub/maker/slime_picture.hpp"
#include "look/element.hpp"

namespace hub {

// A glass jar, 220 x 250 around its node, whose contents `picture` draws from then on.
look::GroupView AddJar(Handle<Node> parent, SlimePicture& picture);

// For the thumbnail of one of the maker's white textures: its sprite's colour dyes it, and does not dim it.
const MaterialPtr& SlimeTint();
// For a gradient's sprite that lies over a texture's thumbnail: it dyes what is under it, within the same corners.
const MaterialPtr& GradientDye();

}  // namespace hub
