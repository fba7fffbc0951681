#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Whether a search looks at nodes that are not active in the scene.
enum class Inactive { Skip, Include };

// One object of a scene: a name, a pose, ordered children and any number of components.
// Every scene has one root node; the nodes that a scene is made of are its children.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  // 0..31

  // A new active node. Without a parent it joins the active scene.
  static Handle<Node> Create(std::string name, Handle<Node> parent = {});
  Handle<Node> AddChild(std::string name, Vec3 localPosition = {});

  // ---- Components. On a live node a new one is created and enabled inside the call: see Assemble.

  template <class T>
  Handle<T> Add() {
    return Add<T>([](T&) {});
  }
  // `link` sets the component's fields before it is created.
  template <class T, class Link>
  Handle<T> Add(Link&& link) {
    auto component = std::make_unique<T>();
    const Handle<T> handle = component.get();
    component->node = this;
    link(*component);
    Attach(std::move(component), detail::kTraitsOf<T>);
    return handle;
  }

  // T may be a base class or an interface. The first match, or absent; searches include this node.
  template <class T>
  Handle<T> Get() const {
    return Handle<T>::FromId(FindOwn(&Is<T>));
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return Handle<T>::FromId(FindBelow(&Is<T>, inactive));
  }
  template <class T>
  Handle<T> GetInParents() const {
    return Handle<T>::FromId(FindAbove(&Is<T>));
  }
  template <class T>
  std::vector<Handle<T>> GetAll() const {
    return Typed<T>(CollectOwn(&Is<T>));
  }
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return Typed<T>(CollectBelow(&Is<T>, inactive));
  }

  // For walks that run every frame and call no game code.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

  // ---- The tree

  Handle<Node> Parent() const { return parent_; }  // absent for a scene's root
  Handle<Node> Root() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Handle<Node> Child(int index) const { return children_.at(index).get(); }
  // A copy, so the loop over it may destroy or move them.
  std::vector<Handle<Node>> Children() const;
  // The first node of that name below this one, inactive ones included.
  Handle<Node> Find(std::string_view name) const;
  bool IsInside(Handle<Node> ancestor) const;  // a node is inside itself
  std::string Path() const;                    // for messages

  enum class Keep { WorldPose, LocalPose };
  // Becomes the last child. Without a parent it moves to the root of its scene.
  void SetParent(Handle<Node> parent, Keep keep = Keep::WorldPose);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  // Changes whenever any node is made, moved in the tree, switched or destroyed, or gains or loses a component.
  static uint64_t TreeVersion();

  // ---- Activity and destruction

  bool IsActiveSelf() const { return isActiveSelf_; }
  bool IsActiveInScene() const { return isActiveInScene_; }
  void SetActive(bool isActive);

  // With its subtree, at the end of the frame or after `delay` scaled seconds. Harmless twice.
  void Destroy(float delay = 0);
  // Absent at once; the memory stays until the frame ends, so code may destroy the node it is running in.
  void DestroyImmediate();
  void DestroyChildren();  // at once

  // ---- Pose. Angles are in degrees and read back in 0..360.

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;  // approximate below a parent that is both turned and unevenly scaled
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(Vec3 angles) { SetLocalRotation(rotation_ * Euler(angles)); }  // about its own axes
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  const Mat4& LocalToWorld() const { return World().matrix; }
  Mat4 WorldToLocal() const;  // an axis of scale 0 maps to 0
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
  // Differs from its last value whenever the world pose may have changed.
  uint32_t PoseVersion() const { return World().version; }

 private:
  friend class Lifecycle;
  friend class SceneList;
  friend class SubtreeCopier;

  using Matcher = bool (*)(const Component*);
  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    uint32_t version = 0;
    bool isStale = true;
  };

  template <class T>
  static bool Is(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
  }
  template <class T>
  static std::vector<Handle<T>> Typed(const std::vector<ObjectId>& ids) {
    std::vector<Handle<T>> handles(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) handles[i] = Handle<T>::FromId(ids[i]);
    return handles;
  }

  explicit Node(std::string name);
  Node(const Node& original);  // without children and components

  ObjectId FindOwn(Matcher matches) const;
  ObjectId FindBelow(Matcher matches, Inactive inactive) const;
  ObjectId FindAbove(Matcher matches) const;
  std::vector<ObjectId> CollectOwn(Matcher matches) const;
  std::vector<ObjectId> CollectBelow(Matcher matches, Inactive inactive) const;
  // Visits this node and those below it, parents first, until `visit` answers true.
  template <class Visit>
  bool Walk(Inactive inactive, const Visit& visit) const;

  void Attach(std::unique_ptr<Component> component, const detail::ComponentTraits& traits);
  Component& Adopt(std::unique_ptr<Component> component, const detail::ComponentTraits& traits);
  void CopyComponents(const Node& original);
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();

  const WorldPose& World() const {
    if (world_.isStale) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkMoved();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool isActiveSelf_ = true;
  bool isActiveInScene_ = false;
  bool isDying_ = false;
  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable WorldPose world_;
};

// Runs `build`, and only then creates and enables the components that it made, so they can be linked to each other
// in any order first. A scene's builder runs inside one already.
void Assemble(const std::function<void()>& build);

// Copies a template or a live subtree, with its local pose. References inside it point into the copy; others are
// kept. Without a parent the copy joins the active scene. To change it before it wakes, copy inside Assemble.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = {});
Handle<Node> Instantiate(Handle<Node> original, Vec3 worldPosition, Quat worldRotation, Handle<Node> parent = {});

// The same for the node of a component, giving the copy's component.
template <class T, class... Placement>
Handle<T> Instantiate(const Handle<T>& original,
                      const Placement&... placement) requires std::is_base_of_v<Component, T> {
  const Handle<Node> source = original->node;
  int index = 0;
  while (original != &source->ComponentAt(index)) ++index;
  Handle<T> copy;
  Assemble([&] { copy = static_cast<T*>(&Instantiate(source, placement...)->ComponentAt(index)); });
  return copy;
}

}  // namespace engine
