/*
 * Copies a node with everything below it, hangs the copy under a parent and then lets Lifecycle
 * wake it. The ids of the whole subtree are reserved before the first object is copied.
 */
#include "engine/core/copy_scope.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {

class SubtreeCopier {
 public:
  static Handle<Node> CopyUnder(const Node& original, Node& parent) {
    std::unique_ptr<Node> copy;
    {
      // The scope closes before the copy is woken, so callbacks run outside it.
      CopyScope scope;
      Reserve(original, scope);
      copy = Copy(original);
    }
    // Taken before ownership moves to the parent. A callback during waking may destroy the copy,
    // and the handle is then absent.
    const Handle<Node> handle = copy.get();
    parent.Adopt(std::move(copy));
    Lifecycle::Get().RefreshActivity(*handle);
    return handle;
  }

 private:
  static void Reserve(const Node& node, CopyScope& scope) {
    scope.Reserve(node.Id());
    for (const auto& component : node.components_) scope.Reserve(component->Id());
    for (const auto& child : node.children_) Reserve(*child, scope);
  }

  static std::unique_ptr<Node> Copy(const Node& original) {
    std::unique_ptr<Node> copy(new Node(original));
    copy->CopyComponents(original);
    for (const auto& child : original.children_) copy->Adopt(Copy(*child));
    return copy;
  }
};

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent) {
  return SubtreeCopier::CopyUnder(*original, parent ? *parent : *Scenes::Root(Scenes::Active()));
}

Handle<Node> Instantiate(Handle<Node> original, Vec3 worldPosition, Quat worldRotation, Handle<Node> parent) {
  Handle<Node> copy;
  // Waking waits for the end of the assembly, so OnCreate and OnEnable already see the final
  // position and rotation.
  Assemble([&] {
    copy = Instantiate(original, parent);
    copy->SetPosition(worldPosition);
    copy->SetRotation(worldRotation);
  });
  return copy;
}

}  // namespace engine
