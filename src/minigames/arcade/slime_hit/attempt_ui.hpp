#pragma once

#include "engine/scene/node.hpp"
#include "minigames/arcade/slime_hit/fwd.hpp"

namespace slime_hit {

enum class SlimeHit_AttemptUI_State {
  NotActive,  // the level has fewer balls
  Disable,    // thrown
  Enable,
};

// The marker of one ball.
class SlimeHit_AttemptUI : public Component {
 public:
  SlimeHit_AttemptUI_State state = SlimeHit_AttemptUI_State::NotActive;
  Handle<UISprite> disableUI, enableUI;
  Color currentColor;

  void ChangeState(SlimeHit_AttemptUI_State newState);
  void SetColor(Color color);
};

}  // namespace slime_hit
