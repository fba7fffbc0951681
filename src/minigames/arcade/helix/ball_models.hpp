#pragma once

#include <string>
#include <vector>

namespace helix {

// Makes the ball's looks loadable as templates under HelixBall::kModelsFolder, and answers their names.
std::vector<std::string> ProvideBallModels();

}  // namespace helix
