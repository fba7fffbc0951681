#pragma once

#include <string>

#include "engine/core/type_name.hpp"
#include "engine/scene/scenes.hpp"

namespace shell {

using namespace engine;

// The first live T of the loaded scenes, or else a new one on a node of that name.
template <class T>
Handle<T> FindOrCreate(const std::string& nodeName) {
  const Handle<T> found = Scenes::Find<T>();
  return found ? found : Node::Create(nodeName)->Add<T>();
}

// A component that is made when it is first asked for, and then kept across scene loads. A subclass with an OnCreate
// of its own is kept, and rid of its copies, only if it calls this one.
template <class T>
class Singleton : public Component {
 public:
  static Handle<T> Q() {
    if (!instance) instance = FindOrCreate<T>(ShortTypeName(typeid(T)));
    return instance;
  }

  void OnCreate() override {
    // Q may have found this very object before its turn came.
    if (instance && instance != this) return node->Destroy();
    instance = static_cast<T*>(this);
    Scenes::KeepAcrossLoads(node);
  }

 protected:
  static inline Handle<T> instance;
};

// Made when it is first asked for too, but it stays in its scene and tolerates copies.
template <class T>
class ProtectedSingleton : public Component {
 public:
  static Handle<T> Instance() {
    if (!instance) instance = FindOrCreate<T>("(protectedSingleton) " + FullTypeName(typeid(T)));
    return instance;
  }

 protected:
  static inline Handle<T> instance;
};

}  // namespace shell
