#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runners {

// Makes the runners' ball looks loadable as templates under `folder`, and answers their names. Each is about 1
// across; the mesh on the look's own node takes the ball's colour, those below it keep theirs. "UserSlime" shows the
// player's slime from the slot of `gameName`'s shop, and keeps its own material.
std::vector<std::string> ProvideBallLooks(const std::string& folder, const std::string& gameName);
// The look of each item of the "Balls" tab of a shop table, by item number, from its "model" among `looks`.
std::vector<std::string> LooksOfShop(std::string_view table, const std::vector<std::string>& looks);

}  // namespace runners
