/*
 * Swaps the node's sprite on each call and stores no state.
 */
#include "hub/select/tab.hpp"

#include "engine/ui/ui_sprite.hpp"

namespace hub {

void Tab::TabSetActive(bool isOn) { node->Get<UISprite>()->sprite = isOn ? spriteOn : spriteOff; }

}  // namespace hub
