#pragma once

#include <string_view>

#include "engine/core/callback.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Component;
class Node;

namespace detail {

// What the engine knows of a component's type without reflection.
struct ComponentTraits {
  enum Phase { FixedUpdate, Update, LateUpdate, EndOfFrame, kPhaseCount };
  bool wants[kPhaseCount];
  Component* (*copy)(const Component& original);  // null if it cannot be copied
};

}  // namespace detail

// Behaviour on a node. Made by Node::Add, and copy-constructed when its node is copied.
//
// When a scene is built, a subtree is copied or a node is first activated, all of the components concerned are
// announced (Single<T>::Instance), then all are created, then all are enabled, inside that call. They start later:
// after every creation of that frame, and before their first update. An inactive node gets nothing.
// An exception ends only the callback that it came from.
class Component : public Object {
 public:
  // The node that holds this component. Set by the engine, before OnCreate but after the constructor.
  Handle<Node> node;
  // Lower goes first, in creation, enabling and start; equals keep the order in which they were added.
  int startOrder = 0;

  // The component's own switch. A disabled component is still created, and its routines go on.
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return life_.isLive; }

  // Removes this component only, at the end of the frame or after `delay` scaled seconds. Harmless twice.
  void Destroy(float delay = 0);
  // Absent at once; the memory stays until the frame ends, so a component may do this to itself.
  void DestroyImmediate();

  // Runs the routine's first step at once. It stops when the node is deactivated or this component destroyed,
  // and does not start on an inactive node. The name is only for StopRoutine and IsRoutineRunning.
  RunningRoutine StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;
  // A routine that waits for scaled seconds and then makes one call.
  RunningRoutine After(float seconds, Callback<> call);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnEndOfFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only if it was created

  // These reach every created component on an active node, enabled or not.
  virtual void OnBackground() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

 protected:
  Component() = default;
  Component(const Component& original);

  // Runs once, before any OnCreate of the same batch. For publishing the object, not for using others.
  virtual void Announce() {}

 private:
  friend class Lifecycle;
  friend class Node;
  friend class RoutineScheduler;

  struct Life {
    bool isAnnounced = false;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
    bool isDying = false;
    int routineCount = 0;
    int listIndex[detail::ComponentTraits::kPhaseCount] = {-1, -1, -1, -1};
  };

  const detail::ComponentTraits* traits_ = nullptr;
  bool isEnabled_ = true;
  Life life_;
};

// A component of which there is one live object; the newest wins. `class Wallet : public Single<Wallet>`.
template <class T, class Base = Component>
class Single : public Base {
 public:
  static inline Handle<T> Instance;

 protected:
  void Announce() override {
    Base::Announce();
    Instance = static_cast<T*>(this);
  }
};

namespace detail {

// Holds when `&T::Callback` is still Component's own empty one; a private override fails it too, as it should.
#define ENGINE_INHERITS(Callback) (requires { requires std::is_same_v<decltype(&T::Callback), void (Component::*)()>; })

template <class T>
constexpr ComponentTraits TraitsOf() {
  ComponentTraits traits{{!ENGINE_INHERITS(FixedUpdate), !ENGINE_INHERITS(Update), !ENGINE_INHERITS(LateUpdate),
                          !ENGINE_INHERITS(OnEndOfFrame)},
                         nullptr};
  if constexpr (std::is_copy_constructible_v<T>) {
    traits.copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
  }
  return traits;
}

#undef ENGINE_INHERITS

template <class T>
inline constexpr ComponentTraits kTraitsOf = TraitsOf<T>();

}  // namespace detail
}  // namespace engine
