#include "shell/bases/library.hpp"

#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace shell::Library {

namespace {

// By AnchorPresets: the least and the greatest anchor.
constexpr std::pair<Vec2, Vec2> kAnchors[] = {
    {Pivot::kTopLeft, Pivot::kTopLeft},
    {Pivot::kTop, Pivot::kTop},
    {Pivot::kTopRight, Pivot::kTopRight},
    {Pivot::kLeft, Pivot::kLeft},
    {Pivot::kCenter, Pivot::kCenter},
    {Pivot::kRight, Pivot::kRight},
    {Pivot::kBottomLeft, Pivot::kBottomLeft},
    {Pivot::kBottom, Pivot::kBottom},
    {Pivot::kBottomRight, Pivot::kBottomRight},
    {{0, 0}, {0, 0}},  // not used
    {Pivot::kBottomLeft, Pivot::kTopLeft},
    {Pivot::kBottomRight, Pivot::kTopRight},
    {Pivot::kBottom, Pivot::kTop},
    {Pivot::kTopLeft, Pivot::kTopRight},
    {Pivot::kLeft, Pivot::kRight},
    {Pivot::kBottomLeft, Pivot::kBottomRight},
    {Pivot::kBottomLeft, Pivot::kTopRight},
};

}  // namespace

void SetParentPrototype(NodeOf source, NodeOf target) {
  source->SetParent(target, Node::Keep::LocalPose);
  source->SetLocalPosition({});
  source->SetLocalEulerAngles({});
  source->SetLocalScale(1);
}

void AddExplosionForceCustom(Handle<Rigidbody2D> body, float explosionForce, Vec2 explosionPosition, float,
                             float upwardsModifier, ForceMode mode) {
  const Vec2 away = body->Position() - explosionPosition;
  const Vec2 direction = Normalized(away + Vec2(0, upwardsModifier));
  body->AddForce(explosionForce * Clamp01(1 - Length(away)) * direction, mode);
}

void SetMaterialPrototype(NodeOf target, Color color, std::string_view shaderName) {
  if (const auto renderer = target->Get<MeshRenderer>()) SetMaterialPrototypeMain(*renderer, color, shaderName);
}

void SetMaterialPrototype(NodeOf target, std::string_view htmlColor, std::string_view shaderName) {
  if (const auto color = Color::Parse(htmlColor)) SetMaterialPrototype(target, *color, shaderName);
}

void SetMaterialPrototypeMain(MeshRenderer& renderer, Color color, std::string_view shaderName) {
  const MaterialPtr material = Material::Create(shaderName);
  material->SetColor(color);
  renderer.SetMaterial(material);
}

void SetOffsetZero(Handle<Anchor> rect) { rect->SetOffsets({}, {}); }

void SetAnchor(Handle<Anchor> rect, AnchorPresets preset, float offsetX, float offsetY) {
  rect->position = {offsetX, offsetY};
  const auto index = static_cast<size_t>(preset);
  if (preset == AnchorPresets::BottomStretch || index >= std::size(kAnchors)) return;
  std::tie(rect->anchorMin, rect->anchorMax) = kAnchors[index];
}

void SetPivot(Handle<Anchor> rect, PivotPresets preset) {
  rect->node->GetOrAdd<Widget>()->pivot = kAnchors[static_cast<size_t>(preset)].first;
}

}  // namespace shell::Library
