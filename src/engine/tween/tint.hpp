// A node's colour and opacity, whatever draws it.
#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// That of its widget, its sprite renderer or its renderer's own material; white when it has none of them.
Color TintOf(Handle<Node> node);
void SetTint(Handle<Node> node, Color color);

// That of its panel or widget, which fades the node's children too; else the alpha of its tint. A node that draws
// nothing itself is given a panel.
float AlphaOf(Handle<Node> node);
void SetAlpha(Handle<Node> node, float alpha);

}  // namespace engine
