#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

// Finds the body that a node belongs to. Good until the tree changes. A Body has a `Node& node`.
template <class Body>
class BodyIndex {
 public:
  // Also puts outer bodies first, the order in which poses must be written back to their nodes.
  explicit BodyIndex(std::vector<std::unique_ptr<Body>>& bodies) {
    for (const auto& body : bodies) byNode_.emplace(&body->node, body.get());
    const auto nesting = [&](const auto& body) {
      int depth = 0;
      for (Body* outer = body.get(); (outer = Nearest(outer->node.Parent().Peek()));) ++depth;
      return depth;
    };
    if (!std::ranges::is_sorted(bodies, {}, nesting)) std::ranges::stable_sort(bodies, {}, nesting);
  }

  // On the node or above it.
  Body* Nearest(const Node* node) const {
    for (; node; node = node->Parent().Peek()) {
      if (const auto found = byNode_.find(node); found != byNode_.end()) return found->second;
    }
    return nullptr;
  }

 private:
  std::unordered_map<const Node*, Body*> byNode_;
};

}  // namespace engine
