/*
 * Puts the hub out of sight in one call, for a game that is about to take the screen.
 */
#include "hub/select/make_way.hpp"

#include "engine/render/camera.hpp"
#include "hub/select/yox_select.hpp"

namespace hub {

void MakeWayForGame() {
  const Handle<YoxSelect> select = YoxSelect::Instance;
  if (!select) return;
  select->CloseSelects();
  if (select->selectContainer) select->selectContainer->SetActive(false);
  // Switches off whichever camera is the main one now, so call this while that is still the hub's.
  if (const auto camera = Camera::Main()) camera->node->SetActive(false);
}

}  // namespace hub
