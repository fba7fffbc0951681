/*
 * Carries components from waking to freeing. Wake and RefreshActivity fill toWake_, WakeQueued
 * announces, creates and enables that batch, and RunStarts later enters its members in the phase
 * lists that Run walks. Sleep takes them out again. Destroyed objects pass through their last
 * words into destroyed_, where their memory stays until FreeDestroyed. Callbacks can change almost
 * anything here, so batches hold handles that are tested again before use.
 */
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

#include "engine/core/guard.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

// Absent handles go first because the comparison dereferences them. The sort is stable, so equal
// orders keep their place in the queue.
void SortByStartOrder(std::vector<Handle<Component>>& batch) {
  std::erase(batch, nullptr);
  std::stable_sort(batch.begin(), batch.end(), [](auto& a, auto& b) { return a->startOrder < b->startOrder; });
}

bool IsOnActiveNode(const Handle<Component>& component) { return component && component->node->IsActiveInScene(); }

int CountSubtree(const Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountSubtree(*node.Child(i));
  return count;
}

// Takes one object out of the list that owns it.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& object) {
  // The object must be in the list; the other owners keep their order.
  const auto found = std::find_if(owners.begin(), owners.end(), [&](auto& owner) { return owner.get() == &object; });
  std::unique_ptr<T> extracted = std::move(*found);
  owners.erase(found);
  return extracted;
}

}  // namespace

Lifecycle& Lifecycle::Get() {
  // Never destroyed: a program may exit with its scenes still standing.
  static auto* lifecycle = new Lifecycle;
  return *lifecycle;
}

// Calls may nest: only the outermost one wakes the queue, and a failed inner one leaves the queue
// to it.
void Lifecycle::Assemble(const std::function<void()>& build) {
  ++assemblyDepth_;
  try {
    build();
  } catch (...) {
    // What is half built stays asleep.
    if (--assemblyDepth_ == 0) toWake_.clear();
    throw;
  }
  --assemblyDepth_;
  WakeQueued();
}

void Lifecycle::Wake(Component& component) {
  // Nothing is lost by returning: when the node becomes active, RefreshActivity queues all of its
  // components.
  if (!component.node->IsActiveInScene()) return;
  toWake_.push_back(&component);
  WakeQueued();
}

void Lifecycle::WakeQueued() {
  if (assemblyDepth_ > 0 || toWake_.empty()) return;
  // The queue is emptied first, so whatever a callback wakes forms a batch of its own, handled
  // inside that callback.
  Batch batch = std::exchange(toWake_, {});
  SortByStartOrder(batch);

  // Any callback may switch or destroy any other member of the batch, so each pass looks again.
  const auto isDue = [](const Handle<Component>& c) { return IsOnActiveNode(c) && !c->life_.isDying; };
  for (const auto& c : batch) {
    if (isDue(c) && !std::exchange(c->life_.isAnnounced, true)) Guarded([&] { c->Announce(); });
  }
  for (const auto& c : batch) {
    // The flag is set before the call, so neither a nested wake nor a duplicate in the batch can
    // create the component twice.
    if (isDue(c) && !std::exchange(c->life_.isCreated, true)) Guarded([&] { c->OnCreate(); });
  }
  for (const auto& c : batch) {
    if (!isDue(c) || !c->isEnabled_ || std::exchange(c->life_.isLive, true)) continue;
    // A component that was started before goes straight back to its phase lists; a new one must
    // wait for RunStarts.
    if (c->life_.isStarted) {
      JoinLists(*c);
    } else {
      toStart_.push_back(c);
    }
    Guarded([&] { c->OnEnable(); });
  }
}

void Lifecycle::Sleep(Component& component) {
  // Clearing the flag first makes a second call do nothing, and pairs each OnDisable with an
  // earlier enabling.
  if (!std::exchange(component.life_.isLive, false)) return;
  LeaveLists(component);
  Guarded([&] { component.OnDisable(); });
}

