/*
 * Reads and writes a node's colour and alpha on whichever component holds them. Colour and alpha
 * are looked up separately, each by its own order of preference, and the first match wins. Where
 * no alpha field is found, alpha goes through the tint, which in turn falls back to the renderer's
 * material.
 */
#include "engine/tween/tint.hpp"

#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/widget.hpp"

namespace engine {
namespace {

Color* ColorField(const Node& node) {
  if (const auto widget = node.Get<Widget>()) return &widget->color;
  if (const auto sprite = node.Get<SpriteRenderer>()) return &sprite->color;
  return nullptr;
}

float* AlphaField(const Node& node) {
  if (const auto panel = node.Get<Panel>()) return &panel->alpha;
  if (const auto widget = node.Get<Widget>()) return &widget->alpha;
  return nullptr;
}

}  // namespace

Color TintOf(Handle<Node> node) {
  if (const Color* color = ColorField(*node)) return *color;
  const auto renderer = node->Get<Renderer>();
  // Reading makes do with the shared material; writing asks for the renderer's own.
  const MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr;
  return material ? material->GetColor() : kWhite;
}

void SetTint(Handle<Node> node, Color color) {
  if (Color* field = ColorField(*node)) {
    *field = color;
  } else if (const auto renderer = node->Get<Renderer>()) {
    renderer->OwnMaterial()->SetColor(color);
  }
}

float AlphaOf(Handle<Node> node) {
  const float* alpha = AlphaField(*node);
  return alpha ? *alpha : TintOf(node).a;
}

void SetAlpha(Handle<Node> node, float alpha) {
  if (float* field = AlphaField(*node)) {
    *field = alpha;
  } else if (node->Get<Renderer>()) {
    // The tint is read back first so that red, green and blue keep their values.
    SetTint(node, TintOf(node).WithAlpha(alpha));
  } else {
    node->Add<Panel>()->alpha = alpha;
  }
}

}  // namespace engine
