/*
 * Builds the fluid toy's scene and the hub cards that open it. The controller is the meeting
 * point: it holds the picture, presets, rewards and sliding interface, and the presets point back
 * at it. Cards and scene both read LoadPresets, so an index stored by a card means the same preset
 * in the scene.
 */
#include "toys/ice_stretch_fluid/fluid/fluid_scene.hpp"

#include "look/look.hpp"
#include "shell/loading/hub_link.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_fluid_sound.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_main_controller.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_presets.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_rewarding.hpp"
#include "toys/ice_stretch_fluid/fluid/show_hide_ui.hpp"

namespace Fluid_Zarn {

void BuildFluidScene(Handle<Node> root) {
  const auto screen = look::Screen(root, "fluid", look::Layer::Game);
  const auto toy = root->AddChild("toy");
  // Made first, because the presets and the home button refer to it.
  const auto controller = toy->Add<FZR_MainController>();

  controller->fluid = screen->AddChild("picture")->Add<Fluid>([](Fluid& fluid) {
    fluid.resolution = 256;
    fluid.softwareResolution = 72;
    // It applies to each side, so a software driver fills about 56% of the pixels.
    fluid.softwarePictureScale = 0.75f;
  });
  controller->presets = toy->Add<FZR_Presets>([&](FZR_Presets& presets) {
    presets.mc = controller;
    presets.presets = LoadPresets();
  });
  controller->rewarding = toy->Add<FZR_Rewarding>();
  controller->showHideUI = toy->Add<ShowHideUI>([](ShowHideUI& sliding) { sliding.speed = 3; });
  toy->Add<FZR_FluidSound>()->slimeSoundSource = toy->Add<AudioSource>([](AudioSource& source) {
    source.clip = LoadAudioClip("Sounds/squish_2");
    source.loop = true;
  });

  look::HomeButton(screen).OnClick(controller, &FZR_MainController::ShowIntBanner).OnClick(shell::HubLink::ReturnToHub);
  const auto hint =
      look::Badge(screen, look::White, Phrase("fluid/stir"), look::Icon("hand")).Size(520, 84).At(0, -540);
  AddTween<TweenPosition>(hint.Named("label/hint"), {0, -540, 0}, {0, -720, 0}, 1, Ease::InOutSine);
}

std::vector<hub::Card> PresetCards() {
  std::vector<hub::Card> cards;
  for (const FZR_Preset& preset : LoadPresets()) {
    // The index is captured by value, as cards goes on growing. It is read before the push, so the
    // first card gets 0.
    const auto link = [index = static_cast<int>(cards.size())](FZR_ButtonLoadGame& button) {
      button.index = index;
      // The button must use the key that FZR_Presets declares, or the choice would not reach the
      // scene.
      button.keystashKey = FZR_Presets::kIndexKey;
    };
    const std::string path = "fluid/" + preset.name;
    // The size is still the old one here, so the name's number equals the index above.
    cards.push_back({fmt::format("cell/{}", cards.size()), path, path + "_card",
                     hub::OpensWith<FZR_ButtonLoadGame>(kSceneName, link)});
  }
  return cards;
}

}  // namespace Fluid_Zarn
