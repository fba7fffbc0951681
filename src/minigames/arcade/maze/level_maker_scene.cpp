/*
 * Builds the node tree of the level editor's screen and wires its controls to one Maze_LM. That
 * component comes first, because the slider and button helpers capture its handle. The helpers
 * return handles, several of which are stored in its fields.
 */
#include "engine/scene/templates.hpp"
#include "look/look.hpp"
#include "minigames/arcade/maze/maze_lm.hpp"
#include "minigames/arcade/maze/maze_scene.hpp"

namespace Maze {
namespace {

Handle<Maze_LM_Switcher> SwitcherTemplate(Handle<Node> root) {
  const Handle<Node> cell = Templates::Create(root, "cell");
  return cell->Add<Maze_LM_Switcher>([&](Maze_LM_Switcher& switcher) {
    switcher.widget = cell->Add<Widget>([](Widget& area) { area.takesPointer = true; });
    // The three squares share one node and differ only in colour, so a square's place in
    // stateScenodes has to keep its meaning.
    const auto square = [&](Color color) -> Handle<Widget> { return look::Shape(cell, "solid", {}, color).sprite; };
    switcher.stateScenodes = {square(look::kPaper), square(look::kInk), square(look::kPink)};
  });
}

}  // namespace

void BuildLevelMakerScene(Handle<Node> root) {
  const look::GroupView screen = look::Screen(root, "ui", look::Layer::Game);
  look::Background(screen);
  const auto maker = root->Add<Maze_LM>();
  maker->switcherProtoform = SwitcherTemplate(root);
  maker->levelProtoform = Templates::Create(root, "level")->Add<Maze_Level>();

  const auto slider = [&](std::string name, float y) {
    // The slider's value is dropped: the handler is only told that something changed, so both
    // sliders can share it.
    const auto onChange = [](Maze_LM& self, float) { self.OnSliderValueChanged(); };
    return look::Slider(screen, std::move(name), 0.25f).Size(400, 32).At(-120, y).OnChange(maker, onChange).slider;
  };
  const auto button = [&](Handle<Node> parent, std::string name, look::Hue hue, const char* text, auto action) {
    return look::Button(parent, std::move(name), hue, text).Size(214, 90).OnClick(maker, action);
  };
  maker->sliderSizeX = slider("maker/width", 580);
  maker->sliderSizeY = slider("maker/height", 500);
  maker->textSize = look::Label(screen, {}, look::Style::Title).Named("maker/size").At(230, 540).label;
  button(screen, "maker/generate", look::Violet, "Generate", &Maze_LM::BtnGenerate).At(-120, 405);
  maker->btnSave = button(screen, "maker/save", look::Green, "Save", &Maze_LM::BtnSave).At(120, 405);

  maker->gridSwitchers = look::Group(screen, "grid").At(0, 10)->Add<Grid>();
  // With the pivot in the middle, boards of different sizes stay around the same point.
  maker->gridSwitchers->pivot = Pivot::kCenter;
  look::Label(screen, "Left: floor    Right: wall    Middle: start", look::Style::Caption).At(0, -360);

  // The verdict and the three buttons below are children of this group, so through levelActions
  // they can be handled as one. Their positions count from the group's own.
  const Handle<Node> actions = maker->levelActions = look::Group(screen, "saved level").At(0, -550);
  maker->verdict = look::Label(actions, {}).Named("maker/verdict").At(0, 105).label;
  button(actions, "maker/transpose", look::Blue, "Transpose", &Maze_LM::BtnTranspose).At(-228, 0);
  button(actions, "maker/rotate", look::Blue, "Rotate", &Maze_LM::BtnRotate);
  button(actions, "maker/log", look::Blue, "Log", &Maze_LM::BtnDebugCells).At(228, 0);
}

}  // namespace Maze
