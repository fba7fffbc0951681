#pragma once

#include "hub/hub_scene.hpp"
#include "look/lists.hpp"
#include "look/pictures.hpp"

namespace hub {

class PainterGame;

// The colours and tools of just drawing, with the panels that two of the tools open.
void AddPalette(const Hub& hub, Handle<Node> parent, Handle<PainterGame> game);

inline constexpr float kSwatchSize = 96;
// A dollop of paint to press. Tint its sprite.
look::ButtonView Swatch(Handle<Node> parent, std::string name, float size);
// Marks the swatch of that size as chosen.
look::GroupView SwatchMarker(Handle<Node> swatch, float size);
// A row of swatches across a card. One is always cut off, to show that there are more.
look::ListView SwatchStrip(Handle<Node> card, std::string name);

}  // namespace hub
