#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/system.hpp"

namespace platform {

using namespace engine;

// The base of a platform service's interface. `Interface::Get()` is the implementation in use: the desktop's own,
// from `Interface::MakeLocal()`, unless a port or a test has put in another. It lives as long as the engine.
// Every answer and event arrives on the main thread, and never inside the call that asked for it.
template <class Interface>
class Service : public Object {
 public:
  static Interface& Get() {
    auto& current = System::Use<Slot>().current;
    if (!current) current = Interface::MakeLocal();
    return *current;
  }

  template <class Implementation>
  static Implementation& Replace() {
    auto& current = System::Use<Slot>().current;
    current = std::make_unique<Implementation>();
    return static_cast<Implementation&>(*current);
  }

 protected:
  // In the next frame, if this service is still there.
  void Later(std::function<void()> call) { Application::Post(Callback<>(this, std::move(call))); }

 private:
  struct Slot : System {
    std::unique_ptr<Interface> current;
  };
};

}  // namespace platform
