#pragma once

#include "economy/fwd.hpp"
#include "look/buttons.hpp"

namespace engine {
class CenterOnClick;
}

namespace economy {

struct BonusPanel {
  Handle<Node> panel;                 // starts hidden
  look::ButtonView openButton;        // "open/bonuses"; the hub binds both buttons
  look::ButtonView closeButton;       // "window/close"
  Handle<CenterOnClick> calendarTab;  // each turns to its page
  Handle<CenterOnClick> wheelTab;
};

// The calendar, the wheel, the slot machine and the piggy bank, as pages side by side. The panel lies over the hub and
// the games, and under the wallets. Its entry button goes into `entries`.
BonusPanel AddBonusPanel(Handle<Node> root, Handle<Node> entries);

}  // namespace economy
