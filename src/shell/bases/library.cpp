/*
 * Small scene helpers: placing a node under another, pushing a body away from a point, and giving
 * a mesh a coloured material. The material overloads narrow step by step, from colour text to
 * colour to renderer, and stop quietly where one is lacking.
 */
#include "shell/bases/library.hpp"

#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace shell::Library {

void SetParentPrototype(NodeOf source, NodeOf target) {
  source->SetParent(target, Node::Keep::LocalPose);
  // The pose is reset only after the new parent is set, because these values are relative to it.
  source->SetLocalPosition({});
  source->SetLocalEulerAngles({});
  source->SetLocalScale(1);
}

void AddExplosionForceCustom(Handle<Rigidbody2D> body, float explosionForce, Vec2 explosionPosition, float,
                             float upwardsModifier, ForceMode mode) {
  const Vec2 away = body->Position() - explosionPosition;
  const Vec2 direction = Normalized(away + Vec2(0, upwardsModifier));
  // Strength depends on the true distance; upwardsModifier only tilts the direction. A force of 10
  // at distance 0.25 pushes with 7.5, and from distance 1 on with 0.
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

}  // namespace shell::Library
