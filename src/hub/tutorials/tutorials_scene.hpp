#pragma once

#include "hub/hub_scene.hpp"
#include "look/cells.hpp"

namespace hub {

// The first slime that is picked with a copy of `slimeCell` comes with a hand that shows what to do with it.
void AddSqueezeTutorial(const Hub& hub, const look::CellView& slimeCell);

// The first time that `buttons`, the row under a finished slime, shows with `giftButton` among them, a note above it
// says where the slime has gone and what they do; pressing one of them ends it. `offButtons` rest until the note is
// closed. Call it once the row has its buttons.
void AddEndMakeTutorial(Handle<Node> buttons, Handle<Node> giftButton,
                        std::vector<Handle<engine::Button>> offButtons = {});

}  // namespace hub
