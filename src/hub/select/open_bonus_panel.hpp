#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class CenterOnClick;
}

namespace hub {

using namespace engine;

// A button that opens, or closes, the panel with the calendar, the prize wheel and the slot machine.
class OpenBonusPanel : public Component {
 public:
  Handle<Node> bonusPanel;
  bool active = false;  // opens when on, closes when off
  Handle<CenterOnClick> uiCenterOnClick;
  Event<> onFinished;  // as the panel closes

  void OnClick();
};

}  // namespace hub
