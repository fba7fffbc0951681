#include "minigames/flipper/sounds.hpp"

#include <fmt/format.h>

#include "minigames/flipper/model.hpp"
#include "shell/sound/sound_player.hpp"

namespace flipper::SoundManager {

void Play(std::string_view name) {
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model) {
    const ValuesIndication* sound = core->model->GetValuesIndication(core->data->typesIndication.INDICATION_SOUND);
    if (sound && sound->HasValueList(false, 0) && !sound->Bool()) return;
  }
  shell::PlaySound(fmt::format("flipper_{}", name));
}

}  // namespace flipper::SoundManager
