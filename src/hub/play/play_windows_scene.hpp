#pragma once

#include "engine/core/callback.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/phrase.hpp"

namespace engine {
class ColorPicker;
}

namespace hub {

using namespace engine;

class YoxGame;

// The play screen's settings, sound and colour windows, linked to the game.
void AddPlayWindows(Handle<Node> screen, Handle<YoxGame> game);

// A card low on the screen and no dialog, so that the slime is seen in its true colour behind it. It starts hidden.
// Its close button, and a tap anywhere beside it, hide it and call `onClose`.
struct LowWindow {
  Handle<Node> node, card;
};
LowWindow AddLowWindow(Handle<Node> screen, std::string name, const Text& title, Callback<> onClose);
// Fills such a card.
Handle<ColorPicker> AddColorField(Handle<Node> card);

}  // namespace hub
