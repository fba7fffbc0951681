#pragma once

#include "hub/hub_scene.hpp"
#include "look/cells.hpp"

namespace hub {

// The first slime that is picked with a copy of `slimeCell` comes with a hand that shows what to do with it.
void AddSqueezeTutorial(const Hub& hub, const look::CellView& slimeCell);

// The first time that `buttons`, the row under a finished slime, shows, a note above it says where the slime has
// gone and what they do. `offButtons` rest until the note is closed.
void AddEndMakeTutorial(Handle<Node> buttons, std::vector<Handle<engine::Button>> offButtons = {});

}  // namespace hub
