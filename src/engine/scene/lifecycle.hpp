// Inside the engine only.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

// Takes components through their lives: waking, starting, the per-frame lists, and destruction.
class Lifecycle {
 public:
  using Phase = detail::ComponentTraits::Phase;

  static Lifecycle& Get();

  void Assemble(const std::function<void()>& build);
  // Creates and enables the component if it is due, now or when the assembly ends.
  void Wake(Component& component);
  void Sleep(Component& component);
  // Brings a subtree in line with its parent's activity and its own flags.
  void RefreshActivity(Node& node);

  void RunStarts();
  // For every component, or only for those inside a node.
  void Run(Phase phase, Handle<Node> onlyInside = {});
  // Calls every created component on an active node.
  void Broadcast(void (Component::*callback)());

  void DestroyLater(Handle<Object> object, float delay);
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  void DestroyDue();
  // Frees what was destroyed. Only when no game code is on the stack.
  void FreeDestroyed();
  // Nodes without a parent are owned here.
  Handle<Node> AddRoot(std::string name, bool isActive);
  void DestroyRoots();

  int NodeCount() const;
  void TouchTree() { ++treeVersion_; }
  uint64_t TreeVersion() const { return treeVersion_; }

 private:
  using Batch = std::vector<Handle<Component>>;
  struct PhaseList {
    std::vector<Component*> components;  // null where one has left
    bool hasHoles = false;
  };
  struct Doomed {
    Handle<Object> object;
    double at;
  };

  void WakeQueued();
  void PropagateActivity(Node& node, Batch& changed);
  void JoinLists(Component& component);
  void LeaveLists(Component& component);
  void Compact(Phase phase);
  void CollectComponents(const Node& node, Batch& into) const;
  void Doom(Node& node);
  void Retire(Node& node);
  void SayLastWord(Component& component);

  int assemblyDepth_ = 0;
  Batch toWake_;
  Batch toStart_;
  PhaseList lists_[Phase::kPhaseCount];
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::vector<std::unique_ptr<Node>> roots_;
  uint64_t treeVersion_ = 1;
};

}  // namespace engine
