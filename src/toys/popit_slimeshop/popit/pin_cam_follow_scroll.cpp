/*
 * Slides a row of pages sideways to the chosen one and keeps only the resting page active. A
 * request lights the tab, shows the old and new pages during the glide, then records the new index
 * and hides the rest.
 */
#include "toys/popit_slimeshop/popit/pin_cam_follow_scroll.hpp"

#include "engine/ui/ui_sprite.hpp"
#include "look/tabs.hpp"

namespace PopIt {

void PinCamFollowScroll::Start() {
  for (size_t i = 0; i < grids.size(); ++i) grids[i]->SetActive(static_cast<int>(i) == oldGridIndex);
  LightTab(oldGridIndex);
}

void PinCamFollowScroll::StartTransformTo(int index) {
  if (index < 0 || index >= static_cast<int>(grids.size())) return;
  // A new request replaces a running glide, and the next one starts from wherever the row then
  // stands, so it does not jump.
  StopAllRoutines();
  isBusy = true;
  StartRoutine(Glide_Cor(index), "glide");
}

Routine PinCamFollowScroll::Glide_Cor(int index) {
  LightTab(index);
  co_await NextFrame();
  // The page that is left and the page that comes both show while the row glides.
  for (size_t i = 0; i < grids.size(); ++i) {
    grids[i]->SetActive(static_cast<int>(i) == index || static_cast<int>(i) == oldGridIndex);
  }
  // Page 2, for example, rests at x = -1440.
  const float start = pages ? pages->LocalPosition().x : 0, end = -kPageWidth * index;
  for (int i = 0; i <= kSteps; ++i) {
    if (pages)
      pages->SetLocalPosition({start + (end - start) * animationCurve.Evaluate(static_cast<float>(i) / kSteps), 0, 0});
    // Both ends are included, so there are 21 waits: about 0.5 seconds with the default delay.
    co_await Seconds(delay);
  }
  oldGridIndex = index;
  for (size_t i = 0; i < grids.size(); ++i) grids[i]->SetActive(static_cast<int>(i) == index);
  isBusy = false;
}

void PinCamFollowScroll::LightTab(int index) {
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]) tabs[i]->sprite = look::TabSprite(static_cast<int>(i) == index);
  }
}

}  // namespace PopIt
