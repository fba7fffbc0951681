#pragma once

#include "economy/show_while.hpp"
#include "look/look.hpp"

// What the pages of the bonus panel have in common.
namespace economy {

// The page's name, under the wallets.
look::LabelView PageTitle(Handle<Node> page, const Text& text, look::Hue hue);

// A group that fades in late each time it is shown, so that a prompt answer from the network never flashes it.
look::GroupView OfflineNotice(Handle<Node> parent, std::string name);

// A quick swell and a spring back.
void Bounce(Handle<Node> node);

}  // namespace economy