void Lifecycle::PropagateActivity(Node& node, Batch& changed) {
  const bool isActive = node.isActiveSelf_ && !node.isDying_ && (!node.parent_ || node.parent_->isActiveInScene_);
  // An unchanged node ends the descent, as nothing below it can change either. A child that was
  // switched off by itself is passed over when its parent goes off.
  if (isActive == node.isActiveInScene_) return;
  node.isActiveInScene_ = isActive;
  for (const auto& component : node.components_) changed.push_back(component.get());
  for (const auto& child : node.children_) PropagateActivity(*child, changed);
}

void Lifecycle::RefreshActivity(Node& node) {
  TouchTree();
  Batch changed;
  // The flags of the whole subtree are settled before any callback runs.
  PropagateActivity(node, changed);
  if (node.isActiveInScene_) {
    toWake_.insert(toWake_.end(), changed.begin(), changed.end());
    WakeQueued();
    return;
  }
  // All routines stop before the first OnDisable. That callback may destroy or reactivate others,
  // hence the second test below.
  for (const auto& component : changed) RoutineScheduler::Get().StopAll(*component);
  for (const auto& component : changed) {
    if (component && !IsOnActiveNode(component)) Sleep(*component);
  }
}

void Lifecycle::RunStarts() {
  // Components enabled by a Start are started in this same call.
  while (!toStart_.empty()) {
    Batch batch = std::exchange(toStart_, {});
    SortByStartOrder(batch);
    for (const auto& c : batch) {
      // One that was switched off and on before its start is queued twice; isStarted lets only the
      // first entry through.
      if (!c || !c->life_.isLive || std::exchange(c->life_.isStarted, true)) continue;
      JoinLists(*c);
      Guarded([&] { c->Start(); });
    }
  }
}

void Lifecycle::JoinLists(Component& component) {
  for (int phase = 0; phase < Phase::kPhaseCount; ++phase) {
    if (!component.traits_->wants[phase]) continue;
    component.life_.listIndex[phase] = static_cast<int>(lists_[phase].components.size());
    lists_[phase].components.push_back(&component);
  }
}

void Lifecycle::LeaveLists(Component& component) {
  for (int phase = 0; phase < Phase::kPhaseCount; ++phase) {
    const int index = std::exchange(component.life_.listIndex[phase], -1);
    if (index < 0) continue;
    // The slot is emptied, not erased, because Run may be walking this list and other components'
    // indices must hold.
    lists_[phase].components[index] = nullptr;
    lists_[phase].hasHoles = true;
  }
}

void Lifecycle::Compact(Phase phase) {
  PhaseList& list = lists_[phase];
  if (!std::exchange(list.hasHoles, false)) return;
  std::erase(list.components, nullptr);
  int index = 0;
  // Closing holes moves components: [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
  for (Component* component : list.components) component->life_.listIndex[phase] = index++;
}

void Lifecycle::Run(Phase phase, Handle<Node> onlyInside) {
  static constexpr void (Component::*kCallbacks[])() = {&Component::FixedUpdate, &Component::Update,
                                                        &Component::LateUpdate, &Component::OnEndOfFrame};
  // Named first: with UBSan on, g++ 12 miscompiles a call through an element of the array.
  const auto callback = kCallbacks[phase];
  Compact(phase);
  const std::vector<Component*>& list = lists_[phase].components;
  const bool isLimited = static_cast<bool>(onlyInside);
  // Whoever joins during the pass waits for the next one, so nothing runs twice by being switched off and on.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    // Read by index, since a callback may append to the list and move its storage. A component
    // that left during the pass is null here.
    Component* component = list[i];
    if (!component || (isLimited && !component->node->IsInside(onlyInside))) continue;
    Guarded([&] { (component->*callback)(); });
  }
}

void Lifecycle::CollectComponents(const Node& node, Batch& into) const {
  for (const auto& component : node.components_) into.push_back(component.get());
  for (const auto& child : node.children_) CollectComponents(*child, into);
}

