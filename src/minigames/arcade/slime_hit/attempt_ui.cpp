/*
 * Shows one ball's marker by switching between two sprites' nodes; in the NotActive state neither
 * comparison holds, so both nodes are hidden.
 */
#include "minigames/arcade/slime_hit/attempt_ui.hpp"

#include "engine/ui/ui_sprite.hpp"

namespace slime_hit {

void SlimeHit_AttemptUI::ChangeState(SlimeHit_AttemptUI_State newState) {
  state = newState;
  disableUI->node->SetActive(state == SlimeHit_AttemptUI_State::Disable);
  enableUI->node->SetActive(state == SlimeHit_AttemptUI_State::Enable);
}

void SlimeHit_AttemptUI::SetColor(Color color) { enableUI->color = currentColor = color.WithAlpha(1); }

}  // namespace slime_hit
