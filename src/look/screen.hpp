#pragma once

#include "engine/ui/ui_input.hpp"
#include "look/element.hpp"

namespace look {

// Screens lie over each other in this order, whichever scenes they belong to.
enum class Layer {
  Hub,
  Game,
  Wallet,   // what the hub keeps showing over a game
  Dialogs,  // the hub's dialogs that a game may open
  Overlay,  // toasts, flying coins, the loading screen
  Video,    // heard even while the rest of the input is blocked
};

// Within one screen: the result windows, then the home button and the wallets, then dialogs, the latest on top.
inline constexpr int kResultLift = 10;
inline constexpr int kTopBarLift = 20;
inline constexpr int kDialogLift = 100;

// The line of the home button and the wallets, and where a screen's own content may begin below it.
inline constexpr float kTopBarY = 576;
inline constexpr float kContentTop = 516;
// The x of a round control in the left or right corner.
inline constexpr float kLeftX = -296;
inline constexpr float kRightX = 296;

// The root of some widgets. `order` sorts the screens of one layer.
GroupView Screen(Handle<Node> parent, std::string name, Layer layer, int order = 0,
                 InputGroup input = InputGroup::Widgets);

// A gradient with drifting bubbles that hides, and takes the pointer from, everything under it, cameras included.
GroupView Background(Handle<Node> parent, Sky sky = kCandySky);

}  // namespace look
