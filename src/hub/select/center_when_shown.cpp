/*
 * Scrolls to the item on the first Update after the node is shown, then rests until OnEnable sets
 * the flag again.
 */
#include "hub/select/center_when_shown.hpp"

#include "engine/ui/scroll_view.hpp"

namespace hub {

void CenterWhenShown::Update() {
  if (!std::exchange(isDue, false)) return;
  const auto view = item->GetInParents<ScrollView>();
  if (view->Centered()) {
    view->CenterOn(item);
  } else {
    view->CenterOnAtOnce(item);
  }
}

}  // namespace hub
