#pragma once

#include "engine/core/guard.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// Calls `tell` with each enabled Listener on a node. A listener may add, switch or destroy anything meanwhile.
template <class Listener, class Tell>
void TellListeners(Handle<Node> node, const Tell& tell) {
  if (!node) return;
  for (const Handle<Listener>& listener : node->GetAll<Listener>()) {
    const auto component = Handle<Component>::FromId(listener.Id());
    if (component && component->IsActiveAndEnabled()) Guarded([&] { tell(*listener); });
  }
}

}  // namespace engine
