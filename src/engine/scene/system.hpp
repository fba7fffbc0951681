#pragma once

#include <memory>

namespace engine {

// An engine service with work to do in every frame: a physics world, the pointer's dispatch, the mixer's clock.
// It is made by the first Use<T>() and destroyed with the Engine, after every node.
//
// A frame: input, posted calls, scene loads, Start; for each fixed step FixedUpdate and FixedStep; Pointer;
// Start, Update, routines, Animate; Start, LateUpdate, Layout; drawing; OnEndOfFrame, routines, FrameEnd;
// destruction; the store's commit.
class System {
 public:
  virtual ~System() = default;

  // Lower runs first in every hook; equals run in the order in which they were made.
  virtual int Order() const { return 0; }

  virtual void FixedStep() {}
  virtual void Pointer() {}
  virtual void Animate() {}
  virtual void Layout() {}
  virtual void FrameEnd() {}

  template <class T>
  static T& Use() {
    if (!instance<T>) Install(std::make_unique<T>(), instance<T>);
    return static_cast<T&>(*instance<T>);
  }
  // Null until something has used it.
  template <class T>
  static T* Existing() {
    return static_cast<T*>(instance<T>);
  }

 private:
  template <class T>
  static inline System* instance = nullptr;

  static void Install(std::unique_ptr<System> system, System*& instance);
};

}  // namespace engine
