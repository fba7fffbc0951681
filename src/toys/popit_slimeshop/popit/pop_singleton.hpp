// The toy's own find-or-make base. Unlike the shell's, it keeps nothing across scene loads.
#pragma once

#include <string>

#include "engine/core/type_name.hpp"
#include "engine/scene/scenes.hpp"

namespace PopIt {

using namespace engine;

template <class T>
class Singleton : public Component {
 public:
  // The stored one; else the first T in the loaded scenes; else a new T on a node of its own.
  static Handle<T> Instance() {
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) instance = Node::Create("(singleton) " + ShortTypeName(typeid(T)))->template Add<T>();
    return instance;
  }
  static bool HasInstance() { return static_cast<bool>(instance); }

 private:
  static inline Handle<T> instance;
};

}  // namespace PopIt
