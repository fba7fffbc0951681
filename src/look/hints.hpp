// Ways of telling the player something without stopping them. None takes the pointer.
#pragma once

#include "look/labels.hpp"

namespace look {

// A line, named "toast/text", that floats over everything for a moment. It replaces the one before.
void Toast(const Text& text, const Icon& icon = {});

// A score or a word of praise that rises from a point of the screen (origin bottom left) and fades.
void FloatText(Vec2 screenPoint, const Text& text, Hue hue = Pink);

// A tutorial hand with its fingertip on the node: tapping, or dragging along `stroke` over and over.
GroupView Hand(Handle<Node> parent, Vec2 stroke = {});

// "Tap to play", pulsing low on the screen, over a tapping hand.
GroupView TapToPlay(Handle<Node> parent, const Text& text = Phrase("common/tap_to_play"), Vec2 stroke = {});

}  // namespace look
