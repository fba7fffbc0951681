#pragma once

#include "engine/scene/node.hpp"

namespace hub {

// The bonus panel over `screen`, with its two buttons bound; the opening one goes into `entries`. Answers the panel.
engine::Handle<engine::Node> AddBonuses(engine::Handle<engine::Node> screen, engine::Handle<engine::Node> entries);

// The developer scene "Bonuses": the panel without the hub, a button that grants VIP points, and days of 30 seconds.
void BuildBonusLab(engine::Handle<engine::Node> root);

}  // namespace hub
