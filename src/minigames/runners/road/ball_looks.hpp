#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {
class MeshRenderer;
}

namespace runners {

// Makes the runners' ball looks loadable as templates under `folder`, and answers their names. Each is about 1
// across; the mesh on the look's own node takes the ball's colour, those below it keep theirs. "UserSlime" shows the
// player's slime from the slot of `gameName`'s shop: with `isSlimeColored` it wears the ball's colour under its items,
// as a game that matches colours needs, and otherwise its own texture and dye.
std::vector<std::string> ProvideBallLooks(const std::string& folder, const std::string& gameName,
                                          bool isSlimeColored = false);
// The renderer of a look that wears the ball's colour, or none.
engine::Handle<engine::MeshRenderer> BallRendererOf(engine::Handle<engine::Node> look);
// The look of each item of the "Balls" tab of a shop table, by item number, from its "model" among `looks`.
std::vector<std::string> LooksOfShop(std::string_view table, const std::vector<std::string>& looks);

// Shows look `index` of `names` under `parent`, made from the templates under `folder` the first time it is worn, and
// hides the others. A stored index that is out of range, such as the -1 of an emptied slime slot, wears the first
// look, and `index` says so. Answers the look shown, or nothing when there is none.
engine::Handle<engine::Node> WearLook(std::vector<engine::Handle<engine::Node>>& looks,
                                      const std::vector<std::string>& names, const std::string& folder,
                                      engine::Handle<engine::Node> parent, int& index);

}  // namespace runners
