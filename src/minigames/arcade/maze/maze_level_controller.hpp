#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/render/image.hpp"
#include "engine/render/resources.hpp"
#include "minigames/arcade/maze/maze_level.hpp"

namespace engine {
class UITexture;
class Widget;
}  // namespace engine

namespace Maze {

class Maze_MainController;

// The board. It is two small pictures, however many cells it has: the floor, and a mask of its outline.
class Maze_LevelController : public Component {
 public:
  static constexpr float kBoardWidth = 440;  // board units, which are the mask's pixels
  static constexpr int borderMaskWidth = 460;
  static constexpr int borderMaskHeight = 760;

  Handle<Maze_MainController> mc;
  Handle<Maze_Level> level;
  float size = 0;  // of a cell, in board units
  Image borderMask;
  TexturePtr gameSprite;

  Color colorWall;
  Color colorFloor;
  Color colorFloorPainted;
  Color colorCell_Floor;  // this and the next are the lines between cells
  Color colorCell_FloorPainted;

  Handle<UITexture> gameSpriteUI;
  Handle<Widget> backGoundUI;
  Handle<UITexture> borderSpriteUI;
  std::vector<TexturePtr> borderSprites;  // tiling patterns

  int squareSize = 10;  // pixels of `gameSprite` to a cell
  float maxBackGoundSimilarity = 0;
  int offsetY = 0;  // from the mask's top to the board's

  Event<> onBuilt;
  Event<Vec2i> onPainted;  // a cell, for the first time

  void Init(int levelNumber);
  void Init(Handle<Maze_Level> newLevel);
  void UpdateColors();
  // Draws another background, ten times at most, while it is too like the paint.
  void CheckBackGoundColor();
  void GenerateBorderMask();
  void GenerateGameSprite();
  // In board units from the board's top left corner. What falls outside the mask is cut off.
  void BorderMask_SetPixels(float centerX, float centerY, float sizeX, float sizeY);
  // In pixels from the picture's top left corner.
  void GameSprite_DrawSquare(int left, int top, int sizeX, int sizeY, Color color);
  // False for a wall. The last cell wins the level.
  bool PaintBlock(int x, int y);

  // In board units from the board's centre, y up.
  Vec3 CellCenter(Vec2i cell) const;

 private:
  void DrawCell(Vec2i cell, Color color);
  Color EdgeColorOf(Color color) const;
};

}  // namespace Maze
