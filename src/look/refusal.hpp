#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "look/palette.hpp"

namespace look {

// What a thing does when it says no: each time `refused` is raised, `widget` shakes its head by `reach` pixels to
// the side, with the refusal sound.
void ShakeOnRefusal(Event<>& refused, Handle<Node> widget, float reach);

}  // namespace look
