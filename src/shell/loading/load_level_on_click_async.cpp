/*
 * Loads the named scene on a click, over the others or in their place, and ignores further clicks
 * until that load has ended.
 */
#include "shell/loading/load_level_on_click_async.hpp"

#include "shell/ads/ads_manager.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/loading/loading_screen.hpp"

namespace shell {

void LoadLevelOnClickAsync::Click() {
  if (levelName.empty() || isLoading) return;
  isLoading = true;
  HubLink::OnSetPlusButtons(false);
  if (isShowAds) AdsManager::ShowInterstitial(false);

  const SceneLoad load = Scenes::Load(levelName, isAdditive ? LoadMode::Additive : LoadMode::Single);
  if (LoadingScreen::Instance) StartRoutine(LoadingScreen::Instance->LabelUpdate());
  load.OnDone([self = Handle(this), name = levelName](bool succeeded) {
    if (!succeeded) HubLink::RecoverFromFailedLoad(name);
    // If the component went away with its scene, OnLevelLoaded is not raised, though a failure has
    // already been dealt with above.
    if (!self) return;
    self->isLoading = false;
    if (succeeded) HubLink::OnLevelLoaded();
  });
}

}  // namespace shell
