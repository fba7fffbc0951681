#pragma once

#include "engine/scene/scenes.hpp"

namespace shell {

using namespace engine;

// A service that, while `IsKept`, outlives scene loads: the first stays `Instance`, and a later copy destroys its own
// node. Otherwise the newest wins. An override of OnCreate begins with `if (!Settle()) return;`.
template <class T, class Base = Component>
class KeepFirst : public Single<T, Base> {
 public:
  void OnCreate() override { Settle(); }

 protected:
  virtual bool IsKept() const { return true; }

  void Announce() override {
    if (!IsKept() || !this->Instance) Single<T, Base>::Announce();
  }

  // False for a copy that is on its way out.
  bool Settle() {
    if (!IsKept()) return true;
    if (this->Instance == this) {
      Scenes::KeepAcrossLoads(this->node);
      return true;
    }
    this->SetEnabled(false);
    this->node->Destroy();
    return false;
  }
};

// The same, by a designer's switch.
template <class T, class Base = Component>
class Persistent : public KeepFirst<T, Base> {
 public:
  bool dntDestroyOnLoad = false;

 protected:
  bool IsKept() const override { return dntDestroyOnLoad; }
};

}  // namespace shell
