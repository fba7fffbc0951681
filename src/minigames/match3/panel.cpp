#include "minigames/match3/panel.hpp"

#include "look/dialogs.hpp"

namespace match3 {

void CPanel::Follow() {
  const auto popIn = node->Get<look::PopIn>();
  SetPlaying(popIn && popIn->IsPopping());
}

void CPanel::SetPlaying(bool isPlaying) {
  if (isPlaying_ == isPlaying) return;
  isPlaying_ = isPlaying;
  uiAnimation += isPlaying ? 1 : -1;
}

}  // namespace match3