void Lifecycle::Broadcast(void (Component::*callback)()) {
  for (const auto& component : Scenes::FindAll<Component>()) {
    if (IsOnActiveNode(component) && component->life_.isCreated) Guarded([&] { (*component.*callback)(); });
  }
}

void Lifecycle::DestroyLater(Handle<Object> object, float delay) {
  // A negative delay counts as none.
  doomed_.push_back({object, Time::PreciseNow() + (delay > 0 ? delay : 0)});
}

void Lifecycle::DestroyDue() {
  // By index: what is doomed by these very callbacks goes in this frame too.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    // A copy, because the callbacks below may add to doomed_ and move its elements.
    const Doomed doomed = doomed_[i];
    if (doomed.at > Time::PreciseNow()) continue;
    if (const auto node = doomed.object.As<Node>()) DestroyNow(*node);
    if (const auto component = doomed.object.As<Component>()) DestroyNow(*component);
  }
  // Entries not yet due stay. Those whose object has gone, by whatever route, are dropped.
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
}

void Lifecycle::SayLastWord(Component& component) {
  // Set first, so that nothing the last words do can wake the component again.
  component.life_.isDying = true;
  RoutineScheduler::Get().StopAll(component);
  Sleep(component);
  // If OnDestroy destroys the node as well, this runs again for the same component; the cleared
  // flag prevents a second OnDestroy.
  if (std::exchange(component.life_.isCreated, false)) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.life_.isDying) return;
  const Handle<Component> handle = &component;
  SayLastWord(component);
  if (!handle) return;  // its last word destroyed its node
  // Ownership moves to destroyed_ and nothing is freed yet, as the component may be the very one
  // whose callback is running.
  destroyed_.push_back(Extract(component.node->components_, component));
  component.Retire();
  TouchTree();
}

// Marks the whole subtree up front, so destroying any node in it from a callback returns at once.
void Lifecycle::Doom(Node& node) {
  node.isDying_ = true;
  for (const auto& child : node.children_) Doom(*child);
}

void Lifecycle::Retire(Node& node) {
  for (const auto& component : node.components_) component->Retire();
  for (const auto& child : node.children_) Retire(*child);
  node.Retire();
}

void Lifecycle::DestroyNow(Node& node) {
  if (node.isDying_) return;
  const Handle<Node> handle = &node;
  Doom(node);
  // With the node now dying, this can only put the subtree to sleep: every OnDisable comes before
  // the first OnDestroy.
  RefreshActivity(node);

  // The whole subtree can still be reached while its components say their last words.
  Batch components;
  CollectComponents(node, components);
  for (const auto& component : components) {
    if (component) SayLastWord(*component);
  }

  if (!handle) return;  // a last word destroyed an ancestor
  destroyed_.push_back(node.parent_ ? node.Detach() : Extract(roots_, node));
  Retire(node);
  TouchTree();
}

// Destructors may destroy further objects, which land in the emptied list, so it loops until none
// are left.
void Lifecycle::FreeDestroyed() {
  while (!destroyed_.empty()) std::exchange(destroyed_, {});
}

Handle<Node> Lifecycle::AddRoot(std::string name, bool isActive) {
  Node& root = *roots_.emplace_back(new Node(std::move(name)));
  // Set directly, without RefreshActivity: a new root has no components or children to tell.
  root.isActiveSelf_ = root.isActiveInScene_ = isActive;
  TouchTree();
  return &root;
}

void Lifecycle::DestroyRoots() {
  while (!roots_.empty()) DestroyNow(*roots_.back());
  // This object outlives every Engine, so leftover entries would otherwise reach the next one.
  toStart_.clear();
  doomed_.clear();
}

int Lifecycle::NodeCount() const {
  int count = 0;
  // Roots themselves are not counted: one with two children, one of which has a child, adds 4 - 1
  // = 3.
  for (const auto& root : roots_) count += CountSubtree(*root) - 1;
  return count;
}

}  // namespace engine
