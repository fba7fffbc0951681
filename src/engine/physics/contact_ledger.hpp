#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider_base.hpp"
#include "engine/physics/tell_listeners.hpp"

namespace engine {

// One collider meeting another, as the first sees it.
struct Touch {
  struct Side {
    Handle<ColliderBase> collider;
    Handle<Component> body;
  };

  Side own, other;
  bool isTrigger = false;
  Vec3 point;
  Vec3 normal;            // from the other towards the own
  Vec3 relativeVelocity;  // of the other

  Touch Reversed() const { return {other, own, isTrigger, point, -normal, -relativeVelocity}; }

  // Calls `tell` with the listeners on the own collider's node and on its body's, while both colliders exist.
  template <class Listener, class Tell>
  void TellOwn(const Tell& tell) const {
    if (!own.collider) return;
    const auto ifPresent = [&](Listener& listener) {
      if (own.collider && other.collider) tell(listener);
    };
    const Handle<Node> node = own.collider->node;
    TellListeners<Listener>(node, ifPresent);
    if (own.body && own.body->node != node) TellListeners<Listener>(own.body->node, ifPresent);
  }
};

// Turns what a solver finds during a step into one notice for each pair of colliders that met or parted, however
// many pieces they have and however often those were rebuilt.
class ContactLedger {
 public:
  // Two pieces began to touch, or ceased to.
  void Begin(const Touch& touch);
  void End(ObjectId a, ObjectId b, bool isTrigger);
  // For a world that lists every touch anew in each step.
  void EndAll();

  // Calls `tell` for both sides of each change, in the order of the changes. It may call Begin and End.
  void Deliver(bool tellsOfDisabled, const std::function<void(const Touch&, bool isEnter)>& tell);

 private:
  struct Key {
    uint64_t low, high;
    bool isTrigger;

    Key(ObjectId a, ObjectId b, bool isTrigger);
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& key) const { return key.low * 0x9E3779B97F4A7C15u + key.high; }
  };
  struct Pair {
    Touch touch;
    uint64_t serial = 0;
    int pieces = 0;
    bool isReported = false;
    bool isQueued = false;
  };

  void Queue(const Key& key, Pair& pair);

  std::unordered_map<Key, Pair, Hash> pairs_;
  std::vector<Key> changed_;
  uint64_t nextSerial_ = 0;
};

}  // namespace engine
