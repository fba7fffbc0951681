#include "shell/startup/save_warning.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "look/hints.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/loading/loading_screen.hpp"

namespace shell {

void SaveWarning::OnCreate() {
  Store::OnCannotSave.Add(this, [this] { StartRoutine(Warn_Cor()); });
}

Routine SaveWarning::Warn_Cor() {
  // A read-only disk is found out during the start-up, where a toast would lie under the loading screen.
  co_await Until([] { return !LoadingScreen::isShown && !Scenes::IsLoaded(HubLink::kFirstScene); });
  look::Toast(Phrase("common/cannot_save"), look::Icon("alert"));
}

}  // namespace shell
