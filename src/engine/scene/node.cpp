/*
 * Builds, searches and rearranges the tree of nodes. A parent owns its children and components
 * through unique pointers while a child points back with a bare one, so moving a node means taking
 * it out with Detach and putting it into a list again. Searches work on matchers and give back
 * ids, which the header's templates turn into typed handles. Waking, activity and destruction are
 * left to Lifecycle, which also keeps the tree version.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      isActiveSelf_(original.isActiveSelf_),
      position_(original.position_),
      rotation_(original.rotation_),
      scale_(original.scale_) {}

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
  return (parent ? parent : Scenes::Root(Scenes::Active()))->AddChild(std::move(name));
}

Handle<Node> Node::AddChild(std::string name, Vec3 localPosition) {
  std::unique_ptr<Node> child(new Node(std::move(name)));
  const Handle<Node> handle = child.get();
  child->position_ = localPosition;
  // Enough without RefreshActivity: a new child is active itself and has no components to wake.
  child->isActiveInScene_ = isActiveInScene_;
  Adopt(std::move(child));
  return handle;
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->MarkMoved();
  children_.push_back(std::move(child));
  Lifecycle::Get().TouchTree();
}

// Needs a parent. The caller owns the result and must place it again, or the whole subtree is
// freed; it must also see to the tree version.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

Component& Node::Adopt(std::unique_ptr<Component> component, const detail::ComponentTraits& traits) {
  component->traits_ = &traits;
  Lifecycle::Get().TouchTree();
  return *components_.emplace_back(std::move(component));
}

void Node::Attach(std::unique_ptr<Component> component, const detail::ComponentTraits& traits) {
  Lifecycle::Get().Wake(Adopt(std::move(component), traits));
}

// Order is kept, so on an empty node a component has the same index in original and copy, which
// Instantiate for a component relies on. Nothing is woken here.
void Node::CopyComponents(const Node& original) {
  for (const auto& component : original.components_) {
    const detail::ComponentTraits& traits = *component->traits_;
    if (!traits.copy) throw std::logic_error("A component of " + original.Path() + " cannot be copied");
    Adopt(std::unique_ptr<Component>(traits.copy(*component)), traits);
  }
}

// The filter tests children only: the starting node is visited even if inactive, and with Skip an
// inactive child hides everything below it. `visit` must not change the child lists, as the loops
// hold iterators into them.
template <class Visit>
bool Node::Walk(Inactive inactive, const Visit& visit) const {
  if (visit(*this)) return true;
  for (const auto& child : children_) {
    if ((child->isActiveSelf_ || inactive == Inactive::Include) && child->Walk(inactive, visit)) return true;
  }
  return false;
}

ObjectId Node::FindOwn(Matcher matches) const {
  for (const auto& component : components_) {
    if (matches(component.get())) return component->Id();
  }
  return {};
}

ObjectId Node::FindBelow(Matcher matches, Inactive inactive) const {
  ObjectId found;
  Walk(inactive, [&](const Node& node) { return (found = node.FindOwn(matches)) != ObjectId(); });
  return found;
}

ObjectId Node::FindAbove(Matcher matches) const {
  const ObjectId own = FindOwn(matches);
  return own == ObjectId() && parent_ ? parent_->FindAbove(matches) : own;
}

std::vector<ObjectId> Node::CollectOwn(Matcher matches) const {
  std::vector<ObjectId> found;
  for (const auto& component : components_) {
    if (matches(component.get())) found.push_back(component->Id());
  }
  return found;
}

std::vector<ObjectId> Node::CollectBelow(Matcher matches, Inactive inactive) const {
  std::vector<ObjectId> found;
  Walk(inactive, [&](const Node& node) {
    for (const ObjectId id : node.CollectOwn(matches)) found.push_back(id);
    return false;
  });
  return found;
}

Handle<Node> Node::Root() const { return parent_ ? parent_->Root() : Handle<Node>::FromId(Id()); }

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Handle<Node> Node::Find(std::string_view wanted) const {
  Handle<Node> found;
  Walk(Inactive::Include, [&](const Node& node) {
    if (&node != this && node.name == wanted) found = Handle<Node>::FromId(node.Id());
    return static_cast<bool>(found);
  });
  return found;
}

bool Node::IsInside(Handle<Node> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsInside(ancestor));
}

std::string Node::Path() const { return parent_ ? parent_->Path() + " > " + name : name; }

void Node::SetParent(Handle<Node> parent, Keep keep) {
  if (isDying_) return;
  if (!parent) parent = Root();
  // Refuses a scene's root, and a parent inside this subtree, which would close a loop; the node
  // itself counts as inside.
  if (!parent_ || parent->IsInside(this)) throw std::logic_error(Path() + " cannot move under " + parent->Path());

  // Read before Detach, as the world pose is worked out through the old parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  parent->Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale is linear in each local axis, and a parent of scale 0 leaves nothing to solve for.
    const Vec3 ownScale = scale_;
    // With an own scale of 1 the world scale shows what the new parents contribute: a wanted 6
    // under an inherited 2 gives a local 3.
    SetLocalScale(1);
    const Vec3 inherited = WorldScale();
    SetLocalScale(glm::mix(scale / inherited, ownScale, glm::equal(inherited, Vec3(0))));
  }
  // Last, so that whatever wakes or sleeps here finds the final pose.
  Lifecycle::Get().RefreshActivity(*this);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  // From the back, where the short-lived ones are.
  int index = parent_->ChildCount() - 1;
  while (parent_->children_[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  Node* parent = parent_;
  if (!parent) return;
  std::unique_ptr<Node> self = Detach();
  parent_ = parent;
  // Detach has shortened the list, so the index counts among the others: A of A B C D moved to 2
  // goes into B C D and gives B C A D.
  parent->children_.insert(parent->children_.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
  Lifecycle::Get().TouchTree();
}

uint64_t Node::TreeVersion() { return Lifecycle::Get().TreeVersion(); }

void Node::SetActive(bool isActive) {
  if (std::exchange(isActiveSelf_, isActive) != isActive) Lifecycle::Get().RefreshActivity(*this);
}

void Node::Destroy(float delay) { Lifecycle::Get().DestroyLater(this, delay); }

void Node::DestroyImmediate() { Lifecycle::Get().DestroyNow(*this); }

void Node::DestroyChildren() {
  for (const Handle<Node>& child : Children()) {
    // The handles are a copy, and the end of one child may already have destroyed a later one.
    if (child) child->DestroyImmediate();
  }
}

void Assemble(const std::function<void()>& build) { Lifecycle::Get().Assemble(build); }

}  // namespace engine
