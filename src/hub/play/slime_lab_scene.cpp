/*
 * Shows one combination of shelf, look, preset and item on the real play screen. The state lives
 * in the store as one counter per choice: a button raises its counter by one, and Show then reads
 * all the counters again and rebuilds everything from them. The counters are stored unwrapped and
 * brought into range when read.
 */
#include "hub/play/slime_lab_scene.hpp"

#include "economy/economy_scene.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "hub/play/play_scene.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/slime/slime_materials.hpp"
#include "look/look.hpp"

namespace hub {
namespace {

// Its choices are stored keys, so that a script can set them before it starts.
class SlimeLab : public Component {
 public:
  static constexpr const char* kChoices[] = {"shelf", "look", "preset", "item"};

  PlayScreen screen;
  Handle<Label> caption;

  void Next(const std::string& choice) {
    Store::SetInt(Key(choice), Store::GetInt(Key(choice)) + 1);
    Show();
  }

  void Start() override {
    screen.game->Open(true);
    screen.gameContainer->SetActive(true);
    screen.game->btnChangeColor->SetActive(true);
    Show();
  }

 private:
  static std::string Key(const std::string& choice) { return "SlimeLab_" + choice; }
  // Wraps the stored counter into 0 to count - 1, so `count` must not be zero. With 5 stored, an
  // offset of 3 and a count of 6, the result is 8 % 6 = 2.
  static int Chosen(const std::string& choice, size_t count, int offset = 0) {
    return static_cast<int>((Store::GetInt(Key(choice)) + offset) % count);
  }

  void Show() {
    // The shelf comes first, since it decides how many looks there are and at which preset the
    // count begins.
    const SlimeShelf& shelf = SlimeShelves()[Chosen("shelf", SlimeShelves().size())];
    const std::string material = shelf.folder + shelf.materials[Chosen("look", shelf.materials.size())];
    screen.game->slimeRenderer->SetMaterial(LoadMaterial(material));
    SlimeSettings& settings = *SlimeSettings::Instance();
    settings.SetSettings(Chosen("preset", settings.slimeSettings.size(), shelf.preset));

    // None, then the flat items, then the solid ones.
    SwimmingObjectsController& soc = *screen.soc;
    const int flatCount = static_cast<int>(soc.spritesNames2d.size());
    // The -1 makes room for "none". With 10 flat items, a chosen 0 gives -1, 1 to 10 give flat
    // items 0 to 9, and 11 gives 10, which is solid item 0.
    const int item = Chosen("item", 1 + flatCount + soc.objectsNames.size()) - 1;
    soc.ClearObjects();
    soc.SetItem(item < flatCount ? item : item - flatCount, item < flatCount, false);
    // IsNewMiniItems subtracts its index from 100, so passing 100 - item tests `item` itself.
    // Number 115 is a mini item and comes 300 at a time, number 12 only 40.
    if (item >= 0) soc.CreateObjects(soc.IsNewMiniItems(100 - item, true) ? 300 : 40);
    caption->SetText(fmt::format("{}, {}", material, settings.currentSettings.name));
  }
};

}  // namespace

void BuildSlimeLab(Handle<Node> root) {
  economy::AddEconomy(root);
  // Start reads `screen` and `caption`, so both must be filled in below before the component
  // starts.
  const Handle<SlimeLab> lab = root->Add<SlimeLab>();
  lab->screen = AddPlayScreen(root);
  const Handle<Node> drawer = look::Group(lab->screen.gameContainer, "lab");
  drawer->SetSiblingIndex(0);
  lab->caption = look::Label(drawer, "", look::Style::Light).Font(22).At(0, -370).label;
  const Handle<Node> row = look::Row(drawer).At(0, -436);
  // Each handler keeps its own copy of the choice, because it is called long after the loop has
  // ended.
  for (const std::string choice : SlimeLab::kChoices) {
    look::Button(row, "lab/" + choice, look::Blue, choice).Size(150, 80).OnClick(lab, [choice](SlimeLab& self) {
      self.Next(choice);
    });
  }
}

}  // namespace hub
