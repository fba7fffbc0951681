#pragma once

namespace hub {

// What a game does when it opens over the hub: closes the lists, hides the select screen and switches the hub's
// camera off. Without a hub it does nothing.
void MakeWayForGame();

}  // namespace hub
