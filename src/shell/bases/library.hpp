#pragma once

#include <string_view>

#include "engine/core/color.hpp"
#include "engine/physics/force_mode.hpp"
#include "shell/bases/anchor_presets.hpp"
#include "shell/bases/singleton.hpp"
#include "shell/bases/smoothing.hpp"

namespace engine {
class MeshRenderer;
class Rigidbody2D;
}  // namespace engine

namespace shell {

// A component that Library::Create can make.
template <class R>
class ICustomComponent {
 public:
  virtual void Init(Handle<Component> owner) = 0;

 protected:
  ~ICustomComponent() = default;
};

namespace Library {

// A node, or a component standing for its node.
struct NodeOf : Handle<Node> {
  NodeOf(Handle<Node> node) : Handle(node) {}
  NodeOf(const Component* component) : Handle(component->node) {}
  template <std::derived_from<Component> T>
  NodeOf(const Handle<T>& component) : Handle(component->node) {}
};

// Puts `source` under `target`, at its origin, unturned and unscaled.
void SetParentPrototype(NodeOf source, NodeOf target);

// A new R on a node of its own under the owner's.
template <class R>
Handle<R> Create(Handle<Component> owner) {
  const Handle<R> made = Node::Create(ShortTypeName(typeid(R)))->Add<R>();
  SetParentPrototype(made, owner);
  made->Init(owner);
  return made;
}

template <class T>
bool IsNoNull(const T& reference) {
  return static_cast<bool>(reference);
}

// Away from the position, fading to nothing one unit from it, whatever the radius.
void AddExplosionForceCustom(Handle<Rigidbody2D> body, float explosionForce, Vec2 explosionPosition,
                             float explosionRadius, float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

// Gives the node's mesh a new material of that shader and colour. With no mesh, or no colour, nothing changes.
void SetMaterialPrototype(NodeOf target, Color color, std::string_view shaderName);
void SetMaterialPrototype(NodeOf target, std::string_view htmlColor, std::string_view shaderName);
void SetMaterialPrototypeMain(MeshRenderer& renderer, Color color, std::string_view shaderName);

}  // namespace Library

}  // namespace shell
