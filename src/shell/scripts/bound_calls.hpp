#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

// Components that make a scene's own calls when their node is touched.

namespace shell {

using namespace engine;

class ActionOnPress : public Component, public PointerHandler {
 public:
  Event<> actions;

  void OnPress(const PointerEvent&) override { actions(); }
};

}  // namespace shell

namespace Zib {

using namespace shell;

class RunFunctionGlim : public Component, public PointerHandler {
 public:
  Event<> functions;

  void OnClick() override { functions(); }
};

}  // namespace Zib

namespace shell {
using Zib::RunFunctionGlim;
}  // namespace shell
