#pragma once

#include <fmt/core.h>

#include "engine/scene/scenes.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::Utilities {

// Found or made on first use. Unlike the shell's, it dies with its scene unless asked not to. T has a kName.
template <class T>
class Singleton : public Component {
 public:
  static Handle<T> Instance() {
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) instance = Node::Create(fmt::format("(singleton) {}", T::kName))->template Add<T>();
    return instance;
  }
  static bool HasInstance() { return static_cast<bool>(instance); }

  // A second copy destroys itself instead, and answers false.
  bool SetDontDestroy() {
    if (HasInstance() && instance != this) {
      node->Destroy();
      return false;
    }
    instance = static_cast<T*>(this);
    Scenes::KeepAcrossLoads(node);
    return true;
  }

 private:
  static inline Handle<T> instance;
};

}  // namespace VudurizavOzivuz::Utilities
