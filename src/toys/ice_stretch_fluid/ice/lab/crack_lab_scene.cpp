/*
 * Puts the crack model on a screen to try by hand: a sheet that takes clicks and shows the lines,
 * a manager that wires generator to visualizer, and a button that clears both.
 */
#include "toys/ice_stretch_fluid/ice/lab/crack_lab_scene.hpp"

#include "engine/ui/ui_texture.hpp"
#include "look/look.hpp"
#include "toys/ice_stretch_fluid/ice/lab/crack_generator.hpp"

namespace RuzEroded {

void BuildCrackLab(Handle<Node> root) {
  constexpr Vec2 kSheetSize{620, 900};
  const auto screen = look::Screen(root, "cracks", look::Layer::Game);
  look::Background(screen);
  look::Label(screen, Phrase("ice/lab"), look::Style::Headline).Font(44).At(0, 560);

  // The card is 30 larger each way than the sheet, 650 by 930, which leaves a rim.
  const Handle<Node> sheet = look::Group(look::Card(screen, kSheetSize + 30.f).At(0, 10), "lab/sheet");
  const Handle<CrackManager> manager = root->AddChild("manager")->Add<CrackManager>();
  const Handle<UITexture> picture = sheet->Add<UITexture>();
  picture->size = kSheetSize;
  // Both handles must be set before the manager's Start, which initializes the two parts through
  // them.
  manager->crackGenerator = sheet->Add<CrackGenerator>();
  manager->crackVisualizer = sheet->Add<CrackVisualizer>();
  manager->crackVisualizer->rawImage = picture;
  manager->crackVisualizer->color = look::kInk;

  look::Button(screen, "lab/restart", look::Blue, look::Icon("retry"))
      .At(0, -550)
      .OnClick(manager, &CrackManager::Restart);
}

}  // namespace RuzEroded
