// The level maker.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.hpp"
#include "minigames/arcade/maze/maze_level.hpp"

namespace engine {
class Grid;
class Label;
class Slider;
class Widget;
}  // namespace engine

namespace Maze {

enum class Maze_LM_Switcher_State { Wall, Floor, Start };

// One cell of the board that is being drawn.
class Maze_LM_Switcher : public Component {
 public:
  Handle<Widget> widget;
  Maze_LM_Switcher_State state = Maze_LM_Switcher_State::Wall;
  std::array<Handle<Widget>, 3> stateScenodes;  // by state

  void SetState(Maze_LM_Switcher_State newState);
  void SetWidth(float width);
};

// The left mouse button draws floor, the right one walls, and the middle one the start.
class Maze_LM : public Component {
 public:
  int levelSizeX = Maze_Layout::kMinSide;
  int levelSizeY = Maze_Layout::kMinSide;
  Handle<Maze_LM_Switcher> switcherProtoform;
  std::vector<Handle<Maze_LM_Switcher>> allSwitchers;  // of the largest board, row by row
  Handle<Grid> gridSwitchers;
  Handle<Node> btnSave;
  Handle<Slider> sliderSizeX;
  Handle<Slider> sliderSizeY;
  Handle<Label> textSize;
  Handle<Maze_Level> levelProtoform;
  Handle<Maze_Level> level;  // as last saved

  Handle<Label> verdict;      // on the saved level
  Handle<Node> levelActions;  // shown once there is one

  void OnSliderValueChanged();
  void BtnGenerate();
  // Also writes the level, as a row for maze/levels.json, into the data folder.
  void BtnSave();
  void BtnTranspose();
  void BtnRotate();
  void BtnDebugCells() { level->DebugCells(); }

  void Start() override;
  void Update() override;

 private:
  Maze_LM_Switcher& Switcher(int x, int y) const { return *allSwitchers.at(y * Maze_Layout::kMaxSide + x); }
  void ShowEmptyGrid(Vec2i size);
  void ShowLevel();
  void Export();

  Vec2i gridSize_;  // the sliders may have moved on since the grid was made
};

}  // namespace Maze
