#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/phrase.hpp"

// A scene may leave out any label, badge or dialog of the economy's components; these skip what is not there.

namespace economy {

void Show(Handle<Node> node, bool isShown);
void Write(Handle<Label> label, const Text& text);
void Write(Handle<Label> label, int number);
// The phrase, or where there is no phrase service its English.
Text Localized(Phrase phrase, std::string english);
// A label's badge is its parent.
void ShowBadge(Handle<Label> label, bool isShown);

}  // namespace economy
