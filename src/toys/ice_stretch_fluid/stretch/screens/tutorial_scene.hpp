#pragma once

#include "look/dialogs.hpp"

namespace stretch {

// The window that shows the three things one can do.
look::DialogView TutorialWindow(engine::Handle<engine::Node> screen);

}  // namespace stretch
