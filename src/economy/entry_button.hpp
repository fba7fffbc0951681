#pragma once

#include "economy/fwd.hpp"
#include "look/buttons.hpp"

namespace economy {

// A button of the hub's row of chests and windows: a picture over a word.
look::ButtonView EntryButton(Handle<Node> parent, std::string name, const look::Icon& icon, const Text& text);
// A hidden "!" on its corner.
look::PictureView EntryMark(Handle<Node> button);

}  // namespace economy
